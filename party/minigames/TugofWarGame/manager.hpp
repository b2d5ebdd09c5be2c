/*
 * Declares the match's manager, which measures each team's falls against one shared team size.
 */
#pragma once

#include "party/minigame.hpp"

// Starts the match and counts who has fallen in.
class TugOfWarGameManager : public MiniGame::GameManager {
public:
    // The spawner fills the groups from this too, so the team on the rope matches the count that
    // ends the match.
    int TotalMemberInGroup = 3;  // the player included
    Ref<Timeline> intro;
    Actions won;

    void TapToPlay() { changeGameState(MiniGameState::Gameplay); }
    void ShowRevivePanel();
    // One fall in a group of 3 leaves 2.
    int GetPlayerMemberCount() const { return TotalMemberInGroup - playerFall; }
    int GetAiMemberCount() const { return TotalMemberInGroup - aiFall; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnIntroStopped();
    void LandInGame() { onDirectLandInGame(); }
    void PlayBgMusic() { MiniGame::SoundManager::InvokePlaySound("RainbowTilesBGMusic"); }
    void UpdatePlayerFallCount();
    void UpdateAiFallCount();

    int playerFall = 0, aiFall = 0;
};
