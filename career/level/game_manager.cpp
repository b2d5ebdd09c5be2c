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
#include "services/sound/career_sound_manager.hpp"

Ref<Camera> GameManager::PlayerCameraComponent() {
    if (!playerCameraComponent && playerCam) playerCameraComponent = playerCam->Get<Camera>();
    return playerCameraComponent;
}

Ref<JoyStickNew::CameraFollowExample> GameManager::PlayerCameraController() { return mhud ? mhud->playerCam : nullptr; }

void GameManager::DisableRobbers() {}
void GameManager::EnableRobbers() {}
void GameManager::Toggle_SecondaryCamera(bool) {}
void GameManager::DisablePlayerCharacter() {}
void GameManager::CallObjectsDestroyer() {}

bool GameManager::hasKey(int keyId) const { return DoorKeys.contains(keyId); }

void GameManager::AddKeyToInventory(int keyId) { DoorKeys.try_emplace(keyId, true); }

void GameManager::ShakeCameraForTime(float) {}
void GameManager::HurtEffect() {}
void GameManager::HideHurtEffect() {}
void GameManager::ShowScreenExplosionEffect(float) {}
void GameManager::HideExplosion() {}
void GameManager::ShowScreenElectricEffect(float) {}
void GameManager::HideShockEffect() {}
void GameManager::ShowBombExplodeEffect() {}
void GameManager::QuickWin() {}
void GameManager::_QuickWin() {}
void GameManager::ShowLevelWin() {}
void GameManager::ShowLevelFail(float, LevelFailCase) {}
void GameManager::OnStartCinematicEnded() {}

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
