#pragma once

#include "party/minigame.hpp"
#include "party/minigames/Shortcut/player_data.hpp"
#include "party/minigames/Shortcut/tile_pool.hpp"

class PlayerGo_ShortCutRun;
class PlayerRevive_ShortcutRun;

// Runs by itself, stacks the bricks it touches and lays them across water. With none left it has one jump.
class PlayerController_ShortcutRun : public Component {
public:
    MEMBER_ENUM(CharacterType, Player, AI);

    CharacterType characterType = CharacterType::Player;
    float fastSpeedOnEarth = 7, slowSpeedWithTiles = 4, increasedSpeedOnWater = 8;
    float playerForwardSpeed = 5;
    float horizontalSpeed = 10;       // swipe sensitivity
    float playerRotationSpeed = 100;  // degrees a second for each unit of steering
    float PlayerJumpForce = 5;
    bool IsControlTypeSwipe = true;
    bool go = false;

    Ref<VirtualCamera> playerCamera;
    Ref<Transform> cameraGo, cameraFocus;
    float maxCameraOffsetZ = -10, minCameraOffsetZ = 0;  // with a full stack and with none
    Ref<GameObject> EndingCamera, winConfetii, sprintOnTilesVfx;
    Ref<Transform> BubbleEffectwhenDie;

    Ref<Transform> tileHolder, tileDrop;
    Vec3 tileOffset;
    float dropBricksDelayTime = 0.1f;
    float pickupLerpTime = 0;  // the share of the way that a carried brick follows in each frame
    float jiggleAmount = 0.2f, jiggleSpeed = 5;
    bool playerHas0Tile = false;  // the jump is nearly over, so water is fatal

    Ref<TilePoolManager_ShortCutRun> tilePoolManagerShortCutRun;
    Ref<PlayerGo_ShortCutRun> cameraScript;
    Ref<PlayerRevive_ShortcutRun> reviveHandler;

    int TileCount() const { return collectedTiles.Count(); }
    void StoreTiles(Collider& other);
    void ReturnAllTiles();
    // For each physics step on water.
    void StartDropBricks();
    void PlayerOnEarth();
    void Jump();
    virtual void Die();
    void LevelComplete();
    // Stands still until `go` is set again.
    void Halt();
    // With no body, the camera stays as it is.
    void FollowWithCamera(Ref<Transform> body);

    void SetHorizontalInput(Vec2 joyStickValue);
    void ToggleSprintVfx(bool toggle) { sprintOnTilesVfx->SetActive(toggle); }
    void LoadPlayerData();
    void SavePlayerData();

protected:
    void OnStart() override;
    void Sink();

private:
    void OnUpdate() override;
    void OnCollisionEnter(const Collision& contact) override;
    void OnCollisionExit(const Collision& contact) override;

    void Turn();
    void ReadSteering();
    void UpdateCameraDistance();
    void LayOutStack();
    void LayBrick();
    void ReturnTopTile();
    void PlaySound(const std::string& name) const;

    Ref<Animator> _animator;
    Ref<Rigidbody> _rb;
    std::unique_ptr<IDataHandler> dataHandler;
    List<Ref<GameObject>> collectedTiles;
    Vec3 targetJigglePosition;
    float playerCacheinitialForwardSpeed = 0;
    float defaultAnimatorSpeed = 1;
    float _horizontalInput = 0;
    bool isDroppingTile = false;  // also from the jump on
    bool isRotating = false;
};

// Sets the player's runner going, at the start and after a revive.
class PlayerGo_ShortCutRun : public Component {
public:
    Ref<Transform> target;

    void MoveToPosition();
    void MoveCameraPosition() { MoveToPosition(); }
};

inline bool IsOnLayer(const Collision& contact, std::string_view layer) {
    return contact.object->layer == Layers::Named(layer);
}
