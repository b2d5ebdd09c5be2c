#pragma once

#include "engine/game.hpp"

// Every object of the scene and the kept ones, active or not, in tree order.
List<Ref<GameObject>> AllObjects();

// Whether `end` is the path, or its last whole names.
bool PathEndsWith(std::string_view path, std::string_view end);
