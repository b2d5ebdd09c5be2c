#pragma once

#include "tests/players/hands.hpp"

// Taps, holds and drags at random, mostly on live controls, and never confirms quitting or leaves a paused level.
class Monkey {
public:
    void Play(Hands& hands);

private:
    Vec2 Anywhere();
    Vec2 ChooseTarget();

    RandomStream random_{static_cast<std::uint64_t>(Random::Range(0, 1 << 30))};
    Vec2 at_, drift_;
    int framesLeft_ = 0;
    bool down_ = false;
};
