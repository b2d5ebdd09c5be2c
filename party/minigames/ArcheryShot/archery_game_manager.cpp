/*
 * Runs the exchange of turns and answers the static events that the duellists, cameras and clown
 * raise. When gameplay starts it binds the bot's health bar, refills both slings and lets the
 * player aim. A missed player shot is passed to the bot by OnUpdate, while after a hit the struck
 * character's own timers continue the duel. The bot registers through SetArcheryAi, and this must
 * happen before gameplay starts.
 */
#include "party/minigames/ArcheryShot/archery_game_manager.hpp"

#include "party/minigames/ArcheryShot/duellists.hpp"

namespace {
// Gives the static helpers their instance. SnapTo schedules its release on it, so it can run only
// once OnEnable has set this.
Ref<ArcheryGameManager> duel;
}

void ArcheryGameManager::OnEnable() {
    duel = this;
    PlayerTurn.Add(this, &ArcheryGameManager::IsPlayerTurn);
    IsHitBot.Add(this, [this](bool isHit) { isPlayerHitBot = isHit; });
    SetArcheryAi.Add(this, [this](Ref<::ArcheryBotHandler> bot) { ArcheryBotHandler = bot; });
    ResetStats.Add(this, &ArcheryGameManager::ResetData);
    LastProjectile.Add(this, [this] { PlayerHandler->PlayerArcheryProjectile->ShowLastProjectile(true); });
    BotAttack.Add(this, [this] { ChangePlayerBotAnimation(ArcheryBotHandler->Sling().Animator, "Shiver", false); });
    PlayerAttack.Add(this, [this] { ChangePlayerBotAnimation(PlayerHandler->Sling().Animator, "Shiver", false); });
    ChangePlayerBotAnimation.Add(
        this, [](Ref<Animator> animator, std::string name, bool value) { animator->SetBool(name, value); });
    SetAiCam.Add(this, [this] { SnapTo(AiLookPointForAiCam, ArcheryBotHandler->transform); });
    RepositionBotCollider.Add(this, [this] {
        BotStopCollider->SetActive(true);
        SnapTo(BotStopCollider, ArcheryBotHandler->transform, {0, 2.5f, -6});
    });
    DisableBotCollider.Add(this, [this] { BotStopCollider->SetActive(false); });
    DisablePlayerCollider.Add(this, [this] { PlayerStopCollider->SetActive(false); });
    KnockedOut.Add(this, &ArcheryGameManager::ShowFinale);

    onGameplay.Add(this, &ArcheryGameManager::SetFillImageOfTheBot);
    onGameplay.Add(this, &ArcheryGameManager::SetGamePlay);
    onDirectLandInGame.Add(this, &ArcheryGameManager::TapToPlay);
}

void ArcheryGameManager::OnDisable() {
    const auto leave = [this](auto&... events) { (events.RemoveAll(this), ...); };
    leave(PlayerTurn, IsHitBot, SetArcheryAi, ResetStats, LastProjectile, BotAttack, PlayerAttack,
          ChangePlayerBotAnimation, SetAiCam, RepositionBotCollider, DisableBotCollider, DisablePlayerCollider,
          KnockedOut);
    GameManager::OnDisable();
}

void ArcheryGameManager::OnStart() {
    GameManager::OnStart();
    MiniGame::SoundManager::InvokePlaySound("ArcheryBg");
}

void ArcheryGameManager::OnUpdate() {
    const ArcheryProjectileController& sling = PlayerHandler->Sling();
    // Goes on only after a shot has left, no shots remain and the bot was not hit. On a hit the
    // bot's OnBotHit starts its reply later, so acting here too would make it shoot twice.
    if (!sling.IsBulletShot || sling.Turns > 0 || isPlayerHitBot) return;
    // Clears IsBulletShot, which keeps the next frame from asking for a second bot shot.
    ResetData();
    ArcheryBotHandler->AiArcheryProjectile->AiShoot();
}

Ref<Transform> ArcheryGameManager::GetBotEndpoint() { return duel ? duel->BotEndpoint : nullptr; }

Ref<Transform> ArcheryGameManager::GetPlayerTransform() { return duel ? duel->PlayerHandler->transform : nullptr; }

bool ArcheryGameManager::IsDuelOver() {
    // Before the bot has registered, the duel counts as not over.
    return duel && duel->ArcheryBotHandler && (duel->PlayerHandler->isDead || duel->ArcheryBotHandler->isDead);
}

void ArcheryGameManager::SnapTo(Ref<Transform> thing, Ref<Transform> character, Vec3 offset) {
    thing->SetParent(character);
    // The offset is in the character's space, so it is set after the parent.
    thing->SetLocalPosition(offset);
    duel->Invoke(
        [thing, character] {
            // If gameplay has ended by then, the thing stays on the character.
            if (IsGameplay()) thing->SetParent(character->Parent());
        },
        0.5f);
}

void ArcheryGameManager::SetFillImageOfTheBot() {
    ArcheryHealthSystem& health = *ArcheryBotHandler->ArcheryBotHealth;
    health.FillImageContainer = BotHealthFillImage;
    health.Icon = BotIcon;
    health.CharacterName = BotNameText;
}

void ArcheryGameManager::SetGamePlay() {
    ResetData();
    PlayerHandler->Sling().EndPoint = ArcheryBotHandler->Sling().FallingPoint;
    PlayerHandler->Sling().SetEnabled(true);
}

void ArcheryGameManager::ResetData() {
    // Both sides are refilled together, whoever shoots next, so no flag from the last turn
    // survives.
    for (ArcheryProjectileController* sling : {&PlayerHandler->Sling(), &ArcheryBotHandler->Sling()}) {
        sling->Turns = NumberOfTurns;
        sling->IsBulletShot = false;
    }
}

void ArcheryGameManager::IsPlayerTurn(bool status) {
    PlayerHandler->PlayerArcheryProjectile->IsPlayerTurn = status;
    if (status) PlayerHandler->PlayerArcheryProjectile->ShowLastProjectile(false);
}

void ArcheryGameManager::ShowFinale(Vec3 loser) {
    // isDead must be set before KnockedOut is raised, since it picks both the finale and the
    // winner who dances.
    const Ref<Transform> finale = PlayerHandler->isDead ? playerFinale : botFinale;
    // Keeps the loser's x and z but puts the act at height 0: a chest at (2, 1.3, 5) gives (2, 0,
    // 5).
    finale->SetPosition(WithY(loser, 0));
    finale->SetActive(true);
    (PlayerHandler->isDead ? ArcheryBotHandler->Sling() : PlayerHandler->Sling()).Animator->SetBool("WinDance", true);
}

COMPONENT(ArcheryGameManager, MiniGame::GameManager,
          FIELDS(PlayerHandler, NumberOfTurns, BotEndpoint, AiLookPointForAiCam, BotHealthFillImage, BotIcon,
                 BotNameText, BotStopCollider, PlayerStopCollider, playerFinale, botFinale),
          ACTIONS(TapToPlay));
