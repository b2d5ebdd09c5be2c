/*
 * Checks lights, a day clock, prank sounds, a wandering hen and a camera finder by stepping time
 * and reading the scene. The light tests share one stored room, loaded afresh for each, while the
 * others write a small scene of their own in place, so the distances and delays they count on
 * stand beside the checks. Most waits stop just before or just after a moment of change, so
 * altering a delay in a component or a scene means altering the steps here too.
 */
#include "career/content/camera_effects.hpp"
#include "career/content/dynamic_lights.hpp"
#include "tests/support/scene.hpp"

namespace {

class LightsRoom : public testing::Test {
protected:
    void SetUp() override {
        // The two frames let the room's components start before a test reads them.
        Scenes::Load("LightsRoom");
        StepFrames(2);
    }
};

// A lamp 12 m away from one camera is dark for it, while the other, near, sees it at its full.
TEST_F(LightsRoom, ALampFadesByItsDistanceFromEachCameraAsItDraws) {
    const auto bulb = ComponentOf<PointLight>("Bulb");
    const Vec3 lamp = FindObject("Bulb")->transform->Position();
    const auto far = GameObject::Create("Far")->Add<Camera>();
    struct Case {
        float distance;
        bool lit;
        float share;
    };
    // The fade runs from full at 9 m to dark at 12 m: at 10.5 m the share is (12 - 10.5) / 3 =
    // 0.5, which gives intensity 1 of 2 and range 2.5 of 5. At exactly 12 m the light is switched
    // off, not just dimmed to nothing.
    for (const Case& c : {Case{12, false, 0}, Case{11.99f, true, 0.0033f}, Case{10.5f, true, 0.5f}, Case{9, true, 1},
                          Case{2, true, 1}}) {
        far->transform->SetPosition(lamp + Vec3(0, 0, -c.distance));
        // Raised by hand for this camera, so the light is read as set for it, before another
        // camera's draw can change it.
        Camera::beforeRender(*far);
        SCOPED_TRACE(c.distance);
        EXPECT_EQ(bulb->IsEnabled(), c.lit);
        if (c.lit) EXPECT_NEAR(bulb->intensity, 2 * c.share, 0.01f);
        if (c.lit) EXPECT_NEAR(bulb->range, 5 * c.share, 0.02f);
    }
}

TEST_F(LightsRoom, AFlickerStaysNearItsCandleAndLeavesTheGameDrawsAlone) {
    Random::Seed(7);
    const float expected = Random::Value();
    // The same seed must give the same first value even after the room has loaded and flickered
    // for two frames, which shows that neither takes draws from the shared generator. Seeding has
    // to come before the load for the load to be covered.
    Random::Seed(7);
    Scenes::Load("LightsRoom");
    StepFrames(2);
    EXPECT_EQ(Random::Value(), expected);
    const auto flame = FindObject("Flame");
    const Vec3 home = flame->transform->Position();
    // The limits start crossed, so the first frame's reading replaces both.
    float lowest = 10, highest = -10;
    for (int frame = 0; frame < 120; ++frame) {
        StepFrames();
        EXPECT_LT(Distance(flame->transform->Position(), home), 0.07f);
        lowest = std::min(lowest, flame->Get<PointLight>()->intensity);
        highest = std::max(highest, flame->Get<PointLight>()->intensity);
    }
    EXPECT_GT(highest - lowest, 0.05f);
}

TEST_F(LightsRoom, TheAlarmBlinksAndTheHourColoursTheRoom) {
    const auto beacon = FindObject("/Alarm/Beacon");
    StepSeconds(0.25f);
    EXPECT_FALSE(beacon->ActiveSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(beacon->ActiveSelf());

    const auto clock = ComponentOf<DayNightCycle>("Clock");
    const Ref<Material> wall = ComponentOf<Model>("BackWall")->material;
    // setTime colours the wall at once, with no frame stepped. The share is the hour over the
    // whole day, even after the colour pair changes: 12 gives 0.5 from navy to gold, and 15 gives
    // 0.625 from gold to coral.
    clock->setTime(12);
    const Color navy = *Color::Parse("navy"), gold = *Color::Parse("gold"), coral = *Color::Parse("coral");
    EXPECT_NEAR(wall->color.r, Lerp(navy, gold, 0.5f).r, 1e-4f);
    clock->setTime(15);
    EXPECT_NEAR(wall->color.g, Lerp(gold, coral, 15.0f / 24).g, 1e-4f);
    EXPECT_GT(Environment::Current()->sunIntensity, 0.5f);
    clock->setTime(23);
    EXPECT_LT(Environment::Current()->sunIntensity, 0.2f);
    EXPECT_NEAR(clock->Timeline(), 23.0f / 24, 1e-5f);
}

TEST_F(LightsRoom, APaperLampCastsItsGlowWithItsOwnCopyOfTheMaterial) {
    const auto lamp = ComponentOf<WashiLightController>("PaperLamp");
    const Ref<Material> glow = ComponentOf<Model>("PaperGlow")->material;
    ASSERT_TRUE(glow);
    // Both must be the very same object, so that changes the lamp makes to its material reach the
    // model that shows the glow.
    EXPECT_EQ(glow, lamp->instancedMaterial());
    EXPECT_EQ(glow->GetVector("_TilingOffset").x, 3);
    for (int frame = 0; frame < 30; ++frame) {
        StepFrames();
        EXPECT_TRUE(ComponentOf<Model>("PaperGlow")->IsEnabled());
        EXPECT_GE(glow->GetFloat("_Intensity"), 0.5f);
        EXPECT_LE(glow->GetFloat("_Intensity"), 2);
    }
    // With no presence the model itself is disabled on the next frame, not left drawing at zero
    // intensity.
    lamp->presenceAmount = 0;
    StepFrames();
    EXPECT_FALSE(ComponentOf<Model>("PaperGlow")->IsEnabled());
}

}  // namespace

namespace {

// A prank's clips at their times, the background ducked around the one that asks for it and brought back, and the
// ramp done once it is back, so that it cannot undo a later clip's ducking.
TEST(PrankSounds, ClipsPlayAtTheirTimesAndTheBackgroundComesBackAndStays) {
    // Voice has no clip and does not play on enable, so any sound from it comes from the prank.
    LoadTestScene(R"(
- {name: Music, AudioSource: {clip: Sounds/Chase, loop: true}}
- {name: Voice, AudioSource: {playOnEnable: false}}
- name: Prank
  PrankSound:
    audioSource: /Voice:AudioSource
    bgAudioSource: /Music:AudioSource
    clipsData: [{clip: Sounds/Chase, delay: 1, lowerBGMusic: true}, {clip: Sounds/Chase, delay: 0.5, isFromEvent: true}, {clip: Sounds/Chase, delay: 0.5}]
)");
    const auto music = ComponentOf<AudioSource>("Music");
    const auto voice = ComponentOf<AudioSource>("Voice");
    StepSeconds(0.95f);
    EXPECT_FALSE(voice->IsPlaying());
    StepSeconds(0.1f);
    EXPECT_TRUE(voice->IsPlaying());
    // By now 2.25 s have passed, 1.25 s after the first clip began, and the music has sunk from 1
    // to below 0.15.
    StepSeconds(1.2f);
    EXPECT_LT(music->volume, 0.15f);
    // The wait is taken from the clip's own length, so a longer or shorter recording does not
    // upset the test.
    StepSeconds(Resources::Load<AudioClip>("Sounds/Chase")->Length() + 1);
    EXPECT_NEAR(music->volume, 1, 1e-4f);
    music->volume = 0.3f;  // another clip's ducking
    StepSeconds(2);
    EXPECT_NEAR(music->volume, 0.3f, 1e-4f);
}

}  // namespace

namespace {

// A chicken put away in the middle of its walk is back home with its view off, and walks again next time.
TEST(CameraEffects, AChickenPutAwayMidWalkCleansUpAndWalksAgain) {
    LoadTestScene(R"(
- {name: Coop, at: [3, 0, 3]}
- {name: HenView, active: false}
- {name: HenPicture, active: false}
- {name: Hen, at: [0, 0, 0], ChickenAI: {HenPosition: /Coop, HenCamera: /HenView, RawImagehen: /HenPicture}}
)");
    const auto hen = FindObject("/Hen");
    StepSeconds(7.1f);
    EXPECT_TRUE(FindObject("/HenPicture")->ActiveSelf());
    // Moved well away from the coop, so that being back at it can only come from the hen being put
    // away. The checks follow with no frame between, so the clean-up has to happen within
    // SetActive.
    hen->transform->SetPosition({9, 0, 9});
    hen->SetActive(false);
    EXPECT_FALSE(FindObject("/HenPicture")->ActiveSelf());
    EXPECT_LT(Distance(hen->transform->Position(), {3, 0, 3}), 1e-4f);
    hen->SetActive(true);
    StepSeconds(7.1f);
    EXPECT_TRUE(FindObject("/HenPicture")->ActiveSelf());
    // About 29 s after waking the walk has run its course and put the picture away by itself.
    StepSeconds(22);
    EXPECT_FALSE(FindObject("/HenPicture")->ActiveSelf());
}

}  // namespace

namespace {

// The feature view takes the first spot that sees Parvo or a door, or sees nothing; with only walls in view it stays on
// the last; once past the list it answers no.
TEST(CameraEffects, TheFeatureViewTakesTheFirstSpotThatSeesHim) {
    LoadTestScene(R"(
- {name: Wall, at: [0, 1, 3], BoxCollider: {size: [4, 2, 0.2]}}
- {name: Parvo, at: [6, 1, 3], BoxCollider: {size: [0.8, 1.8, 0.8]}}
- {name: Door, tag: Door, at: [-6, 1, 3], BoxCollider: {size: [1, 2, 0.2]}}
- {name: Floor, layer: 8, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
- name: Rig
  children:
    - {name: View, Camera: {}, CamIntelligence: {cam: .}}
    - {name: AtWall, at: [0, 1, 0]}
    - {name: AtParvo, at: [6, 1, 0]}
    - {name: AtDoor, at: [-6, 1, 0]}
    - {name: AtSky, at: [0, 1, 0], rotate: [-60, 0, 0]}
    - {name: AtGround, at: [12, 1, 0], rotate: [80, 0, 0]}
)");
    const auto finder = ComponentOf<CamIntelligence>("/Rig/View");
    struct Case {
        List<std::string> spots;
        int chosen;
    };
    for (const Case& c :
         {Case{{"AtWall", "AtParvo", "AtWall"}, 1}, Case{{"AtWall", "AtDoor"}, 1},
          Case{{"AtWall", "AtSky", "AtParvo"}, 1}, Case{{"AtGround", "AtWall"}, 0}, Case{{"AtWall", "AtWall"}, 1}}) {
        // One finder serves all the cases, so its list and counter are set anew each time.
        // AtGround looks down at the floor on layer 8 and is still taken at 0, so the floor counts
        // as nothing in view. Two walls end at 1, the last spot, and the answer is still yes.
        finder->camPosArray.clear();
        for (const auto& spot : c.spots) finder->camPosArray.push_back(FindObject("/Rig/" + spot)->transform);
        finder->counter = 0;
        SCOPED_TRACE(c.spots[1]);
        EXPECT_TRUE(finder->RaycastFromPosition());
        EXPECT_EQ(finder->counter, c.chosen);
        // Local positions can be compared because the view and the spots share the parent Rig.
        EXPECT_EQ(FindObject("/Rig/View")->transform->LocalPosition(),
                  FindObject("/Rig/" + c.spots[c.chosen])->transform->LocalPosition());
    }
    // The last case left two spots, 0 and 1, so 2 is the first index past the list.
    finder->counter = 2;
    EXPECT_FALSE(finder->RaycastFromPosition());
}

}  // namespace
