#pragma once

#include "engine/game.hpp"

// On a robber's point: the robber who walks in has had enough, and in level 3 his rage ends the level 5 s later.
class AngryAnimation : public Component {
public:
    Ref<GameObject> camToOff;

    void LevelComplete();

private:
    void OnTriggerEnter(Collider& other) override;
};
