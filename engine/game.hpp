#pragma once

// Everything that game code uses every day.

#include "engine/animation/animation.hpp"
#include "engine/audio/audio.hpp"

#include "engine/content/content.hpp"

#include "engine/core/core.hpp"
#include "engine/render/render.hpp"

#include "engine/input/input.hpp"

#include "engine/navigation/navigation.hpp"

#include "engine/physics/physics.hpp"

#include "engine/platform/platform.hpp"

#include "engine/tween/tweens.hpp"
#include "engine/ui/ui.hpp"

#include "engine/camera/virtual_camera.hpp"

#include "engine/effects/particles.hpp"

#include "engine/timeline/timeline.hpp"

using namespace engine;
