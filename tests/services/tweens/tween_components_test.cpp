#include "services/tweens/object_tweens.hpp"
#include "services/tweens/transitions.hpp"
#include "tests/support/scene.hpp"

namespace {

Ref<Transform> Named(std::string_view name) { return FindObject(name)->transform; }

TEST(TweenComponents, MovesStartWhereEachKindSays) {
    LoadTestScene(R"(
- {name: Back, MoveTween: {reverse: true, EndPos: [8, 0, 0], time: 2, EaseTypeReverse: Linear}}
- {name: Reset, at: [5, 0, 0], MoveTween: {shouldResetStartPos: true, EndPos: [8, 0, 0], time: 2, EaseType: Linear}}
- {name: Gift, at: [2, 0, 0], GiftBoxMoveTween: {offsetPosition: [4, 0, 0], time: 2, EaseType: Linear}}
- {name: Onward, MoveTweenUpdated: {shouldResetStartPos: true, EndPos: [8, 0, 0], time: 2, EaseType: Linear}}
)");
    StepSeconds(1);
    for (const char* name : {"Back", "Reset", "Gift", "Onward"})
        EXPECT_NEAR(Named(name)->Position().x, 4, 0.01f) << name;
    Named("Onward")->SetActive(false);
    StepSeconds(1);
    Named("/Onward")->SetActive(true);
    StepSeconds(1);
    EXPECT_NEAR(Named("Onward")->Position().x, 6, 0.01f);
}

TEST(TweenComponents, OnlySomeRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    LoadTestScene(R"(
- {name: Held, RotateTween: {endRotation: [0, 90, 0], time: 1}, ScaleTween: {startScale: 3, endScale: 2, time: 1}}
- {name: Free, RotateTweenUpdated: {endRotation: [0, 90, 0], time: 1}}
)");
    StepSeconds(1);
    EXPECT_NEAR(Named("Free")->EulerAngles().y, 90, 0.01f);
    EXPECT_EQ(Named("Held")->World(), Mat4(1));
    ComponentOf<ScaleTween>("Held")->AdjustScale();
    StepSeconds(1);
    EXPECT_EQ(Named("Held")->LocalScale(), Vec3(2));
}

TEST(TweenComponents, AnImagePulsesBetweenTwoLooks) {
    Time::SetScale(0);
    LoadTestScene(R"(
- name: Pulse
  Image: {}
  TransitionScale1: {from: 2, to: 1, duration: 0.5, isIgnoreTimeScale: true, One: Icons/Star, two: Icons/Coin}
)");
    const auto image = ComponentOf<Image>("Pulse");
    StepSeconds(0.25f);
    for (const char* look : {"Icons/Star", "Icons/Coin", "Icons/Star"}) {
        EXPECT_EQ(image->sprite, Sprite::Load(look));
        StepSeconds(0.5f);
    }
}

class Transitions : public testing::Test {
protected:
    // The second step takes 1 s after a delay of 0.5 s, unlike the component's own.
    void Start(TweenType type, bool forward, int step) {
        LoadTestScene(R"(
- name: Panel
  Rect: [10, 10]
  TransitionMove:
    {from: [0, 0], to: [100, 0], duration: 4, runOnStart: false, oneTime: false,
     transitionParams: [{duration: 9}, {duration: 1, delay: 0.5}]}
)");
        move = ComponentOf<TransitionMove>("Panel");
        move->type = type;
        move->completeAction.Add([this] { ++ends; });
        move->start(forward, step);
    }
    float X() const { return Named("Panel")->LocalPosition().x; }

    Ref<TransitionMove> move;
    int ends = 0;
};

TEST_F(Transitions, AChosenStepKeepsItsOwnDelayAndDuration) {
    const std::tuple<TweenType, bool, float> cases[] = {{TweenType::Once, true, 100},
                                                        {TweenType::Loop, true, 25},
                                                        {TweenType::Loop, false, 75},
                                                        {TweenType::PingPong, true, 75},
                                                        {TweenType::PingPong, false, 25}};
    for (const auto& [type, forward, inSecondRun] : cases) {
        ends = 0;
        Start(type, forward, 1);
        StepSeconds(1);
        EXPECT_NEAR(X(), 50, 4);
        StepSeconds(0.75f);
        EXPECT_NEAR(X(), inSecondRun, 4);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(Transitions, AnUnknownStepIsTheComponentsOwnAndOneTimeRemovesIt) {
    Start(TweenType::Once, true, 5);
    move->oneTime = true;
    StepSeconds(1);
    EXPECT_NEAR(X(), 25, 1);
    StepSeconds(4);
    EXPECT_EQ(X(), 100);
    EXPECT_FALSE(move);
}

}  // namespace
