#include "career/content/motion_props.hpp"

#include "services/sound/career_sound_manager.hpp"
#include "services/tweens/object_tweens.hpp"

// Props that move by themselves: a vehicle that drives ahead and waits at its stop points, rats that roam, a saw that
// cuts back and forth, things that hop, fly to a place or fall out of their parents, and a few toys.

namespace {

void Leave(Transform& piece, Ref<Transform> newParent = nullptr) { piece.SetParent(newParent); }

}  // namespace

// ---- Vehicles, rats and the saw ----

// Drives along its own forward axis, and waits a while at each stop point it meets: the point goes, so it stops the
// vehicle only once.
class ObjectMovementStraight : public Component {
public:
    float movementSpeed = 5;
    Ref<AudioClip> movementSound;
    bool canMove = false;
    float waitBeforeMovement = 1;
    float interWait = 1;
    List<Ref<RotateTween>> tyres;
    Ref<AudioSource> audioSou;

private:
    void OnStart() override {
        audioSou = Get<AudioSource>();
        if (audioSou && movementSound) {
            audioSou->clip = movementSound;
            audioSou->Play();
        }
        Run(Drive(waitBeforeMovement));
    }
    Routine Drive(float wait) {
        co_yield Seconds(wait);
        SpinTyres(true);
        canMove = true;
    }
    void OnUpdate() override {
        if (canMove) transform->Translate(transform->Forward() * (movementSpeed * Time::Delta()));
    }
    void OnTriggerEnter(Collider& other) override {
        if (other.object->name != "StopPoint") return;
        other.object->SetActive(false);
        canMove = false;
        SpinTyres(false);
        Run(Drive(interWait));
    }
    void SpinTyres(bool spinning) {
        for (const auto& tyre : tyres)
            if (tyre && tyre->IsEnabled() != spinning) tyre->SetEnabled(spinning);
    }
};
COMPONENT(ObjectMovementStraight, Component,
          FIELDS(movementSpeed, movementSound, canMove, waitBeforeMovement, interWait, tyres, audioSou));

// The places that all the rats of a level run between.
class RatManager : public Component {
public:
    List<Ref<GameObject>> pointsForMovement;
};
COMPONENT(RatManager, Component, FIELDS(pointsForMovement));

// Every 3 s the rat turns to a point drawn afresh and runs at it, from wherever the last run left it.
class RatsMovement : public Component {
public:
    Ref<RatManager> ratManager;

private:
    void OnStart() override { Run(Roam()); }
    Routine Roam() {
        while (true) {
            Glide::Stop(object);
            if (ratManager && !ratManager->pointsForMovement.empty())
                if (const auto point = Random::Pick(ratManager->pointsForMovement)) RunTo(point->transform->Position());
            co_yield Seconds(3);
            if (!object->IsActive()) co_return;
        }
    }
    void RunTo(Vec3 place) {
        transform->LookAt(place);
        transform->SetEulerAngles({0, transform->EulerAngles().y, 0});
        Glide::MoveTo(object, {.position = place,
                               .time = float(Random::Range(4, 6)),
                               .easetype = Ease::Linear,
                               .islocal = false,
                               .ignoretimescale = true});
    }
};
COMPONENT(RatsMovement, Component, FIELDS(ratManager));

// Cuts towards `to` and back for as long as it is shown, which is `duration` from each enable.
class SawImplementation : public Component {
public:
    Vec3 from, to;
    float duration = 1;
    float delay = 0;
    LoopType Looptype = LoopType::Loop;
    Ease easing = Ease::InQuad;
    Vec3 OldPosition;

    void StartCutting() {
        Glide::MoveTo(object, {.position = to,
                               .time = duration,
                               .delay = delay,
                               .easetype = easing,
                               .looptype = Looptype,
                               .islocal = true,
                               .oncomplete = {this, &SawImplementation::BackToOrignalRotation}});
    }
    void BackToOrignalRotation() {
        Glide::MoveTo(object, {.position = OldPosition,
                               .time = duration,
                               .easetype = Ease::Linear,
                               .looptype = LoopType::PingPong,
                               .islocal = true,
                               .oncomplete = {this, &SawImplementation::StartCutting}});
    }
    void DisableObject() { object->SetActive(false); }

private:
    void OnStart() override { OldPosition = transform->LocalPosition(); }
    void OnEnable() override {
        StartCutting();
        Invoke(&SawImplementation::DisableObject, duration);
    }
};
COMPONENT(SawImplementation, Component, FIELDS(from, to, duration, delay, Looptype, easing, OldPosition),
          ACTIONS(StartCutting, BackToOrignalRotation, DisableObject));

