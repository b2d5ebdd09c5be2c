#pragma once

#include "engine/game.hpp"

// The player's visible body: the arms that hold the current item and the torso that bends with the look.
class PlayerModelController : public Component {
public:
    void SingleHandHolding(bool) {}
    void DoubleHandHolding(bool) {}
    void Throw_SingleHanded() {}
    void Throw_DoubleHanded() {}
};
