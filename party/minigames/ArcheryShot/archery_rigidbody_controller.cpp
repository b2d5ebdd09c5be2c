#include "engine/game.hpp"
#include "services/helpers/utility.hpp"

// A ragdoll for a rig that has bodies and joints of its own: it lies for a while, eases into the first pose of a
// getting-up state, and plays that.
class ArcheryRigidbodyController : public Component {
public:
    MEMBER_ENUM(RagdollState, Idle, Ragdoll, StandingUp, ResettingBones);

    std::string _standUpStateName = "GetUp", _backwardStandupCLipName = "GetUpFront";
    float _timeToResetBones = 0.4f;
    float baseHitOffset = 0;  // metres that a hit moves it along -Z; the player goes the other way
    RagdollState CurrentState = RagdollState::Idle;

    void TriggerRagdoll(float backwardFore, Vec3 hitPoint, Vec3 direction) {
        SetLimp(true);
        const auto distance = [&](const auto& body) { return Length(body->transform->Position() - hitPoint); };
        const auto nearest = std::ranges::min_element(ragdollRigibodies, {}, distance);
        if (nearest != ragdollRigibodies.end()) (*nearest)->AddImpulseAt(direction * backwardFore, hitPoint);
        const float offset = _hipsBone->HasTag("Player") ? -baseHitOffset : baseHitOffset;
        Tween::PositionZ(transform, transform->Position().z - offset, 0.5f);
        StopAllRoutines();
        Run(LieAndStandUp());
    }

private:
    void OnStart() override {
        ragdollRigibodies = GetAllInChildren<Rigidbody>();
        _animator = GetInParent<Animator>();
        _hipsBone = _animator->GetBone(Bone::Root);
        Utility::ChangeTagOfChildern(object, transform->Parent()->object->layer);
        SetLimp(false);
    }

    void SetLimp(bool limp) {
        _animator->SetEnabled(!limp);
        for (const auto& body : ragdollRigibodies) body->kinematic = !limp;
    }

    Routine LieAndStandUp() {
        CurrentState = RagdollState::Ragdoll;
        co_yield Seconds(3);
        const bool IsBackwardLaying = _hipsBone->Up().y <= 0;
        CurrentState = RagdollState::ResettingBones;
        SetLimp(false);
        _animator->CrossFade(IsBackwardLaying ? _backwardStandupCLipName : _standUpStateName, _timeToResetBones);
        co_yield Seconds(_timeToResetBones);
        CurrentState = RagdollState::StandingUp;
    }

    List<Ref<Rigidbody>> ragdollRigibodies;
    Ref<Animator> _animator;
    Ref<Transform> _hipsBone;
};
COMPONENT(ArcheryRigidbodyController, Component,
          FIELDS(_standUpStateName, _backwardStandupCLipName, _timeToResetBones, baseHitOffset));
