#pragma once

#include "engine/content/declare.hpp"
#include "engine/content/json.hpp"
#include "engine/content/resources.hpp"
