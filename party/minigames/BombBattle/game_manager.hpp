#pragma once

#include "party/minigame.hpp"

// Turns its object steadily once play has begun.
class Movement : public Component {
public:
    float rotationSpeed = 45;  // degrees a second
    bool startMovement = false;

private:
    void OnUpdate() override {
        if (startMovement) transform->Rotate(kUp * rotationSpeed * Time::Delta());
    }
};

class BombBattle_GameManager : public MiniGame::GameManager {
public:
    List<Ref<GameObject>> allNpc;  // the bots still in play
    Ref<Movement> shipMovement;
    Ref<Timeline> intro;
    int playerBombHit = 0;  // one shot in this many is aimed at the player
    int playerHit = 0;      // shots since the last of those

    void TapToPlay();
    // A bot has fallen into the water.
    void NpcStatus(Ref<GameObject> npc);
    bool CheckLevelWinOrFail() const { return gameState == MiniGameState::Gameplay; }

private:
    void OnStart() override;
    void AfterIntro();
};
