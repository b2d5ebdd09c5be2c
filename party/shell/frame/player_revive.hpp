#pragma once

#include "engine/game.hpp"

// Brings the player back after a fall. `CheckReviveStatus`, at the death, lets the tournament decide: a revive at
// once, the revive popup or the end. The popup's end calls `Revive`, which also spends the life. A game says where
// the player comes back by overriding `Respawn`, which mostly calls `StandAt`.
class PlayerRevive : public Component {
public:
    Ref<Joystick> joystick;
    Ref<Transform> cameraLookPoint;
    Actions revived;

    void CheckReviveStatus();
    void Revive();

protected:
    virtual void Respawn() {}
    // Ends the fall's tweens, puts the model back on the body, stands the player at `position` (turned to `rotation`
    // when given), gives the controls back and raises `revived`.
    void StandAt(Vec3 position, std::optional<Quat> rotation = std::nullopt);

    void OnCreate() override;
};
