/*
 * Runs the animator in small scenes and reads back state names, bone positions and recorded calls.
 * Several tests build on Stage, which registers three clips and loads a rig of two props; Offset
 * then tells how far a prop stands from its rest place. Others load a cast member, or content with
 * a mistake in it that must fail to load. A trigger or parameter set between steps shows its
 * effect after the next StepFrames or StepSeconds, where a frame is a sixtieth of a second.
 */
#include "engine/animation/clip.hpp"
#include "tests/support/scene.hpp"

namespace {

class AnimationEar : public Component {
public:
    // Every word gets a space after it, so the expected record of a test ends in a space too.
    std::string heard;
    void Hear(std::string word) { heard += word + " "; }
};
COMPONENT(AnimationEar, Component, ACTIONS(Hear));

// Has an action that the rig's components lack.
class AnimationElsewhere : public Component {
public:
    // Only the name matters: content that calls Absent names an action that exists, but not on the
    // rig.
    void Absent() {}
};
COMPONENT(AnimationElsewhere, Component, ACTIONS(Absent));

// An animator over two props, A at x = 10 and B below it. Clips/X1 and Clips/X2 hold A one and two metres along.
Ref<Animator> Stage(std::string_view controller) {
    // Added before the scene loads, because a state without a clip of its own plays the one of its
    // name: X1 plays Clips/X1.
    content::AddFile("Clips/Test.set.yaml", R"(
X1: {AnimationClip: {loop: true, pose: {A.at: [1, 0, 0], B.at: [1, 0, 0]}}}
X2: {AnimationClip: {loop: true, pose: {A.at: [2, 0, 0], B.at: [2, 0, 0]}}}
Slide: {AnimationClip: {keys: [{t: 0}, {t: 1, ease: Linear, A.at: [6, 0, 0]}]}}
)");
    // This text goes through fmt, so its own braces are doubled. Those inside `controller` are
    // inserted as they stand and stay single.
    LoadTestScene(fmt::format(R"(
- name: Rig
  AnimationEar: {{}}
  Animator: {{controller: {}}}
  children: [{{name: A, at: [10, 0, 0], children: [{{name: B}}]}}]
)",
                              controller));
    return ComponentOf<Animator>("Rig");
}

// Clip positions add to the rest place: A rests at x = 10, X1 puts it at 11, and this returns 1. B
// rests at 0 under A, so its local position needs no correction.
float Offset(std::string_view prop = "A") {
    return FindObject(prop)->transform->LocalPosition().x - (prop == "A" ? 10 : 0);
}

Ref<Animator> Character(std::string_view clip) {
    LoadTestScene(
        fmt::format("- {{name: Kid, use: Cast/Jemry, Animator: {{controller: {{states: {{Only: {}}}}}}}}}", clip));
    return ComponentOf<Animator>("Kid");
}

TEST(Animation, TriggersAreUsedOnceAndTheNewestHasTheLastWord) {
    const auto animator = Stage(
        "{states: {X1: {on: One}, X2: {on: Two}, Slide: {on: Go, then: X1}, End: {clip: X2, on: End, final: true}}}");
    const auto after = [&](std::vector<std::string> triggers, float seconds) {
        for (const auto& trigger : triggers) animator->SetTrigger(trigger);
        StepSeconds(seconds);
        return animator->StateName();
    };
    EXPECT_EQ(after({"Two", "Unknown", "One"}, 0.1f), "X1");
    EXPECT_EQ(after({"One", "Two"}, 0.5f), "X2");
    EXPECT_EQ(after({"Two"}, 0.1f), "X2");
    // X2 had played for 0.5 s and 0.1 s more makes 0.6; a restart would read 0.1.
    EXPECT_NEAR(animator->NormalizedTime(), 0.6f, 0.01f) << "a loop is not restarted";
    EXPECT_EQ(after({"Go"}, 0.9f), "Slide");
    // Slide lasts one second, so 1.8 s would have led on to X1 had the second Go not started it
    // over. The next 0.2 s bring it to 1.1 s, past its end.
    EXPECT_EQ(after({"Go"}, 0.9f), "Slide") << "anything else is";
    EXPECT_EQ(after({}, 0.2f), "X1");
    animator->SetTrigger("Two");
    animator->ResetTrigger("Two");
    EXPECT_EQ(after({}, 0.1f), "X1");
    // Go is newer, but a final state is not left for it.
    EXPECT_EQ(after({"End", "Go"}, 0.1f), "End");

    // Rebind poses the first state at once: the offset is read before any step.
    animator->Rebind();
    EXPECT_FLOAT_EQ(Offset(), 1);
    EXPECT_EQ(after({}, 0.1f), "X1") << "the pending trigger is forgotten";
}

