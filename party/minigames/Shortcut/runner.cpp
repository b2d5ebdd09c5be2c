/*
 * Moves the runner, carries its stack of bricks and decides what water does to it. Each frame
 * turns, steers and advances the runner, then lays out the stack; contacts reported from outside
 * call StoreTiles, StartDropBricks and PlayerOnEarth. Those three share isDroppingTile and
 * playerHas0Tile, which together pace the laying of bricks and allow one jump before drowning.
 * Kids reuse the brick and water logic but replace the update and the death.
 */
#include "party/minigames/Shortcut/runner.hpp"

#include "party/minigames/Shortcut/game_manager.hpp"
#include "party/minigames/Shortcut/player_revive.hpp"

namespace {
constexpr float kFullStack = 200;
constexpr float kStackStep = 0.06f;
constexpr float kBrickReturnDelay = 4;
constexpr int kLowOnBricks = 7;
// A key or the stick at its rim turns as sharply as the boardwalk does.
constexpr float kFullLock = 1.6f;
}  // namespace

void PlayerController_ShortcutRun::OnStart() {
    GameManager_ShortCutRun::AssignReference(this);
    _animator = Get<Animator>();
    defaultAnimatorSpeed = _animator->speed;
    // Taken before LoadPlayerData, so a jump goes back to the speed set on the component, not to
    // the loaded one.
    playerCacheinitialForwardSpeed = playerForwardSpeed;
    _rb = Get<Rigidbody>();
    dataHandler = std::make_unique<BinaryDataHandler>();
    ToggleSprintVfx(false);
    LoadPlayerData();
}

void PlayerController_ShortcutRun::OnUpdate() {
    // Uses the input read in the previous frame, and runs even while the runner stands.
    Turn();
    if (!go) return;
    ReadSteering();
    transform->TranslateLocal(kForward * playerForwardSpeed * Time::Delta());
    if (!_animator->GetBool("Jump")) _animator->SetBool("isRunning", true);
    UpdateCameraDistance();
    LayOutStack();
    // Eases the lean out once turning stops: with jiggleSpeed 5 and a frame of 0.02 s, an offset
    // of 0.2 shrinks to 0.18.
    if (!isRotating) targetJigglePosition = Lerp(targetJigglePosition, kZero, Time::Delta() * jiggleSpeed);
}

void PlayerController_ShortcutRun::Turn() {
    isRotating = _horizontalInput != 0;
    if (!isRotating) return;
    // Full lock of 1.6 at a rotation speed of 100 turns 160 degrees a second.
    transform->Rotate(kUp * _horizontalInput * playerRotationSpeed * Time::Delta());
    targetJigglePosition = kLeft * Sign(_horizontalInput) * jiggleAmount;
}

void PlayerController_ShortcutRun::ReadSteering() {
    if (!IsControlTypeSwipe) return SetHorizontalInput({Input::Axis("Horizontal") * kFullLock, 0});
    const List<Touch>& touches = Input::Touches();
    const bool swiping = !touches.empty() && touches.front().phase == TouchPhase::Moved;
    // A finger that moves 10 units in a 0.02 s frame gives 10 * 10 * 0.02 = 2. Without a moving
    // finger the keys decide, and no key means 0, which ends the turn.
    _horizontalInput =
        swiping ? touches.front().delta.x * horizontalSpeed * Time::Delta() : Input::KeyDirection().x * kFullLock;
}

void PlayerController_ShortcutRun::SetHorizontalInput(Vec2 joyStickValue) {
    // In swipe mode a joystick value is ignored, so it cannot overwrite the swipe.
    if (!IsControlTypeSwipe) _horizontalInput = joyStickValue.x;
}

void PlayerController_ShortcutRun::UpdateCameraDistance() {
    // With the default offsets, 100 bricks are half a full stack and aim for -5.
    const float target = Lerp(minCameraOffsetZ, maxCameraOffsetZ, TileCount() / kFullStack);
    playerCamera->offset.z = Lerp(playerCamera->offset.z, target, 2 * Time::Delta());
}

// Works from the bottom up, each brick following the already updated one below, so lag and lean
// add up with height. With pickupLerpTime at 1 and a lean of 0.2, the third brick sits 0.12 above
// the first and 0.4 to the side.
void PlayerController_ShortcutRun::LayOutStack() {
    Ref<Transform> below;
    for (const auto& tile : collectedTiles) {
        const Ref<Transform> brick = tile->transform;
        brick->SetRotation(transform->Rotation());
        if (below) {
            const Vec3 place = below->LocalPosition() + kUp * kStackStep + targetJigglePosition;
            brick->SetLocalPosition(Lerp(brick->LocalPosition(), place, pickupLerpTime));
        } else {
            brick->SetPosition(tileHolder->Position() + targetJigglePosition);
        }
        below = brick;
    }
}

