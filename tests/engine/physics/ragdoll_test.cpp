/*
 * Knocks an animated figure about and follows it from standing through falling to lying and
 * getting up. The fixture loads the figure and a dart, lets them settle for half a second and
 * counts the gotUp events. Tests set the mode first and then push a bone, watching the head's
 * height to tell lying from standing.
 */
#include "tests/engine/physics/stage.hpp"

namespace {

class Ragdolls : public testing::Test {
protected:
    void SetUp() override {
        LoadOnFloor(R"(
- name: Archer
  layer: Bot
  CapsuleCollider: {radius: 0.1, height: 1, center: [0, 0.5, 0]}
  children:
    - {use: Cast/Pippa, layer: Bot, scale: 1.5, Animator: Animators/Player, Ragdoll: {base: /Archer}}
- {name: Dart, at: [0, 2.2, 6], SphereCollider: 0.1, Rigidbody: {mass: 0.1, useGravity: false}})");
        ragdoll = Find<Ragdoll>();
        ragdoll->gotUp.Add([this] { ++risings; });
        StepSeconds(0.5f);
    }
    Vec3 Head() const { return ragdoll->Get<Animator>()->GetBone(Bone::Head)->Position(); }

    Ref<Ragdoll> ragdoll;
    int risings = 0;
};

TEST_F(Ragdolls, ReportTheBoneThatIsHitUnlessOff) {
    std::string hits;
    ragdoll->boneHit.Add([&](RagdollBone& bone, const Collision& hit) {
        hits += fmt::format("{} {} {}", hit.object->name, bone.Name(), bone.object->layer);
    });
    const auto dart = ComponentOf<Rigidbody>("Dart");
    for (const RagdollMode mode : {RagdollMode::Standing, RagdollMode::Off}) {
        ragdoll->mode = mode;
        dart->transform->SetPosition({0, 2.2f, 6});
        dart->velocity = kBack * 25.0f;
        StepSeconds(0.3f);
        // The text isn't cleared between rounds, so the same value after the second one means that
        // no hit was reported while off.
        EXPECT_EQ(hits, "Dart Head 7");
    }
    // At 25 m/s the dart covers 7.5 m in 0.3 s, so from z = 6 it ends behind the figure: with the
    // ragdoll off nothing stopped it.
    EXPECT_LT(dart->transform->Position().z, 0);
    EXPECT_GT(Head().y, 1.5f);
}

TEST_F(Ragdolls, FallWithAnImpactAndGetUpWhereTheyLie) {
    // The direction of the push decides which way the figure falls, and that decides the state it
    // gets up with.
    for (const auto& [push, state] : {std::pair{-7.0f, "GetUp"}, {7.0f, "GetUpFront"}}) {
        const auto archer = PlaceOf("Archer");
        archer->SetPose(kZero, {});
        StepFrames();
        risings = 0;
        ragdoll->mode = RagdollMode::Falling;
        ragdoll->AddImpact(*ragdoll->BoneOf(Bone::Head), kForward * push, 0.1f);
        StepSeconds(1.2f);
        EXPECT_LT(Head().y, 0.7f);
        int frames = 0;
        for (; ragdoll->mode == RagdollMode::Falling; ++frames) StepFrames();
        EXPECT_LT(frames, 90);
        const Vec3 lying = Head();
        StepFrames();
        // The animation must take over from the pose in which the body came to rest, without a
        // visible jump.
        EXPECT_LT(Distance(Head(), lying), 0.1f);
        EXPECT_EQ(ragdoll->Get<Animator>()->StateName(), state);
        // The event belongs to the end of the rising, not to its start.
        EXPECT_EQ(risings, 0);
        StepSeconds(1.5f);
        EXPECT_EQ(risings, 1);
        EXPECT_GT(Head().y, 1.5f);
        EXPECT_NEAR(archer->Position().y, 0, 0.03f);
        // Multiplying by the push makes one check serve both directions: the base must have moved
        // over 2 / 7, about 0.29 m, the way the figure was pushed.
        EXPECT_GT(archer->Position().z * push, 2);
    }
}

TEST_F(Ragdolls, ComeToRestSoonHoweverTheyAreHit) {
    for (int i = 0; i < 32; ++i) {
        PlaceOf("Archer")->SetPose(kZero, {});
        // Rounds 0 to 15 hit each of 16 bones at scale 1, and rounds 16 to 31 the same bones at
        // 1.5.
        ragdoll->transform->SetLocalScale(i < 16 ? 1 : 1.5f);
        StepSeconds(1.5f);
        ragdoll->mode = RagdollMode::Falling;
        ragdoll->AddImpact(*ragdoll->BoneOf(Bone(i % 16)), 7.0f * Random::OnUnitSphere(), 0.1f);
        int frames = 0;
        for (; ragdoll->mode == RagdollMode::Falling; ++frames) StepFrames();
        EXPECT_LT(frames, 180) << i;
        EXPECT_LT(Head().y, 0.8f) << i;
    }
}

TEST_F(Ragdolls, StayDownAsleepAndLeaveNothingBehind) {
    ragdoll->mode = RagdollMode::Sleep;
    ragdoll->AddImpact(*ragdoll->BoneOf(Bone::HandL), kRight * 7.0f);
    StepSeconds(5);
    const Vec3 lying = Head();
    StepSeconds(5);
    EXPECT_LT(lying.y, 0.7f);
    EXPECT_LT(Distance(Head(), lying), 0.02f);
    EXPECT_EQ(risings, 0);
    Destroy(FindObject("Archer"));
    StepFrames(3);
    // Inactive ones are searched too, so bones merely switched off would be found.
    EXPECT_FALSE(Find<RagdollBone>(Inactive::Include));
}

}  // namespace
