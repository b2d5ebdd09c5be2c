#include "tests/support/scene.hpp"

TEST(Widgets, MoversEndUpWhereTheirSettingsSay) {
    LoadTestScene(R"(
- {name: Fan, Rotate: [0, 45, 0]}
- {name: Buoy, at: [0, 5, 0], TweenUpDown: {}}
- use: UI/Screen
  children:
    - {name: Card, Rect: {anchor: left, size: 50}, ImageAnimation: {finalPosition: [300, 40], time: 0.5, Delay: 1}}
    - {name: Coin, Rect: {at: [10, 20], size: 50}, CoinsAnimation: {finalPosition: [500, 500], time: 0.5}}
- {name: Camera, rotate: [85, 0, 0], CameraOrbit: {target: /Fan}}
)");
    StepSeconds(2);
    EXPECT_NEAR(FindObject("Fan")->transform->EulerAngles().y, 90, 1);
    EXPECT_NEAR(FindObject("Buoy")->transform->Position().y, 7, 0.1);
    EXPECT_NEAR(Distance(ComponentOf<Rect>("Card")->AnchoredPosition(), {300, 40}), 0, 0.01);
    EXPECT_FALSE(FindObject("/Screen/Coin")->IsActive());
    EXPECT_NEAR(Distance(ComponentOf<Rect>("/Screen/Coin")->AnchoredPosition(), {10, 20}), 0, 0.01);
    EXPECT_NEAR(FindObject("Camera")->transform->EulerAngles().x, 80, 0.1);
}

TEST(Widgets, AFlipBookShowsOnePageAtATimeInOrder) {
    LoadTestScene(R"(- {name: Book, PlayGIF: ./*, children: [{name: "${i}", active: false, repeat: 3}]})");
    std::string seen;
    for (int frame = 0; frame < 16; ++frame, StepFrames()) {
        const auto pages = FindObject("Book")->transform->Children().Where([](auto page) { return page->IsActive(); });
        ASSERT_EQ(pages.Count(), 1);
        if (!seen.ends_with(pages[0]->Name())) seen += pages[0]->Name();
    }
    EXPECT_TRUE(seen.starts_with("0120")) << seen;
}

TEST(Widgets, BlinkingRunsOnlyNearThePlayer) {
    LoadTestScene(R"(
- {name: Hero, tag: Player, at: [9, 0, 0]}
- {name: Lamp, Image: Icons/Star, Blink: {One: Icons/Star, two: Icons/StarEmpty}, Blinking: {}}
)");
    StepSeconds(0.3f);
    EXPECT_EQ(ComponentOf<Image>("Lamp")->sprite, Sprite::Load("Icons/Star"));
    FindObject("Hero")->transform->SetPosition({4, 0, 0});
    StepSeconds(0.3f);
    EXPECT_EQ(ComponentOf<Image>("Lamp")->sprite, Sprite::Load("Icons/StarEmpty"));
}

TEST(Widgets, SlowMotionEndsWithItsObject) {
    LoadTestScene(R"(
- {name: Slow, AudioSource: {}, TimeDillator: {dillationAudioSource: .}}
- {name: Timer, SequentialDestroy: [{entityObject: /Slow, operationWaiting: 0.2}]}
)");
    StepSeconds(0.9f);
    EXPECT_EQ(Time::Scale(), 0.2f);
    EXPECT_EQ(ComponentOf<AudioSource>("Slow")->pitch, 0.2f);
    StepSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
}
