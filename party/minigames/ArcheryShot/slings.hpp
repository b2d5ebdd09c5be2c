#pragma once

#include "party/minigames/ArcheryShot/plunger.hpp"
#include "party/minigames/ArcheryShot/turn_timer.hpp"

class ArcheryBotHandler;

// Works out a shot's arc, and shows how it and the previous one begin.
class ArcheryArcProjectile : public Component {
public:
    Ref<LineRenderer> CurrentProjectile, LastProjectile;
    List<Vec3> BezierPointList;

    void DrawCurrentProjectile(Vec3 startingpoint, Vec3 endPoint, float arcHeight);
    void DrawlastProjectile(Vec3 startingPoint);
    void SetLastPointList(float height);

private:
    std::optional<Vec3> LastProjectileEndPoint;
    float lastArcHeight = 0;
};

// A sling: aims along the lane and flies a plunger down the arc.
class ArcheryProjectileController : public Component {
public:
    Ref<TurnTimer> turnTimer;
    Ref<Transform> StartingPoint, EndPoint, GunProp;
    Ref<Transform> FallingPoint;  // the bot's: what the player's sling aims at
    Ref<engine::Animator> Animator;
    Ref<GameObject> HitCloudParticle;
    float BulletSpeed = 15;
    float multiplier = 1;  // metres that the end point moves at full aim
    Vec2 ClampRangeForEndPoint;
    Vec2 ArcHeight;  // at the two ends of that range
    Ref<::ArcheryArcProjectile> ArcheryArcProjectile;
    float Height = 0;
    Vec3 SlingPos{-0.128f, 0, -0.025f}, SlingRotation{-68.639f, 82, -5.835f}, SlingScale{1.5f};

    bool IsBulletShot = false;  // the turn's last shot has ended
    int Turns = 0;              // shots left
    Vec3 _initialEndPoint{}, EndTransform{};

    void EnableGun() { GunProp->SetActive(true); }
    void DisableGun() { GunProp->SetActive(false); }
    void OnSliderValueChanged(float value);  // -1 to 1
    void UpdateArc(Vec3 endTransformPoint);
    void FireBullet();
    // The fire animation's event.
    void Throw();
    void PlayHitParticle(Ref<Transform> target);

protected:
    void OnStart() override;
    void SetSlingToPlayerHand();
    void ResetAnimation();

private:
    bool CanHitTarget(const List<Vec3>& arc) const;
    void Fly(const List<Vec3>& arc);

    Ref<BulletHandler> bulletHandler;
};

// Hold, drag up or down, and let go.
class PlayerArcheryProjectile : public ArcheryProjectileController {
public:
    float Sensivity = 1;  // of the aiming pose
    Ref<GameObject> LineRenderer, OldProjectile;
    bool IsPlayerTurn = false;

    void ShowLastProjectile(bool isJoker);
    void DisableProjectileWithBulletActive();
    void EnableProjectileWithBulletActive();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void BeginDrag(Vec2 point);
    void Drag(Vec2 point);
    void Release();
    void SetStartingPoint();
    void ShowLastProjectileCallBack();

    static constexpr float TotalTime = 0.3f;  // of holding, before aiming begins
    Vec2 initialTouchPosition{};
    float clampValue = 0, startTime = 0;
    bool isFireActive = true, isTimerActive = false, activeControls = false, isDragging = false;
};

class AiArcheryProjectile : public ArcheryProjectileController {
public:
    Ref<::ArcheryBotHandler> ArcheryBotHandler;
    bool IsTesting = false;  // always aims at the player

    void AiShoot();

private:
    void OnStart() override;
    Routine TakeTurn();
    Routine SweepAim();
};
