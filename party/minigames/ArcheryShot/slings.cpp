/*
 * Aims and shoots for both sides. An aim from -1 to 1 moves the end point along z, which gives the
 * arc its height and its points; FireBullet later flies a plunger along those stored points, so an
 * arc must be drawn before a throw. The player aims by touch and the bot by a routine, but both
 * finish by setting the "Fire" trigger, and the animation's event calls Throw. The plunger then
 * decides how the flight ends.
 */
#include "party/minigames/ArcheryShot/slings.hpp"

#include "party/minigames/ArcheryShot/archery_camera_manager.hpp"
#include "party/minigames/ArcheryShot/archery_game_manager.hpp"
#include "party/minigames/ArcheryShot/archery_ui_manager.hpp"
#include "party/minigames/ArcheryShot/duellists.hpp"

using Duel = ArcheryGameManager;
using Cameras = ArcheryCameraManager;
using MiniGame::SoundManager;

namespace {

// CanHitTarget reads the point at this index, so a curve must hold at least 31 points.
constexpr int kSegments = 30;
constexpr int kShownPoints = 8;
constexpr float kFullAim = 6;

// Takes the arc by value: cutting it to 8 points leaves the caller's full list intact for the
// flight.
void ShowBeginning(LineRenderer& line, List<Vec3> arc) {
    arc.resize(kShownPoints);
    line.points = std::move(arc);
}

}  // namespace

void ArcheryArcProjectile::DrawCurrentProjectile(Vec3 startingpoint, Vec3 endPoint, float arcHeight) {
    BezierPointList = Utility::CalculateCubicBezierCurveFront(startingpoint, endPoint, kSegments, arcHeight);
    if (CurrentProjectile) ShowBeginning(*CurrentProjectile, BezierPointList);
}

// Draws nothing until a first shot has been stored. Only the end and height are kept, so the old
// arc is rebuilt from wherever the hand is now.
void ArcheryArcProjectile::DrawlastProjectile(Vec3 startingPoint) {
    if (!LastProjectileEndPoint) return;
    ShowBeginning(*LastProjectile, Utility::CalculateCubicBezierCurveFront(startingPoint, *LastProjectileEndPoint,
                                                                           kSegments, lastArcHeight));
}

// Needs an arc already drawn, because it reads the last point of the list.
void ArcheryArcProjectile::SetLastPointList(float height) {
    LastProjectileEndPoint = BezierPointList.back();
    lastArcHeight = height;
}

// EndPoint must be set by now: its position becomes the zero from which later aims are measured.
void ArcheryProjectileController::OnStart() {
    SetSlingToPlayerHand();
    _initialEndPoint = EndTransform = EndPoint->Position();
}

void ArcheryProjectileController::SetSlingToPlayerHand() {
    GunProp->SetParent(Animator->GetBone(Bone::HandR));
    GunProp->SetLocalPosition(SlingPos);
    GunProp->SetLocalEulerAngles(SlingRotation);
    GunProp->SetLocalScale(SlingScale);
}

// Each call starts again from the initial end point, so values don't add up. With a start z of 10,
// a multiplier of 4 and a range of 7 to 12, a value of 0.25 gives 11, while 1 gives 14, cut to 12,
// and so the height for that end of the range.
void ArcheryProjectileController::OnSliderValueChanged(float value) {
    EndTransform = _initialEndPoint;
    EndTransform.z = Clamp(EndTransform.z + multiplier * value, ClampRangeForEndPoint.x, ClampRangeForEndPoint.y);
    EndPoint->SetPosition(EndTransform);
    Height = Utility::Remap(EndTransform.z, ClampRangeForEndPoint, ArcHeight);
    UpdateArc(EndTransform);
}

void ArcheryProjectileController::UpdateArc(Vec3 endTransformPoint) {
    ArcheryArcProjectile->DrawCurrentProjectile(StartingPoint->Position(), endTransformPoint, Height);
}

void ArcheryProjectileController::Throw() {
    FireBullet();
    Invoke(&ArcheryProjectileController::ResetAnimation, 0.5f);
}

void ArcheryProjectileController::ResetAnimation() {
    Animator->SetBool("ReadyToThrow", false);
    DisableGun();
}

// Refuses while the duel is over or this sling's last plunger is still flying. The shot is
// deducted here because the end of the flight reads Turns to see whether any are left.
void ArcheryProjectileController::FireBullet() {
    if (Duel::IsDuelOver() || (bulletHandler && bulletHandler->isActive)) return;
    --Turns;
    const List<Vec3>& arc = ArcheryArcProjectile->BezierPointList;
    bulletHandler = ArcheryObjectsPooler::GetBullet(object);
    // Placed on the first point and turned towards the second before Launch makes it visible.
    bulletHandler->transform->SetPose(arc[0], LookRotation(arc[1] - arc[0]));
    bulletHandler->Launch(*this);
    SoundManager::InvokePlaySound("PlungerThrow");
    if (HasTag("Player"))
        Invoke([] { Cameras::PlayerBulletCam(); }, 0.01f);
    else
        Cameras::AiBulletCam();
    DisableGun();
    Fly(arc);
}

