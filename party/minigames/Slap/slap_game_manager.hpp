#pragma once

#include "party/minigame.hpp"

class AudienceSoundManger;
class CameraPanningManager;
class ParticlesHandlerAi;
class ParticlesHandlerPlayer;
class SlapAI;
struct SlapMaster;

// Runs the duel: the player's turn on the meter, the player's slap, the opponent's answer, and so on to a knockout,
// which ends in the party's result popup. The frame serves only for the start; the first turn waits for the start
// panel.
class SlapGameManager : public MiniGame::GameManager {
public:
    MEMBER_ENUM(PlayerSlapPower, NONE, LOW, MID, HIGH);

    static inline Ref<SlapGameManager> instance;

    Ref<SlapAI> currentAI;
    Ref<Renderer> playerFaceMat;  // the player's face; its model's when not set
    Ref<GameObject> player;
    Ref<::CameraPanningManager> _CameraPanningManager;
    bool isPlayerTurn = true;
    Ref<GameObject> hitMeter;
    Ref<GameObject> startPanel;  // says how the duel is played; its button starts the first turn
    Ref<Animator> currentAIAnimator, playerAnimator;
    PlayerSlapPower playerLastSlapPower = PlayerSlapPower::NONE;
    List<Ref<SlapAI>> TotalAI;  // one for each slap level
    Ref<::ParticlesHandlerPlayer> _ParticlesHandlerPlayer;
    Ref<::ParticlesHandlerAi> _ParticlesHandlerAi;
    Ref<::AudienceSoundManger> _AudienceSoundManger;

    static SlapMaster& Player();
    static SlapMaster& Opponent();
    // The slap level that follows, after a win or a loss alike: 1, 2, 3, 1, ...
    static int NextSlapLevel(int level) { return level <= 2 ? level + 1 : 1; }
    // Which of TotalAI plays; the party level's first game always meets the first.
    static std::optional<int> OpponentIndex(int partyLevel, int slapLevel);

    void NormalSlap() { Run(_NormalSlap()); }
    void MidSlap() { Run(_MidSlap()); }
    void PowerSlap() { Run(_PowerSlap()); }
    Routine _NormalSlap() { return PlayerSlap("normalSlap", "normalSlapReaction"); }
    Routine _MidSlap() { return PlayerSlap("midSlap", "midSlapReaction"); }
    Routine _PowerSlap() { return PlayerSlap("powerSlap", "powerSlapReaction"); }
    void DeadSlap();
    Routine enableCam(float delay);

    void ChangeFaceColor();
    void ChangeColorToWhite();
    void TurnAllAIoFF();
    void LevelComplete() { Finish(ProgressionStatus::Complete, PopupName::LevelComplete); }
    void LevelFailed() { Finish(ProgressionStatus::Fail, PopupName::LevelFail); }
    void SkipButtonClicked();
    void TapToPlay();
    void PauseBtnClick() { PopupsManager::Instance->ShowPause(); }

private:
    void OnCreate() override;
    void OnStart() override;

    Routine PlayerSlap(std::string slap, std::string reaction);
    void Finish(ProgressionStatus status, PopupName popup);
};

// Tints a face by its owner's health, redder as it falls.
void TintFace(Ref<Renderer> face, int health);
