#include "engine/physics/ragdoll.hpp"

#include "engine/animation/animator.hpp"
#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/body.hpp"
#include "engine/physics/joint.hpp"

namespace engine {
namespace {

// A bone that gets a body: a capsule along the bone's Y axis, and a joint to the limb it hangs from.
struct Limb {
    Bone bone;
    Bone parent;
    // Shape::Capsule makes a sphere of a height under twice the radius, so a height of 0 stands
    // for a ball.
    float mass, radius, height, centre;
    Vec2 range;  // a hinge's limits, or a ball joint's swing and twist
    bool hinged = false;
};

// Parents come before their children, because Build joins each limb to one already made: ForearmL
// at index 4 hangs from ArmL at 3. The root must stay first, since bones_[0] is taken for the
// hips.
const std::array<Limb, 11> kLimbs{{
    {Bone::Root, Bone::Root, 10, 0.22f, 0, 0.04f},
    {Bone::Chest, Bone::Root, 10, 0.23f, 0, 0.06f, {20, 15}},
    {Bone::Head, Bone::Chest, 8, 0.35f, 0, 0.34f, {25, 30}},
    {Bone::ArmL, Bone::Chest, 2.5f, 0.08f, 0.28f, -0.11f, {110, 40}},
    {Bone::ForearmL, Bone::ArmL, 2.5f, 0.09f, 0.36f, -0.15f, {-120, 0}, true},
    {Bone::ArmR, Bone::Chest, 2.5f, 0.08f, 0.28f, -0.11f, {110, 40}},
    {Bone::ForearmR, Bone::ArmR, 2.5f, 0.09f, 0.36f, -0.15f, {-120, 0}, true},
    {Bone::ThighL, Bone::Root, 4, 0.1f, 0.3f, -0.12f, {60, 20}},
    {Bone::ShinL, Bone::ThighL, 4, 0.11f, 0.36f, -0.14f, {0, 110}, true},
    {Bone::ThighR, Bone::Root, 4, 0.1f, 0.3f, -0.12f, {60, 20}},
    {Bone::ShinR, Bone::ThighR, 4, 0.11f, 0.36f, -0.14f, {0, 110}, true},
}};

// An impact of 4 m/s on the head gives every other limb 1 m/s.
constexpr float kSharedImpact = 0.25f;
constexpr float kRestSpeed = 0.35f;
constexpr float kGetUpFade = 0.25f;

// Climbs the skeleton until it meets a bone in the table, so a bone without a body yields the limb
// that carries it. Every chain of parents must reach a listed bone, or the climb would not end.
int LimbOf(Bone bone) {
    const auto found = std::ranges::find(kLimbs, bone, &Limb::bone);
    return found == kLimbs.end() ? LimbOf(InfoOf(bone).parent) : int(found - kLimbs.begin());
}

void AddJoint(const Limb& limb, const RagdollBone& own, const RagdollBone& parent) {
    Ref<Joint> joint;
    if (limb.hinged) {
        const auto hinge = own.object->Add<HingeJoint>();
        hinge->axis = kRight;
        hinge->limits = limb.range;
        joint = hinge;
    } else {
        const auto ball = own.object->Add<BallJoint>();
        ball->swing = limb.range.x;
        ball->twist = limb.range.y;
        joint = ball;
    }
    joint->connected = parent.body;
    // The anchor is the sum of the table's offsets from this bone up to the parent limb. They are
    // added unturned, which fits only while the bones in between have no rotation of their own;
    // PoseFromBodies sees to that for the spine.
    joint->connectedAnchor = kZero;
    for (Bone bone = limb.bone; bone != limb.parent; bone = InfoOf(bone).parent)
        *joint->connectedAnchor += InfoOf(bone).offset;
}

Ref<RagdollBone> MakeBone(const Limb& limb, Ref<Transform> bone, Ref<Transform> dummy) {
    const auto object = GameObject::Create(bone->Name(), dummy);
    const auto collider = object->Add<CapsuleCollider>();
    collider->radius = limb.radius;
    collider->height = limb.height;
    collider->center.y = limb.centre;
    collider->friction = 1;
    collider->Internals().family = dummy;
    const auto standIn = object->Add<RagdollBone>();
    standIn->bone = bone;
    standIn->body = object->Add<Rigidbody>();
    standIn->body->mass = limb.mass;
    standIn->body->drag = 0.3f;
    // Agrees with limp_, which Dismantle has set to false. SetLimp acts only on a change, so a
    // body that began dynamic would stay dynamic while standing.
    standIn->body->kinematic = true;
    standIn->body->Internals().inertiaScale = 3;  // thin limbs are too easily spun for the joints to settle
    return standIn;
}

}  // namespace

void RagdollBone::OnCollisionEnter(const Collision& collision) {
    if (ragdoll) ragdoll->boneHit(*this, collision);
}

// Splits the velocity into equal shares, one for each physics step: with steps of 0.02 s, a
// duration of 0.1 makes 5 shares and a duration of 0 makes one. Restarting the two clocks gives a
// struck body its full falling time again and takes away its stiffness.
void Ragdoll::AddImpact(RagdollBone& bone, Vec3 velocity, float duration) {
    if (!IsFinite(velocity)) throw Fault("an impact is not finite");
    const int steps = std::max(RoundToInt(duration / Time::FixedDelta()), 1);
    limpTime_ = lyingTime_ = 0;
    impacts_.Add({bone.body, velocity / float(steps), steps});
}

// Remembered as well as applied, so it can be called before the bodies exist and still holds after
// a later Build.
void Ragdoll::IgnoreCollision(Collider& other) {
    ignored_.Add(other);
    for (const auto& bone : bones_) bone->Get<Collider>()->IgnoreCollision(other);
}

Ref<RagdollBone> Ragdoll::BoneOf(Bone bone) const { return bones_.empty() ? nullptr : bones_[LimbOf(bone)]; }

void Ragdoll::OnFixedUpdate() {
    if (!dummy_) return;
    // Comes before the impacts: AddForce ignores a kinematic body, so a blow that arrives together
    // with the change to Falling would lose its first share.
    SetLimp(mode == RagdollMode::Falling || mode == RagdollMode::Sleep);
    for (Impact& impact : impacts_) {
        for (const auto& bone : bones_)
            bone->body->AddForce(impact.eachStep * (bone->body == impact.body ? 1 : kSharedImpact),
                                 ForceMode::VelocityChange);
    }
    std::erase_if(impacts_, [](Impact& impact) { return --impact.stepsLeft == 0; });
}

void Ragdoll::OnLateUpdate() {
    if (mode == RagdollMode::Off) return Dismantle();
    // The reference to the hips goes empty when the model is replaced, which calls for new bodies.
    // If Build finds no hips it leaves no dummy, and the next frame tries again.
    if (!dummy_ || !bones_[0]->bone) Build();
    if (!dummy_) return;
    for (const auto& bone : bones_) bone->object->layer = object->layer;
    if (!limp_) return FollowAnimation();
    PoseFromBodies();
    // Called in Sleep too, because it advances the clocks that the stiffness and the pinning are
    // read from.
    const bool settled = HasSettled();
    // Joints at their limits make a lying body writhe and creep, so it grows stiff, and asleep it is pinned. It is left
    // free to drop, in case its floor goes.
    const float stiffness = Lerp(2, 40, InverseLerp(0.1f, 0.8f, lyingTime_));
    const bool pinned = mode == RagdollMode::Sleep && stillTime_ > lieTime;
    for (const auto& bone : bones_) {
        // After 0.45 s of lying this is 21, half-way between 2 and 40. All three values are
        // written in every limp frame, so a sleeper switched to Falling is unpinned.
        bone->body->angularDrag = stiffness;
        bone->body->freezePosition = pinned ? Axes::XZ : Axes::None;
        bone->body->freezeRotation = pinned ? Axes::All : Axes::None;
    }
    if (mode == RagdollMode::Falling && settled) GetUp();
}

void Ragdoll::OnDisable() { Dismantle(); }

// The stand-ins lie outside the character, which may be moved, turned and stripped of its model while they fall.
void Ragdoll::Build() {
    Dismantle();
    const auto hips = transform->FindDescendant(InfoOf(Bone::Root).name);
    if (!hips) return;
    dummy_ = GameObject::Create(Name() + " Ragdoll");
    for (const Limb& limb : kLimbs) {
        const auto bone = limb.bone == Bone::Root ? hips : hips->FindDescendant(InfoOf(limb.bone).name);
        bones_.Add(MakeBone(limb, bone, dummy_->transform));
        bones_.back()->ragdoll = this;
        if (limb.bone != Bone::Root) AddJoint(limb, *bones_.back(), *bones_[LimbOf(limb.parent)]);
    }
    // Taken out first, because IgnoreCollision refills ignored_ while the last loop runs. What
    // callers added earlier is kept, and destroyed colliders drop out.
    auto ignored = std::exchange(ignored_, {});
    for (auto place = transform; place; place = place->Parent()) {
        for (const auto& collider : place->GetAll<Collider>()) {
            if (!ignored.Contains(collider)) ignored.Add(collider);
        }
    }
    for (const auto& collider : ignored) {
        if (collider) IgnoreCollision(*collider);
    }
}

// Leaves ignored_ alone, so those exceptions outlive the bodies. CancelInvoke keeps gotUp from
// being reported once the bodies are gone.
void Ragdoll::Dismantle() {
    Destroy(std::exchange(dummy_, nullptr));
    CancelInvoke();
    bones_.clear();
    impacts_.clear();
    limp_ = false;
}

// Does nothing unless the state changes, so the call in every fixed update does not restart the
// clocks. Falling again while getting up cancels the pending gotUp.
void Ragdoll::SetLimp(bool limp) {
    if (std::exchange(limp_, limp) == limp) return;
    for (const auto& bone : bones_) bone->body->kinematic = !limp;
    limpTime_ = lyingTime_ = stillTime_ = 0;
    CancelInvoke();
}

void Ragdoll::FollowAnimation() {
    const Vec3 scale = bones_[0]->bone->Parent()->WorldScale();
    for (const auto& bone : bones_) {
        bone->transform->SetLocalScale(scale);
        bone->transform->SetPose(bone->bone->Position(), bone->bone->Rotation());
    }
}

void Ragdoll::PoseFromBodies() {
    // Only the hips take a position. The rest take rotations alone, so bones keep their length
    // even where a joint gives. Parents are turned before children, as turning a parent carries
    // its children along.
    bones_[0]->bone->SetPosition(bones_[0]->transform->Position());
    BoneOf(Bone::Chest)->bone->Parent()->SetLocalRotation({});  // the spine moves with the hips
    for (const auto& bone : bones_) bone->bone->SetRotation(bone->transform->Rotation());
}

// Advances the clocks as well as answering, so it must run once a frame. With the default times it
// says yes after 0.6 s of stillness, or after 4.6 s of being limp, however much the body still
// moves.
bool Ragdoll::HasSettled() {
    const bool still = Length(bones_[0]->body->velocity) < kRestSpeed && impacts_.empty() &&
                       Length(BoneOf(Bone::Head)->body->velocity) < kRestSpeed;
    limpTime_ += Time::Delta();
    // True once the chest leans more than about 63 degrees from upright.
    if (BoneOf(Bone::Chest)->transform->Up().y < 0.45f) lyingTime_ += Time::Delta();
    stillTime_ = still ? stillTime_ + Time::Delta() : 0;
    return stillTime_ >= lieTime || limpTime_ > longestFall + lieTime;
}

void Ragdoll::GetUp() {
    const auto animator = bones_[0]->bone->GetInParent<Animator>();
    const Transform& hips = *bones_[0]->transform;
    const bool onBack = hips.Forward().y > 0;
    float ground = hips.Position().y;
    for (const Bone ball : {Bone::Root, Bone::Chest, Bone::Head})
        ground = std::min(ground, BoneOf(ball)->Get<Collider>()->WorldBounds().min.y);
    // From its back it rises towards its feet, from its front towards its head.
    const auto mover = base ? base : animator ? animator->transform : transform;
    // Moving the character drags its bones along, so PoseFromBodies then puts them back where the
    // bodies lie, and the fade starts from the fallen pose.
    mover->SetPose(WithY(hips.Position(), ground), LookRotation(WithY(onBack ? -hips.Up() : hips.Up(), 0)));
    PoseFromBodies();
    // Without this the next fixed update would make the bodies limp again. SetLimp has to come
    // before Invoke, since it cancels pending calls.
    mode = RagdollMode::Standing;
    SetLimp(false);
    const std::string_view state = onBack ? "GetUp" : "GetUpFront";
    const bool animated = animator && animator->HasState(state);
    if (animated) animator->CrossFade(state, kGetUpFade);
    Invoke(&Ragdoll::ReportGotUp, animated ? animator->StateLength() : 0);
}

void Ragdoll::ReportGotUp() { gotUp(); }

COMPONENT(RagdollBone, Component);
COMPONENT(Ragdoll, Component, FIELDS(mode, lieTime, longestFall, base, gotUp));

}  // namespace engine
