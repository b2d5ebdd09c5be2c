#pragma once

#include "engine/game.hpp"

// Base of a level's own full-screen interface; the hub knows the one showing.
class LevelBasedUI : public Component {};

// The pause screen.
class PauseScreen : public Component {};

// The escape offered after a catch.
class ReviveScreen : public Component {
public:
    // Puts the robbers back and lets play go on.
    void Revive();
};
