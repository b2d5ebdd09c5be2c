#pragma once

#include "engine/tween/glide.hpp"
#include "engine/tween/path.hpp"
#include "engine/tween/tween.hpp"