void PlayerController_ShortcutRun::StoreTiles(Collider& other) {
    PlaySound("PickBricks");
    // The carried brick comes from the pool; the touched one is only hidden and returns after
    // kBrickReturnDelay.
    const Ref<GameObject> tile = tilePoolManagerShortCutRun->GetTile();
    const Ref<Transform> brick = tile->transform;
    collectedTiles.Add(tile);
    tile->SetActive(true);
    brick->SetParent(tileHolder);
    // The new brick is already counted, so the first one sits at one tileOffset. Parenting must
    // come first, as the position is relative to the holder.
    brick->SetLocalPosition(tileOffset * static_cast<float>(TileCount()));
    brick->SetLocalRotation({});
    brick->SetLocalScale(1);
    Tween::Sequence(brick)
        .Then(Tween::Scale(brick, 1.2f, 0.1f).Ease(Ease::Linear))
        .Then(Tween::Scale(brick, 1, 0.1f).Ease(Ease::Linear));
    // A fresh brick ends the wait after a jump, so it can be laid at the next water contact.
    isDroppingTile = playerHas0Tile = false;

    other.SetActive(false);
    Invoke([lying = other.object] { lying->SetActive(true); }, kBrickReturnDelay);
    if (_animator->GetBool("isHoldingBricks")) return;
    _animator->SetBool("isHoldingBricks", true);
    _animator->SetBool("Jump", false);
}

void PlayerController_ShortcutRun::StartDropBricks() {
    // Must stand before the isDroppingTile test: that flag stays set after a jump and would
    // otherwise block the drowning.
    if (playerHas0Tile && TileCount() == 0) {
        Die();
        ToggleSprintVfx(false);
        playerHas0Tile = false;
        return;
    }
    // Holds back further steps until the brick delay is over or, after a jump, until earth or a
    // new brick clears the flag.
    if (isDroppingTile) return;
    isDroppingTile = true;
    // Set before the branch because Jump replaces it with the initial speed.
    playerForwardSpeed = increasedSpeedOnWater;
    ToggleSprintVfx(TileCount() > 0);
    TileCount() > 0 ? LayBrick() : Jump();
}

// Needs at least one carried brick, since ReturnTopTile takes the last one without a check. The
// brick on the water is a separate object from the drop pool.
void PlayerController_ShortcutRun::LayBrick() {
    const Ref<GameObject> laid = tilePoolManagerShortCutRun->GetDropTile();
    laid->transform->SetPose(tileDrop->Position(), tileDrop->Rotation());
    laid->SetActive(true);
    ReturnTopTile();
    PlaySound("DropBricks");
    // Tests for equality, so the warning sounds once as the stack shrinks from 8 to 7, not for
    // every brick below that.
    if (TileCount() == kLowOnBricks) PlaySound("Air");
    // With the default delay of 0.1 s, at most about ten bricks are laid a second.
    Invoke([this] { isDroppingTile = false; }, dropBricksDelayTime);
}

void PlayerController_ShortcutRun::ReturnTopTile() {
    tilePoolManagerShortCutRun->ReturnTileToPool(collectedTiles.back());
    collectedTiles.pop_back();
    if (collectedTiles.empty()) _animator->SetBool("isHoldingBricks", false);
}

void PlayerController_ShortcutRun::ReturnAllTiles() {
    while (TileCount() > 0) ReturnTopTile();
}

void PlayerController_ShortcutRun::Jump() {
    PlaySound("Jump");
    // Clears the current velocity, so the jump does not depend on how fast the runner was falling.
    _rb->Stop();
    _rb->AddImpulse(kUp * PlayerJumpForce);
    _animator->SetTrigger("Jump");
    playerForwardSpeed = playerCacheinitialForwardSpeed;
}

void PlayerController_ShortcutRun::PlayerOnEarth() {
    isDroppingTile = playerHas0Tile = false;
    // With the defaults, carrying even one brick slows the runner from 7 to 4.
    playerForwardSpeed = TileCount() > 0 ? slowSpeedWithTiles : fastSpeedOnEarth;
    if (!go) return;
    _animator->SetBool("isRunning", true);
    _animator->SetBool("Jump", false);
    _animator->SetBool("DropBricks", false);
}

