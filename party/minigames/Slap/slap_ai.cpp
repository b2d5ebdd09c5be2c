/*
 * Plays the opponent's turn. SlapGameManager starts it after the player's slap; Answer picks the
 * slap, and Hit rolls the damage, sets off both animations and lowers the player's health. The
 * turn then goes back to the player, unless the hit was a knockout, which leads through DeadSlap
 * to the lost level.
 */
#include "party/minigames/Slap/slap_ai.hpp"

#include "party/minigames/Slap/effects.hpp"
#include "party/minigames/Slap/fighters.hpp"
#include "party/minigames/Slap/slap_hud.hpp"

using Power = SlapGameManager::PlayerSlapPower;

namespace {

// Both tables are indexed by Slap and must keep its order.
constexpr const char* kSlaps[] = {"normalSlap", "midSlap", "powerSlap"};
constexpr const char* kReactions[] = {"normalSlapReaction", "midSlapReaction", "powerSlapReaction"};

}  // namespace

// A HARD opponent answers a mid slap with Power but a high one with Normal, so hitting well also
// softens the reply.
SlapAI::Slap SlapAI::Answer(SlapDifficulty difficulty, Power last) {
    // Rows by difficulty; columns after a low (or no) slap, a mid one and a high one.
    static constexpr Slap kAnswers[3][3] = {
        {Slap::Mid, Slap::Normal, Slap::Mid},
        {Slap::Power, Slap::Mid, Slap::Normal},
        {Slap::Power, Slap::Power, Slap::Normal},
    };
    const int column = last == Power::HIGH ? 2 : last == Power::MID ? 1 : 0;
    return kAnswers[int(difficulty)][column];
}

std::pair<int, int> SlapAI::DamageRange(Slap slap, int power) {
    // A power of 60 gives 30 to 39 for Normal, 40 to 49 for Mid and 50 to 59 for Power. Both
    // divisions round down.
    const int from = power / 2 + int(slap) * (power / 6);
    return {from, from + power / 6};
}

void SlapAI::OnStart() {
    ChangeColorToDefault();
    slapManager = SlapGameManager::instance;
}

Routine SlapAI::_AIStartSlaping() {
    slapManager->_CameraPanningManager->EnablePlayerCamView(false);
    co_yield Seconds(1);
    // The health falls here at once; the bar follows only after the wait below.
    const bool knockedOut = Hit(Answer(slapDifficulty, slapManager->playerLastSlapPower));
    co_yield Seconds(slapManager->currentAIAnimator->StateLength() + 3);
    SlapHUD::instance->Run(SlapHUD::instance->_UpdatePlayerHealth());
    const float shortening = slapDifficulty == SlapDifficulty::MEDIUM ? 0 : 1.5f;
    co_yield Seconds(slapManager->playerAnimator->StateLength() - shortening);
    // After a knockout enableCam ends the level, so the player must not get another turn.
    if (knockedOut) co_return;
    slapManager->isPlayerTurn = true;
    SlapHUD::instance->hitMeterSlider->SetActive(true);
}

bool SlapAI::Hit(Slap slap) {
    const auto [from, to] = DamageRange(slap, SlapGameManager::Opponent().MaxPower);
    const int damage = Random::Range(from, to);
    SlapMaster& player = SlapGameManager::Player();
    // Decided before the health is lowered, because it selects the animations. Damage equal to the
    // remaining health already counts.
    const bool knockedOut = player.MaxHealth - damage <= 0;
    if (knockedOut) {
        DeadSlap();
    } else {
        slapManager->playerAnimator->SetTrigger(kReactions[int(slap)]);
        slapManager->currentAIAnimator->SetTrigger(kSlaps[int(slap)]);
    }
    player.MaxHealth -= damage;
    // Comes after the subtraction, as the tint depends on the new health.
    ChangeFaceColor();
    return knockedOut;
}

void SlapAI::DeadSlap() {
    slapManager->currentAIAnimator->SetTrigger("isDeadSlap");
    slapManager->playerAnimator->SetTrigger("isDead");
    Run(enableCam());
}

Routine SlapAI::enableCam() {
    slapManager->hitMeter->SetActive(false);
    co_yield Seconds(2);
    CameraPanningManager& cameras = *slapManager->_CameraPanningManager;
    cameras.Run(cameras.DeadAiCamMovementDelay());
    // The close-up in DeadAiCamMovementDelay appears 2.5 seconds after its start, so it shows for
    // about half a second before the level ends.
    co_yield Seconds(3);
    ChangeColorToDefault();
    slapManager->LevelFailed();
}

void SlapAI::ChangeFaceColor() { TintFace(slapManager->playerFaceMat, SlapGameManager::Player().MaxHealth); }

void SlapAI::ChangeColorToDefault() {
    Tween::Tint(faceMat, Color::kWhite, 0);
    Log::Info("colorChanged to default");
}

COMPONENT(SlapAI, Component, FIELDS(faceMat, slapDifficulty),
          ACTIONS(AIStartSlapping, AIStopSlapping, NormalSlap, MidSlap, PowerSlap, DeadSlap, ChangeFaceColor,
                  ChangeColorToDefault));