// A forecast for the camera, not the hit itself. It checks spheres of radius 1 around points 16 to
// 30, the falling half of the arc, and skips the thrower's own object.
bool ArcheryProjectileController::CanHitTarget(const List<Vec3>& arc) const {
    for (int i = kSegments / 2 + 1; i <= kSegments; ++i) {
        for (const auto& near : Physics::OverlapSphere(arc[i], 1))
            if ((near->HasTag("Player") || near->HasTag("Bot")) && near->object != object) return true;
    }
    return false;
}

void ArcheryProjectileController::Fly(const List<Vec3>& arc) {
    const bool isPlayer = HasTag("Player");
    // The forecast is made once, at launch. If it finds someone, the camera cuts to the target at
    // point 20 of 30 for the player's shot and at point 25 for the bot's.
    const auto watchTarget = [isPlayer, onTarget = CanHitTarget(arc)](int waypoint) {
        if (onTarget && waypoint == (isPlayer ? 20 : 25)) (isPlayer ? Cameras::AiCam : Cameras::PlayerHitCam)();
    };
    Tween::Path(bulletHandler->transform, arc, BulletSpeed, {.face = true, .onWaypoint = {this, watchTarget}})
        .SpeedBased()
        .RealTime()
        .OnComplete(this, [this] {
            // Runs only when the plunger reaches the end of the arc, as any earlier ending kills
            // this tween. The aim goes back to the middle for the next shot.
            Archery_UiManager::ResetSlider();
            OnSliderValueChanged(0);
            bulletHandler->Miss(false);
        });
}

void ArcheryProjectileController::PlayHitParticle(Ref<Transform> target) {
    Instantiate(HitCloudParticle, target);
    SoundManager::InvokePlaySound("PlayerHit");
}

void PlayerArcheryProjectile::OnStart() {
    ArcheryProjectileController::OnStart();
    IsPlayerTurn = true;
    SetStartingPoint();
}

// Attached to the sling, the start of the arc follows the hand while aiming. Release detaches it,
// so every new drag has to attach it again.
void PlayerArcheryProjectile::SetStartingPoint() {
    StartingPoint->SetParent(GunProp);
    StartingPoint->SetLocalPosition({0, 0, -0.23f});
}

// A touch must be held for 0.3 s before it aims: until then the timer keeps Drag from running.
// Lifting after 0.2 s therefore ends in Release with no drag recorded, and nothing is fired.
void PlayerArcheryProjectile::OnUpdate() {
    if (Utility::IsPointerOverUIObject()) return;
    if (isTimerActive && Time::Now() - startTime >= TotalTime) {
        isTimerActive = false;
        if (IsPlayerTurn) EnableProjectileWithBulletActive();
    }
    if (Input::Touches().empty() || !IsPlayerTurn) return;
    const Touch& touch = Input::Touches()[0];
    if (touch.phase == TouchPhase::Began)
        BeginDrag(touch.position);
    else if (activeControls && touch.IsLifted())
        Release();
    else if (activeControls && !isTimerActive)
        Drag(touch.position);
}

void PlayerArcheryProjectile::OnLateUpdate() {
    if (!activeControls) return;
    // Maps -6 to 6 onto 0 to 1, so a clampValue of 3 gives a pose of 0.75.
    Animator->SetFloat("Aim", Utility::Remap(clampValue, {-kFullAim, kFullAim}, {0, 1}));
    // The two arcs can only be compared from the same hand.
    ArcheryArcProjectile->DrawlastProjectile(StartingPoint->Position());
}

void PlayerArcheryProjectile::BeginDrag(Vec2 point) {
    activeControls = isTimerActive = true;
    isDragging = false;
    startTime = Time::Now();
    initialTouchPosition = point;
    Animator->SetBool("ReadyToThrow", true);
    EnableGun();
    SetStartingPoint();
    SoundManager::InvokePlaySound("RopeStretch");
}

