#pragma once

#include "engine/physics/touches.hpp"

namespace engine::physics {

// What is inside each trigger now. Only colliders that changed since the last call are tested again.
std::vector<Touch> FindOverlaps();

}  // namespace engine::physics