TEST(Animation, LaterStatesOutrankEarlierOnesWhileTheirConditionsHold) {
    const auto animator =
        Stage("{states: {X1: {}, X2: {during: Speed >= 2 and not Tired}, Slide: {during: Side == 3 or Ice}}}");
    // Values stay set from row to row. When Ice falls to 0, Side is 4 and Speed still 2, so X2
    // holds; Tired then breaks that condition and leaves X1, which has none.
    const std::tuple<const char*, float, const char*> steps[] = {
        {"Speed", 1.9f, "X1"}, {"Speed", 2, "X2"}, {"Side", 3, "Slide"}, {"Ice", 1, "Slide"},
        {"Side", 4, "Slide"},  {"Ice", 0, "X2"},   {"Tired", 1, "X1"}};
    for (const auto& [name, value, state] : steps) {
        animator->SetFloat(name, value);
        StepFrames();
        EXPECT_EQ(animator->StateName(), state) << name << " " << value;
    }
}

TEST(Animation, BlendsFadesAndLayersMixPoses) {
    const auto animator =
        Stage(R"({fade: 0.5, states: {Mix: {blend: K, clips: {0: X1, 4: X2}}, Rest: {clip: none, on: Rest}},
        layers: [{only: B, weight: 0, states: {X2: {}}}]})");
    animator->SetFloat("K", 1);
    StepFrames();
    // K = 1 is a quarter of the way from X1 at 0 to X2 at 4, so A stands at 1 + 0.25 * (2 - 1).
    EXPECT_FLOAT_EQ(Offset(), 1.25f);
    // The states above count as layer 0, so the first entry of `layers` is 1. It is limited to B,
    // and A keeps its 1.25.
    animator->SetLayerWeight(1, 1);
    StepFrames();
    EXPECT_FLOAT_EQ(Offset(), 1.25f);
    EXPECT_FLOAT_EQ(Offset("B"), 2);
    animator->SetTrigger("Rest");
    // Rest has no clip, so the fade leads to the rest pose: halfway through its 0.5 s, 1.25 has
    // become 0.625.
    StepSeconds(0.25f);
    EXPECT_NEAR(Offset(), 0.625f, 0.01f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST(Animation, CallsComeOncePerPassAndInOrder) {
    const auto animator = Stage(R"yaml({states: {
        X1: {enter: Hear(in), exit: Hear(out), events: {0: Hear(zero), 0.5: [Hear(half), "Absent?"]}},
        Slide: {on: Go, enter: Hear(go), events: {1: Hear(end)}}, X2: {enter: Absent}}})yaml");
    // 1.2 s take the looping X1 past 0, 0.5 and 0 again. Slide does not loop, so its event at 1
    // comes once in the 3 s.
    StepSeconds(1.2f);
    animator->SetTrigger("Go");
    StepSeconds(3);
    EXPECT_EQ(animator->Get<AnimationEar>()->heard, "in zero half zero out go end ");
    animator->Play("X2");
    StepFrames();
    // The fault is from X2, which calls Absent without a question mark. A total of 1 shows that
    // "Absent?" found no taker either and was let pass.
    EXPECT_EQ(Faults::Take(), 1);
}

TEST(Animation, SpeedPausingAndSwappingControllers) {
    const auto animator = Stage("{states: {Slide: {speed: 0.5}}}");
    const auto controller = animator->controller;
    animator->speed = 2;
    StepSeconds(0.5f);
    // The length is the clip's one second over the state's speed of 0.5, without the animator's
    // own speed. Both speeds together make 1, so half a second reaches 3 of the 6 metres.
    EXPECT_FLOAT_EQ(animator->StateLength(), 2);
    EXPECT_NEAR(Offset(), 3, 0.01f);
    animator->SetEnabled(false);
    StepSeconds(1);
    animator->SetEnabled(true);
    animator->controller = nullptr;
    animator->SetTrigger("Anything");
    StepSeconds(1);
    EXPECT_NEAR(Offset(), 3, 0.01f);

    animator->controller = controller;
    StepSeconds(0.25f);
    // The controller starts anew and 0.25 s give 1.5. With the 3 it was left at as rest pose, this
    // would be 4.5.
    EXPECT_NEAR(Offset(), 1.5f, 0.01f) << "the pose it was left in is not taken for the rest pose";
    animator->SetActive(false);
    animator->SetActive(true);
    StepFrames();
    EXPECT_NEAR(Offset(), 0.1f, 0.01f);
}