// Half the screen's height is full aim. On a screen 1000 high, dragging up 250 gives 0.5: the
// slider shows 50 and, at a Sensivity of 1, clampValue becomes 3. A finger that hasn't moved aims
// at 0 but doesn't count as a drag.
void PlayerArcheryProjectile::Drag(Vec2 point) {
    const bool moved = point != initialTouchPosition;
    if (moved && !isFireActive) return;
    const float projectileValue = Clamp((point.y - initialTouchPosition.y) / (Screen::Height() / 2.0f), -1.0f, 1.0f);
    isDragging |= moved;
    clampValue = projectileValue * kFullAim * Sensivity;
    Archery_UiManager::UpdateSlider(std::trunc(projectileValue * 100));
    OnSliderValueChanged(projectileValue);
}

// A hold without a drag, or one while firing is disabled, only lowers the sling.
void PlayerArcheryProjectile::Release() {
    activeControls = isTimerActive = false;
    LineRenderer->SetActive(false);
    if (!isFireActive || !std::exchange(isDragging, false)) return ResetAnimation();
    StartingPoint->SetParent(transform);
    // Stored before the throw, because the end of the flight may re-aim at 0 and overwrite the
    // arc. PlayerTurn(false) then also stops the player's clock, while the plunger itself waits
    // for the animation's event.
    ArcheryArcProjectile->SetLastPointList(Height);
    Duel::PlayerTurn(false);
    OldProjectile->SetActive(false);
    Animator->SetTrigger("Fire");
}

void PlayerArcheryProjectile::ShowLastProjectile(bool isJoker) {
    if (isJoker)
        Invoke(&PlayerArcheryProjectile::ShowLastProjectileCallBack, 0.8f);
    else
        ShowLastProjectileCallBack();
}

void PlayerArcheryProjectile::ShowLastProjectileCallBack() {
    OldProjectile->SetActive(true);
    ArcheryArcProjectile->DrawlastProjectile(StartingPoint->Position());
}

// Firing stays off until a later touch in the player's turn has been held long enough for OnUpdate
// to enable it again.
void PlayerArcheryProjectile::DisableProjectileWithBulletActive() {
    isFireActive = false;
    OldProjectile->SetActive(false);
    LineRenderer->SetActive(false);
}

void PlayerArcheryProjectile::EnableProjectileWithBulletActive() {
    isFireActive = true;
    LineRenderer->SetActive(true);
}

void AiArcheryProjectile::OnStart() {
    // Has to come before the base OnStart, which reads EndPoint.
    EndPoint = Duel::GetBotEndpoint();
    FallingPoint->SetParent(transform->Parent());  // or it would tumble with the bot
    ArcheryProjectileController::OnStart();
}

void AiArcheryProjectile::AiShoot() {
    if (!Duel::IsDuelOver()) Run(TakeTurn());
}

Routine AiArcheryProjectile::TakeTurn() {
    turnTimer->StartTurn(nullptr);
    EnableGun();
    Animator->SetBool("ReadyToThrow", true);
    SoundManager::InvokePlaySound("RopeStretch");
    const float randomIndex = Random::Range(-0.99f, 1.0f);
    co_yield SweepAim();
    // The draw includes the limit, so a TaskProbability of 50 succeeds for 0 to 50, which is 51
    // draws in 100. The end point is then set 2 units before the player's position along z, and
    // the arc keeps the Height of the last slider aim.
    if (Random::Range(0, 100) <= ArcheryBotHandler->TaskProbability || IsTesting) {
        EndTransform = Duel::GetPlayerTransform()->Position() - kForward * 2.0f;
        UpdateArc(EndTransform);
    } else {
        OnSliderValueChanged(randomIndex);
    }
    co_yield Seconds(0.2f);
    Animator->SetTrigger("Fire");
    turnTimer->StopTimer();
}

// Moves only the pose; the arc is chosen after the sweep has finished.
Routine AiArcheryProjectile::SweepAim() {
    Animator->SetFloat("Aim", 0.5f);
    co_yield Seconds(0.1f);
    co_yield Tween::Value(this, 0.5f, 1.0f, 0.75f, [this](float aimIndex) {
        Animator->SetFloat("Aim", aimIndex);
    }).Done();
}

COMPONENT(ArcheryArcProjectile, Component, FIELDS(CurrentProjectile, LastProjectile));
COMPONENT(ArcheryProjectileController, Component,
          FIELDS(turnTimer, StartingPoint, EndPoint, GunProp, FallingPoint, Animator, HitCloudParticle, BulletSpeed,
                 multiplier, ClampRangeForEndPoint, ArcHeight, ArcheryArcProjectile, Height, SlingPos, SlingRotation,
                 SlingScale),
          ACTIONS(Throw));
COMPONENT(PlayerArcheryProjectile, ArcheryProjectileController, FIELDS(Sensivity, LineRenderer, OldProjectile));
COMPONENT(AiArcheryProjectile, ArcheryProjectileController, FIELDS(ArcheryBotHandler, IsTesting));