// ---- Moves to a place ----

// Hops by an offset from where it is whenever it is shown.
class MovePosition : public Component {
public:
    bool nullifyParent = false;
    Vec3 positionOffset{0, 0.1f, 0};
    float moveTime = 1;
    Ease easeType = Ease::OutBounce;
    bool destroyAfterTime = false;
    float destroyTime = 1;

    void Destroy() { engine::Destroy(this); }

private:
    void OnEnable() override {
        if (nullifyParent) Leave(*transform);
        Glide::MoveTo(object,
                      {.position = transform->Position() + positionOffset, .time = moveTime, .easetype = easeType});
        if (destroyAfterTime) Invoke(&MovePosition::Destroy, destroyTime);
    }
};
COMPONENT(MovePosition, Component,
          FIELDS(nullifyParent, positionOffset, moveTime, easeType, destroyAfterTime, destroyTime), ACTIONS(Destroy));

// Flies to where its target is once its delay is over.
class MoveToObject : public Component {
public:
    bool nullifyParent = false;
    Ref<GameObject> targetObject;
    float delay = 0;
    float moveTime = 1;
    Ease easeType = Ease::OutBounce;
    bool destroyAfterTime = false;
    float destroyTime = 1;

    void MoveObject() {
        if (targetObject)
            Glide::MoveTo(object,
                          {.position = targetObject->transform->Position(), .time = moveTime, .easetype = easeType});
    }
    void Destroy() { engine::Destroy(this); }

private:
    void OnEnable() override {
        if (nullifyParent) Leave(*transform);
        if (targetObject) Invoke(&MoveToObject::MoveObject, delay);
        if (destroyAfterTime) Invoke(&MoveToObject::Destroy, destroyTime);
    }
};
COMPONENT(MoveToObject, Component,
          FIELDS(nullifyParent, targetObject, delay, moveTime, easeType, destroyAfterTime, destroyTime),
          ACTIONS(MoveObject, Destroy));

Routine AnimationOfObject::TurnAndBack() {
    co_yield Seconds(0.01f);
    if (ObjectToAnimate) Glide::RotateTo(ObjectToAnimate, {.rotation = AnimationAngle, .time = 0.2f, .islocal = true});
    co_yield Seconds(holdTime);
    if (ObjectToAnimate) Glide::RotateTo(ObjectToAnimate, {.rotation = PreviousAngle, .time = 0.5f, .islocal = true});
}
COMPONENT(AnimationOfObject, Component, FIELDS(ObjectToAnimate, AnimationAngle, PreviousAngle, holdTime));

// ---- Things that fall out of their places ----

// The load of a sprung trap: it leaves the trap, is flung towards its mark and falls.
class AddForceOnMouseTrap : public Component {
public:
    Ref<GameObject> ForceDirection;
    float DelayToThrow = 0;
    ForceMode fmode = ForceMode::Force;

private:
    void OnEnable() override { Invoke(&AddForceOnMouseTrap::Throw, DelayToThrow); }
    void Throw() {
        Leave(*transform);
        const auto body = Get<Rigidbody>();
        if (!body) return;
        if (ForceDirection) {
            const Vec3 way = ForceDirection->transform->Position() - transform->Position();
            if (Length(way) >= 1e-5f) body->AddForce(Normalized(way) * 220.0f, fmode);
        }
        body->useGravity = true;
    }
};
COMPONENT(AddForceOnMouseTrap, Component, FIELDS(ForceDirection, DelayToThrow, fmode));

// A piece of debris: it takes the place of what broke and, when asked, is gone a while later.
class PerishMeshBehaviour : public Component {
public:
    bool setUnParent = true;
    Ref<Transform> parent;
    bool getParentPosition = true;
    bool getParentRotation = false;
    bool disableAfterSometime = false;
    float disableTime = 1;

