/*
 * Turns the player's presence in a robber's view volume into a chase. Entering the volume starts a
 * routine that casts a ray at intervals; the first clear one latches foundPlayer and passes the
 * player to the alert component, which starts the effects and the controller's chase. The latch
 * holds until StartLookingForTarget or ResetMe clears it. A guard with a BotAlertComponent adds a
 * shorter ray of its own before the alert is raised.
 */
#include "career/robbers/sight.hpp"

#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/identity.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "services/constants/constant.hpp"

namespace {

bool InBooster() { return boostManager::instance && boostManager::instance->robberInbooster; }
GameManager& Hub() { return *GameManager::Instance; }
bool SingleGame() { return CentralVariables::GAME_TYPE == CentralVariables::gType::single; }
// The career and the gift-box heist have eyes; a scene that is neither has none.
bool SightfulGame() { return CentralVariables::GAME_TYPE != CentralVariables::gType::none; }

bool InTutorialLevel() {
    const auto& spawner = GameManager::Instance ? GameManager::Instance->levelSpawner : Ref<LevelSpawner>();
    const auto level = spawner ? spawner->currentLevelObject : Ref<LevelData>();
    return Constant::CurrLevel == 1 && level && level->IsTutorialLevel;
}

}  // namespace

void LineOfSight::OnTriggerEnter(Collider& other) {
    // The flag also keeps the routine single: a second player collider entering while it is set
    // starts no second loop.
    if (!other.HasTag(Constant::TAG::PLAYER) || InTutorialLevel() || isPlayerInLineOfSight) return;
    if (SightfulGame()) playerController = other.object->GetInParent<PlayerController>();
    target = other.object;
    isPlayerInLineOfSight = true;
    looking_ = Run(LocateTarget());
}

void LineOfSight::OnTriggerExit(Collider& other) {
    if (!other.HasTag(Constant::TAG::PLAYER)) return;
    isPlayerInLineOfSight = false;
    target = {};
    looking_.Stop();
}

Routine LineOfSight::LocateTarget() {
    co_yield EndOfFrame();
    // Leaving the volume, setting deactive or clearing the flag ends the loop for good; only a new
    // entry starts another.
    while (!deactive && isPlayerInLineOfSight) {
        if (!foundPlayer && canSeePlayer(target)) {
            foundPlayer = true;
            // The career's robber raises his alarm at once; the heist's guard asks his own ray first.
            if (SingleGame())
                alertComponent->Alert(target);
            else if (auto* guard = dynamic_cast<BotAlertComponent*>(alertComponent.Pointer());
                     guard && !guard->IsPlayerDetect())
                foundPlayer = false;
        }
        co_yield Seconds(interval);
    }
}

bool LineOfSight::canSeePlayer(const Ref<GameObject>& seen) {
    if (!SightfulGame() || !playerController || !seen) return false;
    const Vec3 eye = pointForRaycast->transform->Position();
    const Vec3 aim = playerController->playerPointForRaycasrFromEnemy->Position();
    // The ray stops at the first object on the chosen layers, so a wall before the player gives a
    // hit without his tag and the answer is false.
    hit = Physics::Raycast(eye, aim - eye, 100, layerContainingObjects, Physics::Triggers::Ignore);
    return hit && hit->collider->HasTag(Constant::TAG::PLAYER);
}

void LineOfSight::ResetMeMethod(float waitTime) {
    const auto& boost = boostManager::instance;
    if (boost && boost->Parvo && boost->Parvo->IsActive() && IsActive()) Run(ResetMe(this, waitTime));
}

// A robber hidden in this level never sees: his volume stays off whoever turns it on.
void LineOfSight::SetVolumeEnabled(bool enabled) {
    if (enabled && Constant::HideDunsk() && GetInParent<HideNeighbour>()) return;
    for (const auto& collider : GetAllInChildren<Collider>()) collider->SetEnabled(enabled);
}

Routine LineOfSight::ResetMe(Ref<LineOfSight> self, float waitTime) {
    self->isPlayerInLineOfSight = false;
    self->foundPlayer = false;
    co_yield Seconds(waitTime);
    // The sight may have been destroyed during the wait, so the reference is tested again after
    // each pause.
    if (!self) co_return;
    self->SetVolumeEnabled(false);
    co_yield Seconds(1);
    if (self) self->SetVolumeEnabled(true);
}

void AlertComponent::OnStart() { target = FindWithTag(Constant::TAG::PLAYER); }

void AlertComponent::Alert(Ref<GameObject> seen) {
    if (InBooster()) return;
    // The music waits 0.7 seconds, which is why StopLookingForTarget has to cancel the call as
    // well as stop the sound; otherwise a chase that ends sooner would still start it.
    Invoke(&AlertComponent::PlayChaseSound, 0.7f);
    if (detectionSound) detectionSound->SetActive(true);
    if (const auto& effect = Hub().mhud->ChaseEffect) effect->SetActive(true);
    NController->Alert(seen, false);
}

void AlertComponent::PlayChaseSound() {
    if (chaseSound) chaseSound->Play();
}

void AlertComponent::StartLookingForTarget() {
    // Releases the latch, so the next clear ray can raise a new alert.
    if (lineOfSight) lineOfSight->foundPlayer = false;
    if (chaseSound) chaseSound->Stop();
}

void AlertComponent::StopLookingForTarget() {
    CancelInvoke(&AlertComponent::PlayChaseSound);
    if (chaseSound) chaseSound->Stop();
    if (detectionSound) detectionSound->SetActive(false);
    if (GameManager::Instance && Hub().mhud && Hub().mhud->ChaseEffect) Hub().mhud->ChaseEffect->SetActive(false);
}

// Raises the alert itself, so the caller must not do it again on true. Its ray reaches 15 units
// against the 100 of canSeePlayer: a player seen at 40 units gives false here, the caller drops
// its latch, and the question is asked again after the next interval.
bool BotAlertComponent::IsPlayerDetect() {
    const Ref<GameObject> eye = FindWithTag("MainCamera");
    if (!rayCastOrigion || !eye) return false;
    const Vec3 from = rayCastOrigion->transform->Position();
    const auto hit =
        Physics::Raycast(from, eye->transform->Position() - from, 15, Physics::kRayLayers, Physics::Triggers::Ignore);
    if (!hit || !hit->collider->HasTag(Constant::TAG::PLAYER)) return false;
    if (detectionSound) detectionSound->SetActive(true);
    Alert(target);
    return true;
}

COMPONENT(LineOfSight, Component,
          FIELDS(isPlayerInLineOfSight, foundPlayer, interval, layerContainingObjects, alertComponent, pointForRaycast,
                 target, playerController),
          ACTIONS(ResetMeMethod));
COMPONENT(AlertComponent, Component, FIELDS(target, NController, chaseSound, lineOfSight, detectionSound),
          ACTIONS(PlayChaseSound, StartLookingForTarget, StopLookingForTarget));
COMPONENT(BotAlertComponent, AlertComponent, FIELDS(LineOfSight, rayCastOrigion), ACTIONS(IsPlayerDetect));
COMPONENT(StunnModule, Component, FIELDS(isInvisible, isStunned, gameManager));
