#pragma once

#include "engine/game.hpp"

// House pieces that step aside for one level: each hides its own object when the current level is its level.

// The vase before the hall clock, hidden in episode 1 level 2 so that the battery at the clock's foot is in view.
// Checked each time it is enabled.
class HideInLevel : public Component {
private:
    void OnEnable() override;
};

// A piece hidden at its start in its one level of any episode.
template <int Level>
class DisableInLevel : public Component {
private:
    void OnStart() override;
};
class DisableWindow : public DisableInLevel<3> {};    // a window's glass
class DisableCloset : public DisableInLevel<6> {};    // the closet
class DisableDoorMat : public DisableInLevel<8> {};   // the door mat, whose key lies on the floor instead
class DisablePicture : public DisableInLevel<9> {};   // the pictures
class DisableFreezer : public DisableInLevel<10> {};  // the freezer
