/*
 * Holds the shared state of a career level, publishes itself through `Instance`, and stops the
 * robbers, plays screen effects and starts the win and fail sequences. The robbers are stopped in
 * two separate ways: the advert events go by `robbersStatus` and set fixed speeds, while
 * `HoldRobbers` puts back the speeds it found. Timed effects switch a HUD overlay on at once and
 * leave a delayed call to switch it off. A quick win waits, hides the robbers and hands over to
 * `actionOnReach`.
 */
#include "career/level/game_manager.hpp"

#include "career/content/caught_cinematic.hpp"
#include "career/content/level_fail_case_manager.hpp"
#include "career/core/inventory.hpp"
#include "career/core/locks.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/frontend/store.hpp"
#include "career/level/guides.hpp"
#include "career/level/house_setup.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/level_screens.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/assistant.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/tasks.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/sound/career_sound_manager.hpp"

// The lookup is kept once it succeeds; while `playerCam` is missing or has no camera it is tried
// again at the next call. `SetPlayerCameraComponent` can put another camera in its place.
Ref<Camera> GameManager::PlayerCameraComponent() {
    if (!playerCameraComponent && playerCam) playerCameraComponent = playerCam->Get<Camera>();
    return playerCameraComponent;
}

// The depth comparison is strict, so the player's own camera and others at the same depth are
// passed over. Without a player camera the answer is false.
bool GameManager::PlayersViewCovered() {
    const auto own = PlayerCameraComponent();
    if (!own) return false;
    for (const auto& camera : Camera::All())
        if (camera->depth > own->depth && camera->CoversTheScreen()) return true;
    return false;
}

Ref<JoyStickNew::CameraFollowExample> GameManager::PlayerCameraController() { return mhud ? mhud->playerCam : nullptr; }

void GameManager::OnCreate() {
    Instance = this;
    Constant::STARS = 0;
}

void GameManager::OnEnable() {
    if (!AdsManager::Instance) return;
    AdsManager::Instance->onWaitingScreenShown.Add(this, &GameManager::DisableRobbers);
    AdsManager::Instance->onWaitingScreenDisable.Add(this, &GameManager::EnableRobbers);
}

void GameManager::OnDisable() {
    if (!AdsManager::Instance) return;
    AdsManager::Instance->onWaitingScreenShown.Remove(this, &GameManager::DisableRobbers);
    AdsManager::Instance->onWaitingScreenDisable.Remove(this, &GameManager::EnableRobbers);
}

void GameManager::OnStart() {
    soundManager = SoundManager::instance;
    // Key 0 is held from the start, so `hasKey(0)` is true without a pick-up.
    AddKeyToInventory(0);
    Constant::isCinematicEnd = false;
}

void GameManager::DisableRobbers() {
    // The status turns a repeated event into a no-op. `EnableRobbers` later passes 1 to each
    // mover; no earlier speed is remembered on this path.
    if (robbersStatus == Status::DISABLED) return;
    if (mhud && mhud->ChaseEffect) mhud->ChaseEffect->SetActive(false);
    for (const auto& mover : wayPointMovement)
        if (mover) mover->SetNavSpeed(0);
    robbersStatus = Status::DISABLED;
}

// An empty `heldSpeeds_` means nobody is held. A second hold returns at once, as it would
// otherwise store the zeros written by the first and lose the real speeds. A release without a
// hold finds no index and leaves the agents' speeds alone.
void GameManager::HoldRobbers(bool hold) {
    if (hold && !heldSpeeds_.empty()) return;
    for (int i = 0; i < 2; ++i) {
        const auto mover = wayPointMovement.HasIndex(i) ? wayPointMovement[i] : nullptr;
        if (mover && mover->navAgent) {
            if (hold)
                heldSpeeds_.push_back(std::exchange(mover->navAgent->speed, 0.0f));
            else if (heldSpeeds_.HasIndex(i))
                mover->navAgent->speed = heldSpeeds_[i];
        } else if (hold) {
            // The zero keeps positions in step with robber numbers. With robber 0 missing and
            // robber 1 at 3.5 the list is {0, 3.5}, and the release finds 3.5 at index 1.
            heldSpeeds_.push_back(0);
        }
        const auto robber = neighbourController.HasIndex(i) ? neighbourController[i] : nullptr;
        if (robber && robber->EnemyAnimator) robber->EnemyAnimator->speed = hold ? 0.01f : 1.0f;
    }
    // Emptied after both speeds are given back; left full, the list would block the next hold.
    if (!hold) heldSpeeds_.clear();
}

void GameManager::EnableRobbers() {
    if (robbersStatus == Status::ENABLED) return;
    for (const auto& mover : wayPointMovement)
        if (mover) mover->SetNavSpeed(1);
    robbersStatus = Status::ENABLED;
}