TEST(Animation, MistakesInContentNameTheirCause) {
    // Each mistake is paired with text that the fault must contain; a fault that blames something
    // else fails as well.
    const std::pair<const char*, const char*> cases[] = {
        {"AnimatorController: {states: {Idle: {then: Idel}}}", "Idle"},
        {"AnimatorController: {states: {Idle: {on: Speed>1}}}", "condition"},
        {"AnimatorController: {states: {Idel: {}}}", "Clips/Idel"},
        {"AnimationClip: {keys: [{t: 0.5}, {t: 0.5}]}", "must rise"},
        {"AnimationClip: {pose: {Head.to: 1}}", "'to'"},
        {"AnimationClip: {pose: stnad}", "stnad"},
        {"AnimationClip: {length: 1, events: {0.5: Haer(x)}}", "'Haer'"}};
    int count = 0;
    for (const auto& [yaml, cause] : cases) {
        const std::string path = fmt::format("Bad{}", ++count);
        content::AddFile(path + ".yaml", yaml);
        try {
            Resources::Load<Asset>(path);
            ADD_FAILURE() << yaml;
        } catch (const Fault& fault) {
            EXPECT_NE(std::string(fault.what()).find(cause), std::string::npos) << fault.what();
        }
    }
}

TEST(Animation, TheCastsBonesAreTheSkeleton) {
    // Without an animator the bones stay where the model puts them, not where a clip would.
    LoadTestScene("- {name: Kid, use: Cast/Jemry, Animator: remove}");
    for (const BoneInfo& bone : kSkeleton) {
        const auto found = FindObject(bone.name)->transform;
        EXPECT_LT(Distance(found->LocalPosition(), bone.offset), 0.0001f) << bone.name;
        EXPECT_EQ(found->Parent()->Name(), bone.name == "Root" ? "Kid" : InfoOf(bone.parent).name);
    }
}

TEST(Animation, AWalkersPlantedFootStaysOnTheGround) {
    const auto animator = Character("Walk");
    for (int frame = 0; frame < 72; ++frame) {
        StepFrames();
        const float lowest =
            std::min(animator->GetBone(Bone::FootL)->Position().y, animator->GetBone(Bone::FootR)->Position().y);
        // The lower foot is taken as the planted one. Its bone rides 0.1 above the ground, so
        // sinking and floating both fail.
        EXPECT_NEAR(lowest, 0.1f, 0.025f) << frame;
    }
}

TEST(Animation, HandsReachTheirTargets) {
    const auto animator = Character("HoldRope");
    // Scale and turn bring out any mix-up of local and world space: the grip's local height of 0.8
    // is 1.6 in the world.
    animator->transform->SetLocalScale(2);
    animator->transform->SetEulerAngles({0, 70, 0});
    const auto target = GameObject::Create("Grip", animator->transform)->transform;
    target->SetLocalPosition({0, 0.8f, 0.1f});
    StepSeconds(0.3f);
    for (Bone hand : {Bone::HandL, Bone::HandR}) {
        animator->Reach(hand, target, 1, 1);
        EXPECT_LT(Distance(animator->GetBone(hand)->Position(), target->Position()), 0.001f);
        EXPECT_LT(Angle(animator->GetBone(hand)->Rotation(), target->Rotation()), 0.1f);
    }
}

TEST(Animation, AnAnimatorAdoptsEachModelPlacedUnderIt) {
    LoadTestScene("- {name: Rig, Animator: {controller: {states: {Lie: {}}}}}");
    const auto animator = ComponentOf<Animator>("Rig");
    for (const char* name : {"Cast/Jemry", "Cast/Pippa"}) {
        // The first model stays under the rig, so the second round also shows that the bones are
        // now those of the newer one.
        const auto model = Instantiate(Resources::Load(name), animator->transform);
        StepSeconds(0.2f);
        animator->Adopt(model);
        StepFrames(2);
        EXPECT_FALSE(model->Get<Animator>());
        EXPECT_TRUE(animator->GetBone(Bone::Root)->IsUnder(*model->transform));
        EXPECT_NEAR(animator->GetBone(Bone::Root)->Position().y, 0.21f, 0.005f);
    }
}

TEST(Animation, ParametersWrittenInContentHoldAgainAfterReactivation) {
    content::AddFile("Clips/Test.set.yaml", "X2: {AnimationClip: {loop: true, pose: {A.at: [2, 0, 0]}}}");
    LoadTestScene(R"(
- name: Rig
  Animator: {controller: {states: {X1: {clip: none}, X2: {during: State == 2}}}, parameters: {State: 2}}
  children: [{name: A, at: [10, 0, 0], children: [{name: B}]}]
)");
    const auto animator = ComponentOf<Animator>("Rig");
    StepFrames();
    EXPECT_EQ(animator->StateName(), "X2");
    animator->SetInteger("State", 0);
    StepFrames();
    EXPECT_EQ(animator->StateName(), "X1");
    // Switching the object off and on drops the 0 set by code and brings back the 2 from content.
    animator->SetActive(false);
    animator->SetActive(true);
    StepFrames();
    EXPECT_EQ(animator->StateName(), "X2");
}

}  // namespace

