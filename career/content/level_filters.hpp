#pragma once

#include "engine/game.hpp"

// House pieces that step aside for one level: each hides its own object when the current level is its level.

// The vase before the hall clock, hidden in episode 1 level 2 so that the battery at the clock's foot is in view.
// Checked each time it is enabled.
class HideInLevel : public Component {
private:
    void OnEnable() override;
};

// A window's glass, gone in level 3 of any episode.
class DisableWindow : public Component {
private:
    void OnStart() override;
};
