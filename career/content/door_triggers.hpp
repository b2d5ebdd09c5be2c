#pragma once

#include "engine/game.hpp"

// A trigger on one side of a door's doorway: the door opens away from whoever walks in from this side.
class OppositeSideDoorOpen : public Component {
public:
    Vec3 doorOpen;  // the door's opening rotation for whoever comes from this side, in degrees

    void ToggleCollider(bool enabled);

private:
    void OnTriggerEnter(Collider& other) override;
};
