#pragma once

// Everything that game code uses every day.

#include "engine/content/content.hpp"

#include "engine/core/core.hpp"

using namespace engine;
