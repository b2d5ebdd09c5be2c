#pragma once

#include "party/minigame.hpp"

// Where a walker who reaches the finish comes to stand: the walkway of the finish platform.
inline constexpr float kRopeFinishZ = 13, kRopeFinishY = -0.442f;

// RopeWalk: walk a tightrope to the finish while a giant clown pounds the ring below, and tap the lean away.
class GameManagerRope : public MiniGame::GameManager {
public:
    Ref<Timeline> director;
    Ref<GameObject> clown;  // hidden until play starts

    void TapToPlay();
    void ReloadScene() { Scenes::Load("RopeWalk"); }
    bool CheckLevelWinOrFail() const { return IsGameplay(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPlayableDirectorStopped();
    void BackToPlay() { gameState = MiniGameState::Gameplay; }
};
