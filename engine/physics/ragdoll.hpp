#pragma once

#include "engine/animation/skeleton.hpp"
#include "engine/core/actions.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace engine {

class Ragdoll;

// Off has no bodies. Standing follows the animation and can be hit. Falling is limp, and gets up once it has come to
// rest. Sleep is limp and stays down.
ENUM(RagdollMode, Off, Standing, Falling, Sleep);

// On each of a ragdoll's stand-in bodies, whose object is named after its bone ("Root", "Head", ...) and has the layer
// of the ragdoll's object.
class RagdollBone : public Component {
public:
    Ref<Ragdoll> ragdoll;
    Ref<Transform> bone;  // the model's own: parent things to this
    Ref<Rigidbody> body;

private:
    void OnCollisionEnter(const Collision& collision) override;
};

// Gives the character skeleton below this object physical bones, which never touch each other or the colliders on this
// object and its parents.
class Ragdoll : public Component {
public:
    RagdollMode mode = RagdollMode::Standing;  // may be changed at any time
    float lieTime = 0.6f;                      // seconds at rest before getting up
    float longestFall = 4;                     // seconds, after which it counts as at rest even if it still rolls
    // Moved to where the body lies when it gets up. By default the object of the animator.
    Ref<Transform> base;

    Event<RagdollBone&, const Collision&> boneHit;
    Actions gotUp;

    // Adds `velocity` to one bone and a little of it to the rest, spread over `duration` seconds. Only a limp ragdoll
    // is moved.
    void AddImpact(RagdollBone& bone, Vec3 velocity, float duration = 0);
    void IgnoreCollision(Collider& other);
    // The stand-in that carries a bone: hands and feet go with their limbs. Empty until the first late update.
    Ref<RagdollBone> BoneOf(Bone bone) const;

private:
    struct Impact {
        Ref<Rigidbody> body;
        Vec3 eachStep;
        int stepsLeft;
    };

    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    void Build();
    void ReportGotUp();
    void Dismantle();
    void SetLimp(bool limp);
    void FollowAnimation();
    void PoseFromBodies();
    bool HasSettled();
    void GetUp();

    Ref<GameObject> dummy_;
    List<Ref<RagdollBone>> bones_;
    List<Ref<Collider>> ignored_;
    List<Impact> impacts_;
    bool limp_ = false;
    float limpTime_ = 0;
    float lyingTime_ = 0;
    float stillTime_ = 0;
};

}  // namespace engine
