#pragma once

#include "party/minigame.hpp"

class ArcheryBotHandler;
class PlayerHandler;

// Hands the turn to and fro, and is the hub through which the duel's objects talk.
class ArcheryGameManager : public MiniGame::GameManager {
public:
    Ref<::PlayerHandler> PlayerHandler;
    Ref<::ArcheryBotHandler> ArcheryBotHandler;
    int NumberOfTurns = 1;  // shots in a turn
    Ref<Transform> BotEndpoint, AiLookPointForAiCam;
    Ref<Image> BotHealthFillImage, BotIcon;
    Ref<Text> BotNameText;
    Ref<Transform> BotStopCollider, PlayerStopCollider;
    Ref<Transform> playerFinale, botFinale;  // the clown's act for each loser, shown where the loser lies

    static inline Event<bool> PlayerTurn, IsHitBot;
    static inline Event<Ref<::ArcheryBotHandler>> SetArcheryAi;
    static inline Event<> ResetStats, LastProjectile, BotAttack, PlayerAttack, SetAiCam, RepositionBotCollider;
    static inline Event<> DisableBotCollider, DisablePlayerCollider, HeadShot;
    static inline Event<Ref<Animator>, std::string, bool> ChangePlayerBotAnimation;
    static inline Event<Vec3> KnockedOut;  // where the loser lies

    static Ref<Transform> GetBotEndpoint();
    static Ref<Transform> GetPlayerTransform();
    // True from the deciding hit on, which is a while before the result is announced.
    static bool IsDuelOver();
    // Carries `thing` along with a character for half a second, then leaves it standing there.
    static void SnapTo(Ref<Transform> thing, Ref<Transform> character, Vec3 offset = kZero);

    void TapToPlay() { changeGameState(MiniGameState::Gameplay); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    void SetFillImageOfTheBot();
    void SetGamePlay();
    void ResetData();
    void IsPlayerTurn(bool status);
    void ShowFinale(Vec3 loser);

    bool isPlayerHitBot = false;
};
