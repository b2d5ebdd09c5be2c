/*
 * Plays one short timeline and checks which objects are shown, where the lens stands and how often
 * the timeline reports a stop. The fixture loads the scene and counts the stops, and Shown joins
 * the paths of the active objects into one string to compare.
 */
#include "tests/support/scene.hpp"

namespace {

class Intro : public testing::Test {
protected:
    Intro() {
        LoadTestScene(R"yaml(
- {name: Lens, VirtualCamera: {}}
- {name: Clown}
- {name: Sign, active: false}
- name: Intro
  Timeline:
    shows: [{object: /Lens}, {object: /Clown, from: 1, to: 2}, {object: /Clown, from: 3, stay: true}]
    moves:
      - target: /Lens
        keys: [{time: 0, at: [0, 0, 0], fov: 30}, {time: 2, at: [1, 0, 0]}, {time: 4, at: [20, 0, 0], fov: 50}]
    cues: [{time: 3, call: ["/Sign:SetActive(true)"]}]
)yaml");
        timeline = ComponentOf<Timeline>("Intro");
        timeline->stopped.Add([this] { ++stops; });
    }
    static std::string Shown() {
        std::string names;
        for (const char* path : {"/Lens", "/Clown", "/Sign"})
            if (FindObject(path)->IsActive()) names += path;
        return names;
    }

    Ref<Timeline> timeline;
    int stops = 0;
};

TEST_F(Intro, PlaysAtItsSpeedAndStopsOnce) {
    const auto lens = ComponentOf<VirtualCamera>("Lens");
    timeline->speed = 2;
    // At double speed these checks fall at 0.5, 1.5, 2.5 and 3.5 on the timeline: before, within
    // and after Clown's first span, and past the cue at 3.
    for (const char* expected : {"/Lens", "/Lens/Clown", "/Lens", "/Lens/Clown/Sign"}) {
        StepSeconds(0.25f);
        EXPECT_EQ(Shown(), expected);
        StepSeconds(0.25f);
    }
    StepSeconds(1);
    EXPECT_EQ(Shown(), "/Clown/Sign");
    EXPECT_EQ(lens->transform->Position().x, 20);
    EXPECT_EQ(lens->fieldOfView, 50);
    EXPECT_EQ(stops, 1);
}

TEST_F(Intro, TheCurveNeverSwingsBackBeforeAFastLeg) {
    const auto lens = FindObject("Lens")->transform;
    // The lens moves 1 m in the first two seconds and 19 in the next two; a smooth curve through
    // such keys can dip backwards before the fast leg.
    while (timeline->IsPlaying()) {
        const float before = lens->Position().x;
        StepFrames();
        ASSERT_GE(lens->Position().x, before);
    }
}

TEST_F(Intro, SkippingFiresTheRemainingCues) {
    StepFrames();
    timeline->Skip();
    // Skipping again must not report a second stop.
    timeline->Skip();
    EXPECT_EQ(Shown(), "/Clown/Sign");
    EXPECT_EQ(stops, 1);
}

TEST_F(Intro, LeavingTheSceneIsNoStop) {
    StepSeconds(1);
    LoadTestScene("- name: Elsewhere");
    EXPECT_EQ(stops, 0);
}

}  // namespace
