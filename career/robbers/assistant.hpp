#pragma once

#include "engine/game.hpp"

// The level's intro instruction panel and the skip of its opening cinematic.
class Assistant : public Component {
public:
    float skipCinematicWaitTime = 2;

    void ShowAssistant();
    void EnableDisableSkipCinematicButton(bool shown);
};