void GameManager::Toggle_SecondaryCamera(bool enabled) {
    for (const auto& camera : {parvoSecondaryCamera, dunskSecondaryCamera})
        if (camera) camera->SetEnabled(enabled);
}

void GameManager::DisablePlayerCharacter() {
    if (player) player->SetActive(false);
}

void GameManager::CallObjectsDestroyer() {
    if (objectsDestroyer) objectsDestroyer->SetActive(true);
}

bool GameManager::hasKey(int keyId) const { return DoorKeys.contains(keyId); }

// Possession is the presence of the id: adding a key twice changes nothing, and `hasKey` does not
// read the stored bool.
void GameManager::AddKeyToInventory(int keyId) { DoorKeys.try_emplace(keyId, true); }

void GameManager::ShakeCameraForTime(float seconds) {
    if (!shakeEffect) return;
    shakeEffect->shakeDuration = seconds;
    shakeEffect->SetEnabled(true);
}

void GameManager::HurtEffect() {
    if (mhud) mhud->Toggle_ScreenDamage(true);
    ShakeCameraForTime(0.25f);
    Invoke(&GameManager::HideHurtEffect, 0.3f);
}

void GameManager::HideHurtEffect() {
    if (mhud) mhud->Toggle_ScreenDamage(false);
}

void GameManager::ShowScreenExplosionEffect(float time) {
    ShakeCameraForTime(time);
    if (mhud) mhud->Toggle_ScreenExplosion(true);
    if (!IsInvoking(&GameManager::HideExplosion)) Invoke(&GameManager::HideExplosion, time);
}

void GameManager::HideExplosion() {
    if (mhud) mhud->Toggle_ScreenExplosion(false);
}

void GameManager::ShowScreenElectricEffect(float time) {
    ShakeCameraForTime(time);
    if (mhud) mhud->Toggle_ScreenEffect(true);
    Invoke(&GameManager::HideShockEffect, time);
}

void GameManager::HideShockEffect() {
    if (mhud) mhud->Toggle_ScreenEffect(false);
}

void GameManager::ShowBombExplodeEffect() {
    if (mhud) mhud->ExplodeBomb();
}

void GameManager::QuickWin() {
    if (!showEndCinematic) return;
    // A repeated call starts the 1.5 seconds again, so a burst of calls leads to a single
    // `_QuickWin`.
    CancelInvoke(&GameManager::_QuickWin);
    Invoke(&GameManager::_QuickWin, 1.5f);
}

void GameManager::_QuickWin() {
    // Asked after the delay, so a catch during those 1.5 seconds still stops the win.
    if (isPlayerCaught) return;
    // Set before the action runs, because `HintManager::HideHintPanel` reads it to keep the
    // controls hidden at a quick end.
    isQuickEnd = true;
    for (int i = 0; i < 2 && i < neighbor.Count(); ++i)
        if (neighbor[i]) neighbor[i]->SetActive(false);
    actionOnReach();
}

void GameManager::ShowLevelWin() {
    if (mhud) mhud->ShowLevelWin();
}

Routine GameManager::FailLater(float delay, LevelFailCase failCase) {
    co_yield Seconds(delay);
    if (mhud) mhud->LevelFailed(0, failCase);
}

void GameManager::ShowLevelFail(float delay, LevelFailCase failCase) { Run(FailLater(delay, failCase)); }

// The lists of doors and windows belong to the loaded level, so `currentLevelObject` must be set
// by now; without it nothing is locked.
void GameManager::OnStartCinematicEnded() {
    const Ref<LevelData> level = levelSpawner ? levelSpawner->currentLevelObject : nullptr;
    if (!level) return;
    if (doorLockManager) doorLockManager->LockDoors(level->doorsToLock);
    if (windowLockManager) windowLockManager->LockWindows(level->windowsToLock);
}

COMPONENT(GameManager, Component,
          FIELDS(mhud, HUD, levelSpawner, hintManager, assistant, startTask, player, playerController, playerCam,
                 camObject, neighbor, neighbourController, wayPointMovement, enemyAI, alertComponent,
                 parvoSecondaryCamera, dunskSecondaryCamera, secondaryCamSwitchManager, inventoryManager,
                 inventoryTrayCanvas, stockInventory, powerUpsHandler, levelFail, doorLockManager, chockeyLockManager,
                 windowLockManager, playerCaughtCinematic, playerCaughtCinematicPos, robberRevivePositionHandler,
                 RobbersLockPlayerCinematic, PARVO_MESH, DUNSK_MESH, parvoShadow, dunskShadow, exteriorSound,
                 objectsEnableOnQuickWin, objectsDestroyer, shakeEffect, searchPoints, stunnModule),
          ACTIONS(DisableRobbers, EnableRobbers, DisablePlayerCharacter, ShowLevelWin, QuickWin, _QuickWin, HurtEffect,
                  ShowBombExplodeEffect, CallObjectsDestroyer),
          ORDER(-50));