    void DisableObject() { object->SetActive(false); }

protected:
    virtual void PerishMeshBehaviourOnStart() {
        if (setUnParent) Leave(*transform);
        if (parent) {
            if (getParentPosition) transform->SetPosition(parent->Position());
            if (getParentRotation) transform->SetRotation(parent->Rotation());
        }
        if (disableAfterSometime) Invoke(&PerishMeshBehaviour::DisableObject, disableTime);
    }

private:
    void OnStart() override { PerishMeshBehaviourOnStart(); }
};
COMPONENT(PerishMeshBehaviour, Component,
          FIELDS(setUnParent, parent, getParentPosition, getParentRotation, disableAfterSometime, disableTime),
          ACTIONS(DisableObject));

// Lets the cat out of its carrier a second after the level starts, where it stands.
class CatRepositioning : public Component {
public:
    bool ShouldUnParentObject = false;
    Ref<Transform> ObjectToUnParent;
    int CatIndex = 0;

    void UnparentObject() {
        if (ObjectToUnParent) Leave(*ObjectToUnParent);
    }

private:
    void OnStart() override {
        if (ShouldUnParentObject) Invoke(&CatRepositioning::UnparentObject, 1);
    }
};
COMPONENT(CatRepositioning, Component, FIELDS(ShouldUnParentObject, ObjectToUnParent, CatIndex),
          ACTIONS(UnparentObject));

// Moves up one level, under its grandparent, where it stands.
class SingleUnparent : public Component {
    void OnStart() override {
        if (const auto parent = transform->Parent()) Leave(*transform, parent->Parent());
    }
};
COMPONENT(SingleUnparent, Component);

// Turns the suitcase over when it is shown the right way up, so that it lies on its lid.
class SuitcaseRotation : public Component {
public:
    Ref<Transform> lowerMesh, upperMesh, suitcase;

private:
    void OnEnable() override {
        if (!lowerMesh || !upperMesh || !suitcase) return;
        if (lowerMesh->Position().y >= upperMesh->Position().y) return;
        suitcase->SetEulerAngles(suitcase->LocalEulerAngles() + Vec3(0, 0, 180));
    }
};
COMPONENT(SuitcaseRotation, Component, FIELDS(lowerMesh, upperMesh, suitcase));

// ---- Toys and blows ----

// A spinning top whose pieces stand out along their own up directions as it turns.
class TopFoldout : public Component {
public:
    float RotationSpeed = 0;
    float PieceOffset = 0;

private:
    void OnStart() override {
        pieces = {transform};
        for (const auto& piece : object->GetAllInChildren<Transform>(Inactive::Include))
            if (piece != transform) pieces.push_back(piece);
    }
    void OnUpdate() override {
        for (std::size_t i = 1; i < pieces.size(); ++i)
            if (const auto& piece = pieces[i])
                piece->SetLocalPosition(transform->InverseTransformDirection(piece->Up()) * PieceOffset);
        transform->Rotate({0, RotationSpeed * Time::Delta(), 0});
    }

    List<Ref<Transform>> pieces;
};
COMPONENT(TopFoldout, Component, FIELDS(RotationSpeed, PieceOffset));

// The hammer's blow, at the frame of its animation that lands: the view shakes and the blow is heard.
class HammerStrikingOnPool : public Component {
public:
    Ref<GameObject> cameraToShake;
    Ref<AudioClip> audioToPlay;

    void ShakeCamera() {
        if (cameraToShake) Glide::ShakePosition(cameraToShake, {.amount = Vec3(0.2f), .time = 0.2f});
        if (SoundManager::instance) SoundManager::instance->PlaySingle(audioToPlay, 1);
    }
};
COMPONENT(HammerStrikingOnPool, Component, FIELDS(cameraToShake, audioToPlay), ACTIONS(ShakeCamera));

// A place and a turn, kept together.
struct TransformPacket {
    Vec3 position;
    Quat rotation;
    TransformPacket(Vec3 position, Quat rotation) : position(position), rotation(rotation) {}
};
