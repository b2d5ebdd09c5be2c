/*
 * Carries a hit through to the result. A struck character's OnPlayerHit or OnBotHit takes the
 * damage off its health, and timers then give the turn to that same character. At zero health the
 * duel counts as over at once, the ragdoll is put to sleep and its resting place reported, and the
 * win or fail result follows. PlayerHandler checks IsDuelOver again in its timers, so that one
 * begun before the end does not open another turn.
 */
#include "party/minigames/ArcheryShot/duellists.hpp"

#include "party/minigames/ArcheryShot/archery_camera_manager.hpp"
#include "party/minigames/ArcheryShot/archery_game_manager.hpp"
#include "party/shell/tournament/tournament_for_archery.hpp"

using Duel = ArcheryGameManager;

// At start, so that the manager has bound the bot's bar by the time this listener runs.
void ArcheryHealthSystem::OnStart() { Duel::onGameplay.Add(this, &ArcheryHealthSystem::SetHealthBarCallBack); }

void ArcheryHealthSystem::SetHealthBarCallBack() {
    const std::string& character = Get<TournamentCharactersData>()->GetData().CharacterName;
    Icon->sprite = CharactersData->GetCharacterIconSprite(character);
    CharacterName->text = HasTag("Player") ? PlayerProfileData->GetPlayerName() : character;
}

bool ArcheryHealthSystem::TakeDamage(float amountToBeDeducted, std::string_view DamageCharacter) {
    currenthealth -= amountToBeDeducted;
    // maxHealth is cast so that the division gives a fraction: 40 of 100 fills the bar to 0.4.
    Tween::Fill(FillImageContainer, currenthealth / float(maxHealth), 0.2f);
    Tween::PunchScale(Icon->transform->Parent(), 0.35f, 0.5f);
    if (currenthealth > 0) return false;
    // DamageCharacter is the tag of the one who was hit, so "Player" means a loss. The delay
    // leaves room for the knock-out, which comes after 0.8 seconds.
    Invoke(DamageCharacter == "Player" ? &ArcheryHealthSystem::ShowLoosePanel : &ArcheryHealthSystem::ShowWinPanel,
           2.5f);
    return true;
}

void ArcheryHealthSystem::ShowLoosePanel() {
    Duel::LevelFailed();
    TournamentForArchery::tournamentCompleted(false);
}

void ArcheryHealthSystem::ShowWinPanel() {
    Duel::LevelWon();
    TournamentForArchery::tournamentCompleted(true);
}

void ArcheryDuellist::GiveDamage(bool isHeadShot) {
    if (Duel::IsDuelOver()) return;
    Sling().PlayHitParticle(transform);
    const float damage = isHeadShot ? 40 : 20;
    isDead = Health().TakeDamage(damage, object->tag);
    // Whoever is one head shot from the end knows it.
    Sling().Animator->SetBool("Shiver", Health().currenthealth <= 40);
    if (!isDead) return;
    Duel::PlayerTurn(false);
    Invoke(&ArcheryDuellist::SleepRagdoll, 0.8f);
}

void ArcheryDuellist::SleepRagdoll() {
    GetInChildren<Ragdoll>()->mode = RagdollMode::Sleep;
    // The chest is read only now, after the fall, so the finale appears where the body lies and
    // not where it was hit.
    Duel::KnockedOut(Sling().Animator->GetBone(Bone::Chest)->Position());
}

void ArcheryDuellist::LookAtPlayerCallBack() {
    Tween::Face(transform, Sling().EndPoint->Position(), 0.25f);
    // A fall may have moved the body, so it slides back to the middle and to its standing height;
    // local z is left as it is.
    Tween::LocalPositionX(transform, 0, 0.25f);
    Tween::LocalPositionY(transform, 1.35f, 0.25f);
}

void PlayerHandler::OnPlayerHit(bool isHeadShot) {
    GiveDamage(isHeadShot);
    Invoke(&PlayerHandler::CameraSwitch, 3);
}

void PlayerHandler::CameraSwitch() {
    if (Duel::IsDuelOver()) return;
    ArcheryCameraManager::PlayerCam();
    Duel::LastProjectile();
    Duel::ResetStats();
    // The state is read when the timer fires, so a duel decided within that second opens no turn.
    Invoke([] { Duel::PlayerTurn(!Duel::IsDuelOver()); }, 1);
}

void PlayerHandler::LookAtPlayerCallBack() {
    ArcheryDuellist::LookAtPlayerCallBack();
    Duel::DisablePlayerCollider();
}

void ArcheryBotHandler::OnStart() {
    Duel::SetArcheryAi(this);
    Sling().StartingPoint->SetParent(transform);
}

void ArcheryBotHandler::OnBotHit(bool isHeadShot) {
    GiveDamage(isHeadShot);
    Invoke(&ArcheryBotHandler::ChangeCamera, 5);
}

void ArcheryBotHandler::ChangeCamera() {
    Duel::ResetStats();
    Invoke(&ArcheryBotHandler::BotShoot, 0.1f);
}

void ArcheryBotHandler::LookAtPlayerCallBack() {
    ArcheryDuellist::LookAtPlayerCallBack();
    Duel::DisableBotCollider();
}

void ArcheryBotHandler::SetIntelligentAi() {
    // The leading :: names the type, which the member of the same name hides here.
    AiType = ::AiType::strong;
    TaskProbability = 60;
}

void ArcheryBotHandler::SetDumbAi() {
    AiType = ::AiType::weak;
    TaskProbability = 50;
}

class ArcheryBotSpawner : public AISpawnManager {
public:
    Ref<ArcheryBotHandler> aiNpc;

private:
    void OnStart() override {
        SpawnNPCs();
        SpawnAiModels();
    }

    void SpawnNPCs() {
        SpawnEach(aiNpc, [this](Ref<ArcheryBotHandler> bot, bool smart) {
            // Attached first, because the local scale of 1.5 set next counts relative to the
            // parent.
            bot->transform->SetParent(transform);
            bot->transform->SetLocalScale(1.5f);
            smart ? bot->SetIntelligentAi() : bot->SetDumbAi();
        });
    }
};

COMPONENT(ArcheryHealthSystem, Component,
          FIELDS(CharactersData, PlayerProfileData, Icon, CharacterName, FillImageContainer, currenthealth));
COMPONENT(PlayerHandler, Component, FIELDS(ArcheryPlayerHealth, PlayerArcheryProjectile));
COMPONENT(ArcheryBotHandler, Component, FIELDS(AiType, TaskProbability, ArcheryBotHealth, AiArcheryProjectile));
COMPONENT(ArcheryBotSpawner, AISpawnManager, FIELDS(aiNpc));
