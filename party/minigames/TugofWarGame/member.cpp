/*
 * Poses the members through a match: hands on the rope, a dive into the water or a fall flat on
 * the platform, and a return after a revive. Both falls clear alive, which stops the hands from
 * reaching, but only the dive marks a member as fallen off. On a revive the stored place is
 * restored and ResetModel ends what was still moving, while a separate handler switches the
 * animator on again.
 */
#include "party/minigames/TugofWarGame/member.hpp"

#include "party/characters/model_info.hpp"
#include "party/minigames/TugofWarGame/events.hpp"

using MiniGame::GameManager;
using MiniGame::SoundManager;

namespace {

constexpr Vec3 kDiveRotation{150, 0, 0}, kLyingRotation{0, -90, -90};
constexpr float kLyingHeight = 0.4f;
constexpr float kSecondsToWater = 0.55f;

struct Grip {
    Vec3 rightShoulderPos, leftShoulderPos;
};
constexpr Grip kChildGrip{{0.47f, 1.088f, 0}, {0.375f, 0.975f, 0.35f}};
constexpr Grip kGorwenGrip{{0.332f, 0.836f, -0.076f}, {0.303f, 0.763f, 0.34f}};
constexpr Grip kParvoGrip{{0.365f, 1.048f, 0}, {0.352f, 0.962f, 0.34f}};
constexpr Grip kAdultGrip{{0.352f, 0.952f, -0.076f}, {0.28f, 0.86f, 0.34f}};

}  // namespace

void TugOfWarModel::OnStart() {
    animator = Get<Animator>();
    TakeSide();
    // FallOnThePlatform leaves the animator off, so a revive has to switch it on.
    GameManager::onRevivedExit.Add(this, &TugOfWarModel::EnableAnimator);
}

// The opponents hold the rope on their left, so that both teams face the camera.
void TugOfWarModel::TakeSide() {
    animator->SetBool("LeftHanded", transform->Parent()->HasTag("Bot"));
    hold->SetRotation({});
}

void TugOfWarModel::FallFromThePlatform() {
    PlayAnim(AnimatorParameters::Fall);
    alive = false;
    fallenOff_ = true;
    // A member dragged in after lying down has its animator switched off, and it must run again
    // for the dive.
    EnableAnimator();
    fallSequence.Kill();
    // Ends the tweens of FallOnThePlatform as well, which would otherwise compete with the dive
    // for the same rotation and height.
    Tween::Kill(transform);
    SoundManager::InvokePlaySound("Fall Whoosh");
    fell();
    // Turn and drop share one second. With InQuad the drop has covered 0.55 * 0.55, about 0.3 of
    // its way, when the splash comes: from height 0 to -5 that is about -1.5. Only the figure is
    // hidden at the end, so the object is still there for a revive.
    fallSequence = Tween::Sequence(this)
                       .Then(Tween::LocalRotation(transform, kDiveRotation, 1))
                       .With(Tween::LocalPositionY(transform, fallYPos, 1).Ease(Ease::InQuad))
                       .At(kSecondsToWater, Tween::After(this, 0, &TugOfWarModel::Splash))
                       .OnComplete(this, [this] { ShowFigure(false); });
}

void TugOfWarModel::Splash() {
    // The dive carries the head a step ahead of the feet.
    const Vec3 head = transform->Position() + transform->Parent()->Forward() * 0.8f;
    // Takes the water's height, not the member's, so the splash lies on the surface however deep
    // the body is.
    Particles::Spawn("TugofWarGame/Splash", {head.x, waterLevel, head.z});
    SoundManager::InvokePlaySound("Splash");
}

void TugOfWarModel::FallOnThePlatform() {
    PlayAnim(AnimatorParameters::PulledHard);
    alive = false;
    SoundManager::InvokePlaySound("Fall Whoosh");
    Tween::LocalRotation(transform, kLyingRotation, 0.5f);
    // Switched off only once the member is down, so the animation runs during the half second of
    // the fall and then holds its pose.
    Tween::LocalPositionY(transform, kLyingHeight, 0.5f).OnComplete(this, [this] { animator->SetEnabled(false); });
}

void TugOfWarModel::Celebrate() {
    PlayAnim(AnimatorParameters::Win);
    Tween::Face(transform, transform->Position() + kRight, 0.4f);
}

void TugOfWarModel::ResetModel() {
    // A dive left running would go on moving the member and hide its figure again at the end.
    fallSequence.Kill();
    Tween::Kill(transform);
    alive = true;
    fallenOff_ = false;
    ShowFigure(true);
    animator->Rebind();
    // Comes after Rebind, because the side has to be set on the freshly bound animator.
    TakeSide();
}

COMPONENT(TugOfWarModel, Component, FIELDS(alive, fallYPos, waterLevel, hold, fell));

void TugOfWarAnimatorIK::OnStart() {
    animator = Get<Animator>();
    member_ = Get<TugOfWarModel>();
    SetIkPosition();
    TugOfWarGameEvent::OnPass.Add(this, &TugOfWarAnimatorIK::DisableIk);
}

void TugOfWarAnimatorIK::SetIkPosition() {
    Grip grip = kChildGrip;
    // Names are looked up for adults only. Gorwen is tested before Parvo, and an adult with
    // neither name takes the common grip.
    if (GetInChildren<ModelInfo>()->isAdult)
        grip = IsTargertCharacter("Gorwen") ? kGorwenGrip : IsTargertCharacter("Parvo") ? kParvoGrip : kAdultGrip;
    rightShoulderObj->SetLocalPosition(grip.rightShoulderPos);
    leftShoulderObj->SetLocalPosition(grip.leftShoulderPos);
}

void TugOfWarAnimatorIK::OnLateUpdate() {
    if (!member_ || !member_->alive) return;
    animator->Reach(Bone::HandR, rightShoulderObj, rightShoulderPositionWeight, rightShoulderRotationWeight);
    animator->Reach(Bone::HandL, leftShoulderObj, rightShoulderPositionWeight, rightShoulderRotationWeight);
}

COMPONENT(TugOfWarAnimatorIK, Component,
          FIELDS(rightShoulderPositionWeight, rightShoulderRotationWeight, rightShoulderObj, leftShoulderObj));

// Puts a member back in its place after a revive.
class TugOfWarRevive : public Component {
    void OnStart() override {
        // Local values, so the member returns to its place within the group even if the group has
        // moved.
        initialPosition = transform->LocalPosition();
        initialRotation = transform->LocalRotation();
        GameManager::onRevivedExit.Add(this, &TugOfWarRevive::Revive);
    }

    void Revive() {
        GameManager::changeGameState(MiniGameState::Gameplay);
        OnRevive();
    }

    void OnRevive() {
        transform->SetLocalPosition(initialPosition);
        transform->SetLocalRotation(initialRotation);
        Get<TugOfWarModel>()->ResetModel();
    }

    Vec3 initialPosition;
    Quat initialRotation;
};
COMPONENT(TugOfWarRevive, Component);

// Called by the animator as a member begins and ends a struggle.
class TugOfWarAnimatorStruggleSound : public Component {
public:
    void BeginStruggle() { SoundManager::InvokePlaySound("RopeStretch"); }
    void EndStruggle() { SoundManager::InvokeStopSound("RopeStretch"); }
};
COMPONENT(TugOfWarAnimatorStruggleSound, Component, ACTIONS(BeginStruggle, EndStruggle));
