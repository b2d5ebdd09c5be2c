#pragma once

#include "engine/game.hpp"

// "3, 2, 1, GO!": shows its children in turn, then hides itself.
class CountDownPanel : public Component {
public:
    float secondsEach = 0.7f;

    // Ignored while it is counting.
    void Play(Callback<> finished);
    // Counts down to the Gameplay state.
    void PlayIntoGameplay();

private:
    Routine Count(Callback<> finished);

    RoutineHandle counting_;
};