namespace {

// Bends A after the animator has posed it, as a first-person body bends its torso with the look.
class LateBender : public Component {
public:
    float pitch = 30;

private:
    // This replaces the bone's whole local turn, so the clip's sway about y is gone while the
    // component is enabled.
    void OnLateUpdate() override { transform->FindChild("A")->SetLocalEulerAngles({pitch, 0, 0}); }
};
COMPONENT(LateBender, Component);

TEST(Animation, LateUpdateHasTheLastWordOnABoneAndAnglesReadBackInOneTurn) {
    const auto animator =
        Stage("{states: {Sway: {clip: {loop: true, length: 1, keys: [{t: 0}, {t: 0.5, A: [0, 40, 0]}, {t: 1}]}}}}");
    const auto bender = animator->object->Add<LateBender>();
    const auto bone = FindObject("A")->transform;
    for (float pitch : {30.0f, -20.0f, -20.0f}) {
        bender->pitch = pitch;
        StepSeconds(0.25f);
        // Angles read back from 0 up to 360, so -20 is expected as 340.
        EXPECT_NEAR(bone->LocalEulerAngles().x, Wrap(pitch, 360), 0.01f);
        EXPECT_NEAR(bone->LocalEulerAngles().y, 0, 0.01f);
        EXPECT_NEAR(bone->LocalPosition().x, 10, 0.001f) << "the pose is untouched but for the bone's turn";
    }
    EXPECT_GT(bone->Forward().y, -0.5f);
    bone->SetLocalEulerAngles({30, 0, 0});
    EXPECT_LT(bone->Forward().y, -0.45f) << "a positive pitch looks down";
    bender->SetEnabled(false);
    // With the 0.75 s spent bent, this makes 1.5 s: the middle of the second pass, where the sway
    // peaks at 40.
    StepSeconds(0.75f);
    EXPECT_NEAR(bone->LocalEulerAngles().y, 40, 1) << "the animator goes on from its own pose, not the bent one";
    EXPECT_NEAR(bone->LocalEulerAngles().x, 0, 0.01f);
}

}  // namespace

TEST(Animation, AClipLetGoByTheScenesBetweenPlaysAsBeforeWhenItComesBack) {
    // Called for the clips it registers; slideFor replaces its scene.
    Stage("{states: {Slide: {}}}");
    const auto slideFor = [](float seconds) {
        LoadTestScene(R"(
- name: Rig
  Animator: {controller: {states: {Slide: {}}}}
  children: [{name: A, at: [10, 0, 0]}]
)");
        StepSeconds(seconds);
        return Offset();
    };
    const float first = slideFor(0.5f);
    EXPECT_GT(first, 0);
    EXPECT_LT(first, 6);
    // Scenes without it, after which its frames are worked out again.
    for (int i = 0; i <= Scenes::kKeptOver; ++i) LoadTestScene("- {name: Empty}");
    EXPECT_FLOAT_EQ(slideFor(0.5f), first);
    EXPECT_FLOAT_EQ(slideFor(0.5f), first) << "and in the next scene straight after";
}

// The heap's own count, which a sanitizer's allocator does not keep.
#if defined(__GLIBC__) && !__has_feature(address_sanitizer)
#include <malloc.h>

TEST(Animation, AClipLetGoByTheScenesGivesItsFramesBackToTheHeap) {
    // Twenty minutes of one joint at sixty frames a second: some 2.8 MB of frames once played.
    content::AddFile("Clips/Long.set.yaml", R"(
Long: {AnimationClip: {length: 1200, keys: [{t: 0}, {t: 1200, ease: Linear, A.at: [6, 0, 0]}]}}
)");
    const auto heldBytes = [] {
        const struct mallinfo2 heap = mallinfo2();
        // Large blocks may be mapped outside the arenas, so both counts are needed. As doubles
        // they can be subtracted without wrapping below zero.
        return static_cast<double>(heap.uordblks + heap.hblkhd);
    };
    LoadTestScene(R"(
- name: Rig
  Animator: {controller: {states: {Long: {}}}}
  children: [{name: A, at: [10, 0, 0]}]
)");
    StepSeconds(0.1f);
    // The clip outlasts this many scenes without it, so its frames still count in `played`; the
    // one load after that lets them go.
    for (int i = 0; i < Scenes::kKeptOver; ++i) LoadTestScene("- {name: Empty}");
    const double played = heldBytes();
    LoadTestScene("- {name: Empty}");
    EXPECT_LT(heldBytes(), played - 2e6);
}
#endif
