#include "career/content/authoring_tools.hpp"
#include "engine/input/feed.hpp"
#include "tests/support/room.hpp"

namespace {

// The workshop of the authoring tools.
class ToolsRoom : public Room {
protected:
    ToolsRoom() : Room("ToolsRoom") {}

    void Press(Key key) {
        input::KeyDown(key);
        game.StepFrames(1);
        input::KeyUp(key);
        game.StepFrames(1);
    }
    std::string Readout() const { return At("/Watch/Readout")->Get<Text>()->text; }
};

// Plus starts the stopwatch and stops it again; the game runs twenty times as fast from the frame shift goes down until
// it comes up.
TEST_F(ToolsRoom, TheStopwatchTimesARunAndShiftRunsItFast) {
    EXPECT_EQ(Readout(), "Time: 0:0");
    Press(Key::Plus);
    game.Step(1.5f);
    EXPECT_EQ(Readout().substr(0, 8), "Time: 1:");
    input::KeyDown(Key::Shift);
    game.StepFrames(1);
    EXPECT_EQ(Time::Scale(), 20);
    game.StepFrames(5);
    EXPECT_EQ(Time::Scale(), 20);
    input::KeyUp(Key::Shift);
    game.StepFrames(1);
    EXPECT_EQ(Time::Scale(), 1);
    Press(Key::Plus);
    const std::string stopped = Readout();
    game.Step(1);
    EXPECT_EQ(Readout(), stopped);
}

// The gift button puts a gift in the place of each marker; the swapper's three balls give way to one crate named like
// it, and the swapper's tool is gone.
TEST_F(ToolsRoom, MarkersBecomeGiftsAndTheSwapperKeepsOneCrate) {
    const auto markers = At("/Markers")->transform;
    const Vec3 second = markers->Child(1)->Position();
    game.Tap("GiftButton");
    ASSERT_EQ(markers->ChildCount(), 2);
    EXPECT_LT(Distance(markers->Child(1)->Position(), second), 1e-4f);
    EXPECT_NEAR(markers->Child(1)->EulerAngles().y, 30, 0.01f);
    for (const auto& child : markers->Children()) EXPECT_NE(child->object->name, "A");

    const auto swapper = At("/Swapper");
    const auto parts = swapper->Components().size();
    swapper->Get<ObjectC>()->exec = true;
    game.StepFrames(2);
    ASSERT_EQ(swapper->transform->ChildCount(), 1);
    EXPECT_EQ(swapper->transform->Child(0)->object->name, "Swapper");
    EXPECT_EQ(swapper->Components().size(), parts - 1);
}

// The walker's path is drawn to its goal, and nothing more once it stands there; the finder
// lists the workshop's lamp.
TEST_F(ToolsRoom, TheWalkersPathIsDrawnAndTheLampFound) {
    const auto line = At("/Walker")->Get<LineRenderer>();
    EXPECT_TRUE(line->points.empty());
    game.Step(1);
    ASSERT_GE(line->points.Count(), 1);
    EXPECT_LT(Distance(line->points.back(), At("/Goal")->transform->Position()), 0.3f);
    game.Step(8);
    const auto drawn = line->points.Count();
    game.Step(1);
    EXPECT_EQ(line->points.Count(), drawn);

    game.Tap("LightsButton");
    const auto finder = At("/Finder")->Get<SceneFinder>();
    ASSERT_EQ(finder->lightsInScene.Count(), 1);
    EXPECT_EQ(finder->lightsInScene[0]->object->name, "Lamp");
}

// A pin laid on the board puts up the test HUD's hand button and taking it off puts it away; the gauge drains a
// hundredth every hundredth of a second until it is empty.
TEST_F(ToolsRoom, APinOnTheBoardShowsTheHandAndTheGaugeDrains) {
    const auto pin = At("/Pin")->transform;
    pin->SetPosition({-5, 0.3f, 0.5f});
    game.StepFrames(2);
    EXPECT_TRUE(Shown("/TestPanel/Hand"));
    pin->SetPosition({-5, 0.3f, -1.5f});
    game.StepFrames(2);
    EXPECT_FALSE(Shown("/TestPanel/Hand"));

    const auto fill = At("/TestPanel/Gauge/Fill")->Get<Image>();
    game.Tap("DrainButton");
    game.Step(0.5f);
    EXPECT_GT(fill->fill, 0.2f);
    EXPECT_LT(fill->fill, 0.8f);
    game.Step(1.5f);
    EXPECT_LE(fill->fill, 0.001f);
    EXPECT_GT(fill->fill, -0.01f);
}

}  // namespace

namespace {

// The cannon aims at the goal from the start; the bench puts up one copy of its effect and of its panel a press.
TEST_F(ToolsRoom, TheCannonAimsAndTheBenchPutsUpCopies) {
    const auto cannon = At("/Cannon")->transform;
    const Vec3 aim = Normalized(At("/Goal")->transform->Position() - cannon->Position());
    EXPECT_GT(Dot(cannon->Forward(), aim), 0.999f);
    const auto roots = [] { return Scenes::Roots().size(); };
    const auto before = roots();
    game.Tap("EffectButton");
    EXPECT_EQ(roots(), before + 1);
    game.Tap("PanelButton");
    EXPECT_EQ(roots(), before + 2);
}

}  // namespace