void PlayerController_ShortcutRun::OnCollisionEnter(const Collision& contact) {
    // Tests the tag, while the callers of StartDropBricks test the layer, so water needs both.
    if (!contact.HasTag("Water")) return;
    _animator->speed = defaultAnimatorSpeed;
    _animator->SetBool("DropBricks", true);
    _animator->SetBool("isRunning", false);
}

void PlayerController_ShortcutRun::OnCollisionExit(const Collision& contact) {
    if (!contact.HasTag("Water")) return;
    _animator->speed = defaultAnimatorSpeed;
    _animator->SetBool("DropBricks", false);
    _animator->SetBool("isRunning", true);
    ToggleSprintVfx(false);
}

void PlayerController_ShortcutRun::Sink() {
    SetEnabled(false);
    // Without its collider the body is no longer held up by the water.
    Get<Collider>()->SetEnabled(false);
    _animator->SetTrigger("Die");
}

void PlayerController_ShortcutRun::Die() {
    Sink();
    Instantiate(BubbleEffectwhenDie, transform->Position());
    FollowWithCamera(nullptr);
    cameraGo->SetParent(nullptr);
    // Comes last, since the reset it can lead to attaches the camera again.
    reviveHandler->CheckReviveStatus();
}

void PlayerController_ShortcutRun::Halt() {
    go = false;
    _horizontalInput = 0;
    _rb->Stop();
}

void PlayerController_ShortcutRun::FollowWithCamera(Ref<Transform> body) {
    playerCamera->follow = body;
    playerCamera->lookAt = body ? cameraFocus : nullptr;
    if (body) playerCamera->Snap();
}

void PlayerController_ShortcutRun::LevelComplete() {
    ReturnAllTiles();
    cameraGo->SetParent(nullptr);
    EndingCamera->SetActive(true);
    Camera::Main()->Get<CameraBrain>()->blendSeconds = 0.7f;
    winConfetii->SetActive(true);
    playerCamera->SetActive(false);
    transform->SetEulerAngles(WithY(transform->EulerAngles(), 90));
    _animator->SetTrigger("LevelComplete");
    SetEnabled(false);
}

void PlayerController_ShortcutRun::LoadPlayerData() {
    const auto data = dataHandler->LoadData();
    if (!data) return;
    playerForwardSpeed = data->forwardSpeed;
    horizontalSpeed = data->horizontalSpeed;
    dropBricksDelayTime = data->dropBricksDelayTime;
}

void PlayerController_ShortcutRun::SavePlayerData() {
    // Stores the forward speed of this moment, which changes with the ground. The two wave values
    // are not given and are saved as 0.
    dataHandler->SaveData({playerForwardSpeed, horizontalSpeed, dropBricksDelayTime});
}

void PlayerController_ShortcutRun::PlaySound(const std::string& name) const {
    // Kids run the same code, so only a runner marked Player makes sounds.
    if (characterType == CharacterType::Player) MiniGame::SoundManager::InvokePlaySound(name);
}

COMPONENT(PlayerController_ShortcutRun, Component,
          FIELDS(characterType, fastSpeedOnEarth, slowSpeedWithTiles, increasedSpeedOnWater, playerForwardSpeed,
                 horizontalSpeed, playerRotationSpeed, PlayerJumpForce, playerCamera, cameraGo, cameraFocus,
                 maxCameraOffsetZ, minCameraOffsetZ, EndingCamera, winConfetii, sprintOnTilesVfx, BubbleEffectwhenDie,
                 tileHolder, tileDrop, tileOffset, dropBricksDelayTime, pickupLerpTime, jiggleAmount, jiggleSpeed,
                 cameraScript, reviveHandler));

void PlayerGo_ShortCutRun::MoveToPosition() {
    target->Get<PlayerController_ShortcutRun>()->go = true;
    target->Get<Animator>()->SetBool("Static", false);
}
COMPONENT(PlayerGo_ShortCutRun, Component, FIELDS(target), ACTIONS(MoveCameraPosition));

// Called by the animator's jump state.
class JumpStateMachineBehaviour : public Component {
public:
    // From here on, touching water with no bricks is fatal, unless earth or a new brick resets the
    // flag first.
    void OnLastChance() { Get<PlayerController_ShortcutRun>()->playerHas0Tile = true; }
    void OnStateExit() { Get<Animator>()->SetBool("Jump", false); }
};
COMPONENT(JumpStateMachineBehaviour, Component, ACTIONS(OnLastChance, OnStateExit));
