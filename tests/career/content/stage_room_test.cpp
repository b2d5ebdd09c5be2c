#include "engine/input/feed.hpp"
#include "services/analytics/career_log.hpp"
#include "tests/support/room.hpp"

namespace {

// The prop store behind the film set, played by touch, by keys and by walking the player about.
class StageRoom : public Room {
protected:
    StageRoom() : Room("StageRoom") {}

    Vec3 Where(std::string_view path) const { return At(path)->transform->Position(); }
    void WalkTo(Vec3 place) {
        At("/Player")->transform->SetPosition(place);
        game.Step(0.1f);
    }
};

// As the store opens the soldier reloads, laughs, marches off on his boots, and is gone.
TEST_F(StageRoom, TheSoldierReloadsLaughsAndMarchesOff) {
    const auto soldier = At("/Soldier");
    const auto rifle = At("/Soldier/Rifle")->Get<AudioSource>();
    const auto laugh = soldier->Get<AudioSource>();
    game.Step(0.9f);
    EXPECT_FALSE(rifle->IsPlaying());
    game.Step(0.2f);
    EXPECT_TRUE(rifle->IsPlaying());
    EXPECT_FALSE(laugh->IsPlaying());
    game.Step(1);
    EXPECT_TRUE(laugh->IsPlaying());
    EXPECT_FALSE(At("/Soldier/Boots")->ActiveSelf());
    game.Step(1);
    EXPECT_TRUE(At("/Soldier/Boots")->Get<AudioSource>()->IsPlaying());
    game.Step(2);
    EXPECT_FALSE(soldier);
}

// The train waits two seconds on its switched-on track and then runs along it; the terminal's screen swaps its
// pictures once the power is on; the served cup reaches the tray a second later, standing where it stood.
TEST_F(StageRoom, TheTrainTheTerminalAndTheCupGoWhenTheirButtonsSaySo) {
    const auto screen = At("/Terminal/Screen")->Get<Animator>();
    const auto cup = At("/Cup");
    const Vec3 stood = cup->transform->Position();
    EXPECT_FALSE(screen->IsEnabled());
    game.Tap("TrackOn");
    game.Tap("PowerOn");
    game.Tap("ServeCup");
    EXPECT_TRUE(screen->IsEnabled());
    game.Step(0.5f);
    EXPECT_FALSE(cup->transform->Parent());
    game.Step(0.6f);
    EXPECT_EQ(cup->transform->Parent(), At("/Cart/Tray")->transform);
    EXPECT_LT(Distance(cup->transform->Position(), stood), 1e-4f);
    game.Step(0.8f);
    EXPECT_LT(Distance(Where("/Train"), Vec3(-7.1f, 1.2f, 5.9f)), 1e-3f);
    game.Step(1.5f);
    EXPECT_GT(Where("/Train").x, -7);
    game.Step(2);
    EXPECT_NEAR(Where("/Train").x, -5, 1e-3f);
    EXPECT_NE(At("/Terminal/Screen/Green")->transform->LocalScale().y, 1);
}

// Walking up to the dresser numbers its drawers and its cabinet door; a typed number opens that one and leaves the
// others shut, and walking off takes the numbers away.
TEST_F(StageRoom, ADeskPlayerOpensTheDresserByNumber) {
    const auto labels = [] {
        int count = 0;
        for (const auto& root : Scenes::Roots()) count += root->object->name.starts_with("DoorNumber");
        return count;
    };
    for (float z = 2; z <= 5.2f; z += 0.4f) {
        WalkTo({3, 0, z});
        game.Step(0.2f);
    }
    EXPECT_EQ(labels(), 3);
    const float shut = At("/Dresser/Drawer2")->transform->LocalPosition().z;
    input::Type("2");
    game.Step(1.5f);
    EXPECT_LT(At("/Dresser/Drawer2")->transform->LocalPosition().z, shut - 0.2f);
    EXPECT_NEAR(At("/Dresser/Drawer1")->transform->LocalPosition().z, shut, 1e-4f);
    for (float z = 4.8f; z >= 0; z -= 0.6f) {
        WalkTo({3, 0, z});
        game.Step(0.2f);
    }
    EXPECT_EQ(labels(), 0);
}

// The crystal ball answers a touch in the log, and with nothing else.
TEST_F(StageRoom, TheCrystalBallAnswersATouch) {
    Constant::canLog = true;
    testing::internal::CaptureStderr();
    game.Tap("Crystal");
    const std::string log = testing::internal::GetCapturedStderr();
    Constant::canLog = false;
    EXPECT_NE(log.find("Magic Object has been clicked"), std::string::npos);
}

// The flask bubbles a second in and smokes a second and a half later; the picture leaves its crate two seconds in
// for a place before the crate; the spark flares and is out within the second.
TEST_F(StageRoom, TheBenchThePictureAndTheSparkKeepTheirTimes) {
    game.Step(0.9f);
    EXPECT_FALSE(At("/Bench/Bubbles")->ActiveSelf());
    game.Step(0.2f);
    EXPECT_TRUE(At("/Bench/Bubbles")->ActiveSelf());
    EXPECT_FALSE(At("/Bench/Smoke")->ActiveSelf());
    game.Step(1.5f);
    EXPECT_TRUE(At("/Bench/Smoke")->ActiveSelf());
    const auto picture = At("/Shipping/Picture");
    EXPECT_EQ(picture->transform->Parent(), At("/Shipping")->transform);
    EXPECT_LT(Distance(picture->transform->LocalPosition(), Vec3(0, 0, -0.4f)), 1e-4f);

    game.Tap("Sparks");
    game.Step(0.3f);
    EXPECT_TRUE(At("/Spark")->ActiveSelf());
    EXPECT_GT(At("/Spark")->transform->LocalScale().x, 1);
    game.Step(0.6f);
    EXPECT_FALSE(At("/Spark")->ActiveSelf());
}

// Thrown, Dunsk's plunger leaves his hand and flies; it is back in his hand when the throw is over and put away
// after.
TEST_F(StageRoom, DunsksPlungerLeavesHisHandAndComesBack) {
    EXPECT_TRUE(At("/Dunsk/Plunger")->ActiveSelf());
    game.Tap("ThrowPlunger");
    game.Step(0.5f);
    EXPECT_FALSE(At("/Dunsk/Plunger")->ActiveSelf());
    EXPECT_TRUE(At("/Dunsk/Throw/Flying")->ActiveSelf());
    game.Step(1.2f);
    EXPECT_TRUE(At("/Dunsk/Plunger")->ActiveSelf());
    EXPECT_FALSE(At("/Dunsk/Throw/Flying")->ActiveSelf());
    game.Step(0.9f);
    EXPECT_FALSE(At("/Dunsk/Plunger")->ActiveSelf());
}

// The trap door puts the player on the stage; the slowed game runs at full speed again as the cat steps off the radar
// mat, and the mat goes as the player steps on it; the wardrobe offers the hide button only while he stands in it, and
// the hide lesson stops the game until it is closed.
TEST_F(StageRoom, ThePlayerIsMovedTaughtAndOfferedAHidingPlace) {
    game.Tap("Trap");
    EXPECT_LT(Distance(Where("/Player"), Vec3(5.5f, 0.44f, 5)), 1e-4f);

    const auto cat = At("/Cat")->transform;
    cat->SetPosition({-2.5f, 0, -1});
    game.Step(0.1f);
    Time::SetScale(0.5f);
    cat->SetPosition({-2.5f, 0, 1});
    game.Step(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(At("/RadarMat")->ActiveSelf());
    WalkTo({-2.5f, 0, -1});
    EXPECT_FALSE(At("/RadarMat")->ActiveSelf());

    EXPECT_FALSE(At("/Screen/Hide")->ActiveSelf());
    for (int visit = 0; visit < 2; ++visit) {
        WalkTo({6.5f, 0, 1});
        EXPECT_TRUE(At("/Screen/Hide")->ActiveSelf());
        WalkTo({4, 0, 1});
        EXPECT_FALSE(At("/Screen/Hide")->ActiveSelf());
    }
    WalkTo({6.5f, 0, 1});
    game.Tap("Hide");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(At("/Screen/HideLesson")->ActiveSelf());
    game.Tap("GotIt");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(At("/Screen/HideLesson")->ActiveSelf());
}

}  // namespace

namespace {

// The power cut stills the terminal's screen; the clapperboard claps at "Action!" and opens again; the fan spins from
// the start.
TEST_F(StageRoom, ThePowerCutTheClapperAndTheFan) {
    const auto screen = At("/Terminal/Screen")->Get<Animator>();
    game.Tap("PowerOn");
    EXPECT_TRUE(screen->IsEnabled());
    game.Tap("PowerOff");
    EXPECT_FALSE(screen->IsEnabled());

    const auto clapper = At("/Clapper")->Get<Animator>();
    EXPECT_EQ(clapper->StateName(), "Open");
    game.Tap("Action");
    EXPECT_EQ(clapper->StateName(), "Clap");
    game.Step(0.7f);
    EXPECT_EQ(clapper->StateName(), "Open");

    EXPECT_TRUE(At("/Fan/Blades")->Get<Animator>()->IsEnabled());
    const float turned = At("/Fan/Blades")->transform->LocalEulerAngles().z;
    game.Step(0.1f);
    EXPECT_NE(At("/Fan/Blades")->transform->LocalEulerAngles().z, turned);
}

}  // namespace
