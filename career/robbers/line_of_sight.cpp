/*
 * Turns a trigger volume and a repeated ray into one alert for each sighting. Entering the volume
 * stores the target and starts the looking routine, and leaving stops it. The found flag holds
 * back further rays and alerts until ResetMe clears it. Outside the single game type no ray is
 * cast and no alert is raised.
 */
#include "career/robbers/line_of_sight.hpp"

#include "career/core/player/player_controller.hpp"
#include "career/frontend/boost_manager.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "services/constants/constant.hpp"

namespace {

bool InTutorialLevel() {
    const auto& level = LevelSpawner::currentLevelObject;
    return Constant::CurrLevel == 1 && level && level->IsTutorialLevel;
}

}  // namespace

void LineOfSight::OnTriggerEnter(Collider& other) {
    // The flag also turns away a further entry while the player is inside, so a second looking
    // routine is not started beside the first.
    if (!other.HasTag(Constant::TAG::PLAYER) || InTutorialLevel() || isPlayerInLineOfSight) return;
    if (CentralVariables::GAME_TYPE == CentralVariables::gType::single)
        playerController = other.object->GetInParent<PlayerController>();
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
    // Setting `deactive` ends this loop rather than pausing it: clearing it again does not resume
    // the search, which needs a new entry into the volume.
    while (!deactive && isPlayerInLineOfSight) {
        if (!foundPlayer && canSeePlayer(target)) {
            foundPlayer = true;
            if (CentralVariables::GAME_TYPE == CentralVariables::gType::single) alertComponent->Alert(target);
        }
        co_yield Seconds(interval);
    }
}

bool LineOfSight::canSeePlayer(const Ref<GameObject>& seen) {
    if (CentralVariables::GAME_TYPE != CentralVariables::gType::single || !playerController || !seen) return false;
    const Vec3 eye = pointForRaycast->transform->Position();
    const Vec3 aim = playerController->playerPointForRaycasrFromEnemy->transform->Position();
    // Whatever should block the view must be on one of these layers. Triggers are ignored, so the
    // sight's own volume cannot be what the ray hits.
    hit = Physics::Raycast(eye, aim - eye, 100, layerContainingObjects, Physics::Triggers::Ignore);
    return hit && hit->collider->HasTag(Constant::TAG::PLAYER);
}

void LineOfSight::ResetMeMethod(float waitTime) {
    const auto& boost = boostManager::instance;
    if (boost && boost->Parvo && boost->Parvo->IsActive() && IsActive()) Run(ResetMe(this, waitTime));
}

void LineOfSight::SetVolumeEnabled(bool enabled) {
    for (const auto& collider : GetAllInChildren<Collider>()) collider->SetEnabled(enabled);
}

// With a wait of 3, the flags fall at once, the colliders go off at 3 seconds and on at 4. The
// cleared flag also ends a running search at its next check. The component may be gone after
// either wait, hence both tests of `self`.
Routine LineOfSight::ResetMe(Ref<LineOfSight> self, float waitTime) {
    self->isPlayerInLineOfSight = false;
    self->foundPlayer = false;
    co_yield Seconds(waitTime);
    if (!self) co_return;
    self->SetVolumeEnabled(false);
    co_yield Seconds(1);
    if (self) self->SetVolumeEnabled(true);
}

COMPONENT(LineOfSight, Component,
          FIELDS(isPlayerInLineOfSight, foundPlayer, interval, layerContainingObjects, alertComponent,
                 botAlertComponent, pointForRaycast, target, playerController),
          ACTIONS(ResetMeMethod));
