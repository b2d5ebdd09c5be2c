#pragma once

#include "engine/game.hpp"

// What the player and the bots have in common: they run straight ahead, and strike a pose when they stop.
class StatueRunner : public Component {
public:
    float speed = 2;

    void OnCreate() override { animator_ = Get<Animator>(); }

protected:
    void SetRunning(bool running);
    void Advance(float metresASecond);
    void FallOver();
    void Celebrate();
    void StandUp();

    Ref<Animator> animator_;

private:
    bool move = false;
};
