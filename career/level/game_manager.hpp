#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

class HUD;
class LevelSpawner;
class HintManager;
class Assistant;
class LevelBasedUI;
class Task;
class PlayerController;
class NeighbourController;
class WayPointMovement;
class EnemyAI;
class AlertComponent;
class SecondaryCameraSwitchManager;
class GameplayStockInventory;
class InventoryTrayCanvas;
class PowerUpsHandler;
class SoundManager;
class LevelFailCaseManager;
class DoorLockManager;
class ChockeyLockManager;
class WindowLockManager;
class RobbersCatchPlayerCinematic;
class RobberRevivePositionHandler;
class CameraShake;
namespace JoyStickNew {
class CameraFollowExample;
}
namespace Vantrel_5 {
class InventoryManager;
}

// Whether the robbers' agents are frozen.
ENUM(Status, ENABLED, DISABLED);

// The career level's hub: every piece of a level reaches the others through `GameManager::Instance`.
class GameManager : public Component {
public:
    static inline Ref<GameManager> Instance;

    Ref<::HUD> mhud;
    Ref<GameObject> HUD;  // the HUD's object
    Ref<LevelSpawner> levelSpawner;
    Ref<HintManager> hintManager;
    Ref<Assistant> assistant;
    Ref<LevelBasedUI> currentLevelBasedUI;  // registers itself when enabled
    Ref<Task> startTask;                    // its start objects show when the objective screen's Continue is pressed

    Ref<GameObject> player;
    Ref<PlayerController> playerController;
    Ref<GameObject> playerCam;
    Ref<GameObject> camObject;  // the camera pivot

    // The robbers: index 0 Parvo, index 1 Dunsk, in every list.
    List<Ref<GameObject>> neighbor;
    List<Ref<NeighbourController>> neighbourController;
    List<Ref<WayPointMovement>> wayPointMovement;
    List<Ref<EnemyAI>> enemyAI;
    List<Ref<AlertComponent>> alertComponent;
    Ref<Camera> parvoSecondaryCamera, dunskSecondaryCamera;
    Ref<SecondaryCameraSwitchManager> secondaryCamSwitchManager;

    Ref<Vantrel_5::InventoryManager> inventoryManager;
    Ref<InventoryTrayCanvas> inventoryTrayCanvas;
    Ref<GameplayStockInventory> stockInventory;
    Ref<PowerUpsHandler> powerUpsHandler;
    Ref<SoundManager> soundManager;  // taken from the kept sound manager at start
    Ref<LevelFailCaseManager> levelFail;
    Ref<DoorLockManager> doorLockManager;
    Ref<ChockeyLockManager> chockeyLockManager;
    Ref<WindowLockManager> windowLockManager;

    Ref<RobbersCatchPlayerCinematic> playerCaughtCinematic;
    List<Ref<Transform>> playerCaughtCinematicPos;  // outside, ground floor, upper floor
    Ref<RobberRevivePositionHandler> robberRevivePositionHandler;
    Ref<GameObject> RobbersLockPlayerCinematic;
    Ref<GameObject> PARVO_MESH, DUNSK_MESH, parvoShadow, dunskShadow;
    Ref<GameObject> exteriorSound;
    List<Ref<GameObject>> objectsEnableOnQuickWin;
    Ref<GameObject> objectsDestroyer;
    Ref<CameraShake> shakeEffect;
    List<Ref<Transform>> searchPoints;
    Ref<GameObject> stunnModule;

    bool IsInputAllowed = true;  // while false, the joystick and the look count as still
    bool canUpdateContext = true;
    bool isPlayerCaught = false;
    bool isQuickEnd = false;
    bool showEndCinematic = false;
    Callback<> actionOnReach;  // what the quick win runs
    Status robbersStatus = Status::ENABLED;
    std::map<int, bool> DoorKeys;

    Ref<Camera> PlayerCameraComponent();
    void SetPlayerCameraComponent(Ref<Camera> camera) { playerCameraComponent = camera; }
    Ref<JoyStickNew::CameraFollowExample> PlayerCameraController();
    // Whether another view fills the screen in place of the player's: a robber's full view, a level's camera filming a
    // reaction, a cinematic's. Overlays (the hand's camera) and the small views drawn into the HUD do not count.
    bool PlayersViewCovered();

    void DisableRobbers();
    void EnableRobbers();
    // Holds both robbers where they stand, agents stopped and animators all but still, while a guide is open; letting
    // go gives each agent back the speed it had, so that a chase held by a panel runs on.
    void HoldRobbers(bool hold);
    void Toggle_SecondaryCamera(bool enabled);
    void DisablePlayerCharacter();
    void CallObjectsDestroyer();
    bool hasKey(int keyId) const;
    void AddKeyToInventory(int keyId);

    void ShakeCameraForTime(float seconds);
    void HurtEffect();
    void HideHurtEffect();
    void ShowScreenExplosionEffect(float time);
    void HideExplosion();
    void ShowScreenElectricEffect(float time);
    void HideShockEffect();
    void ShowBombExplodeEffect();

    void QuickWin();
    void _QuickWin();
    void ShowLevelWin();
    // Waits `delay` seconds of game time on this object, then fails the level.
    void ShowLevelFail(float delay, LevelFailCase failCase);
    void OnStartCinematicEnded();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    Routine FailLater(float delay, LevelFailCase failCase);

    Ref<Camera> playerCameraComponent;
    List<float> heldSpeeds_;
};
