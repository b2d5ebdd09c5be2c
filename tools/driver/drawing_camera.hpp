#pragma once

#include "engine/game.hpp"

// The camera whose picture the player sees: the last one drawn that covers the whole screen. Null when none does.
Ref<Camera> DrawingCamera();

// The solid colliders that the camera's eye stands in, or all but touches: a wall, a stair, a piece of furniture, a
// body. Those of the camera's own object and of the objects it hangs under (the player it looks out of) are passed
// over.
List<Ref<Collider>> CollidersAtEye(const Camera& camera);
