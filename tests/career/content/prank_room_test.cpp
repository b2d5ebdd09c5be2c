#include "career/level/game_manager.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/support/room.hpp"

namespace {

// The junk room of the older props, used as a player does: the view comes in reach, the Use button shows, a tap.
class PrankRoom : public Room {
protected:
    PrankRoom() : Room("PrankRoom") {}
    void TearDown() override {
        Constant::CurrLevel = 1;
        Constant::currentEpisode = 1;
        PreferenceManager::paintSpray = false;
    }

    // Stands the player where his view is in reach of a prop, or out of reach of all of them.
    void StandAt(Vec3 place) {
        At("/Player")->transform->SetPosition(place);
        game.Step(0.1f);
    }
    void StandAway() { StandAt({0, 0, -3.5f}); }
    bool Offered(std::string_view button = "Use") { return game.CanTap(button); }
    // In reach of the prop standing at `place`, taps Use as soon as it shows.
    void UseAt(Vec3 place) {
        StandAt(place);
        ASSERT_TRUE(Offered());
        game.Tap("Use");
    }
    void Reopen(int level) {
        Constant::CurrLevel = level;
        game.Open("PrankRoom");
    }
};

constexpr Vec3 kChair{-5, 0, 3.3f}, kFreezer{-2.6f, 0, 3.5f}, kSideTable{-0.3f, 0, 3.8f}, kGallery{2.2f, 0, 4.38f},
    kWindow{5.6f, 0, 4.48f}, kStone{-4.5f, 0, 0.3f}, kTable{-1.6f, 0, 0.6f}, kPatch{1.2f, 0, 0.6f},
    kSwitch{5.48f, 0, 2.2f}, kCarrier{3.8f, 0, 0.6f}, kCupboard{3.9f, 0, 4}, kSink{-3.6f, 0, -2.6f};

// The pin goes on the chair once, with the key that the house gives at the start. In the first level the tutorial's
// arrows turn back a while after; in the eighth the glue runs down onto the floor; elsewhere neither.
TEST_F(PrankRoom, ThePinGoesOnTheChairOnceAndTheLevelSaysWhatFollows) {
    for (const int level : {1, 3, 8}) {
        Reopen(level);
        UseAt(kChair);
        game.Step(1.3f);
        EXPECT_TRUE(At("/Armchair/Pin")->ActiveSelf()) << level;
        EXPECT_EQ(At("/Armchair/Back")->ActiveSelf(), level == 1) << level;
        EXPECT_EQ(At("/Armchair/Forward")->ActiveSelf(), level != 1) << level;
        EXPECT_EQ(At("/Armchair/Drips")->ActiveSelf(), level == 8) << level;
        StandAway();
        StandAt(kChair);
        ASSERT_TRUE(Offered());
        At("/Armchair/Pin")->SetActive(false);
        game.Tap("Use");
        game.Step(0.5f);
        EXPECT_FALSE(At("/Armchair/Pin")->ActiveSelf()) << "a second pin, level " << level;
    }
}

// The freezer's lid swings up on the photos, the side table's drawer opens on the chock with a thud, two pictures of
// the gallery come down, the stone flies at the wall with its highlight gone, and the scissors cut the paper into its
// ghost. Each is done with for good: its Use is not offered again.
TEST_F(PrankRoom, TheFurnitureOpensThePicturesComeDownAndThePaperIsCut) {
    UseAt(kFreezer);
    UseAt(kSideTable);
    EXPECT_TRUE(At("/SideTable")->Get<AudioSource>()->IsPlaying());
    UseAt(kGallery);
    UseAt(kStone);
    UseAt(kTable);
    EXPECT_TRUE(At("/CraftTable/Scissors")->ActiveSelf());
    game.Step(1.3f);
    EXPECT_NEAR(At("/Freezer/Lid")->transform->LocalEulerAngles().x, 270, 0.1f);
    EXPECT_LT(Distance(At("/Freezer/Photos")->transform->LocalPosition(), Vec3(0, 1.6f, 0)), 1e-4f);
    EXPECT_TRUE(At("/SideTable/Chock")->ActiveSelf());
    EXPECT_NEAR(At("/SideTable/Drawer")->transform->LocalEulerAngles().y, 90, 0.1f);
    for (const auto& [picture, hangs] : {std::pair{"One", true}, {"Two", true}, {"Three", false}, {"Four", false}})
        EXPECT_EQ(At(std::string("/Gallery/") + picture)->ActiveSelf(), hangs) << picture;
    EXPECT_FALSE(At("/Stone/Ring")->ActiveSelf());
    EXPECT_GT(At("/Stone/Rock")->transform->LocalPosition().z, 2.3f);
    EXPECT_FALSE(At("/CraftTable/Paper")->ActiveSelf());
    EXPECT_FALSE(At("/CraftTable/Scissors")->ActiveSelf());
    EXPECT_TRUE(At("/CraftTable/Ghost")->ActiveSelf());
    for (const Vec3& spot : {kFreezer, kSideTable, kGallery, kStone}) {
        StandAway();
        StandAt(spot);
        EXPECT_FALSE(Offered()) << spot.x;
    }
}

// The window stays shut without the key of the hook and keeps offering itself; with the key it opens on the garden.
TEST_F(PrankRoom, TheWindowOpensOnlyWithTheKeyFromTheHook) {
    UseAt(kWindow);
    game.Step(1.1f);
    EXPECT_FALSE(At("/Window/Garden")->ActiveSelf());
    EXPECT_TRUE(Offered());
    StandAway();
    game.Tap("TakeKey");
    EXPECT_TRUE(GameManager::Instance->hasKey(7));
    UseAt(kWindow);
    game.Step(1.1f);
    EXPECT_TRUE(At("/Window/Garden")->ActiveSelf());
    EXPECT_NEAR(At("/Window/Left")->transform->LocalEulerAngles().z, 270, 0.1f);
    EXPECT_NEAR(At("/Window/Right")->transform->LocalEulerAngles().z, 90, 0.1f);
}

// The switch offers its own button only in reach; each flick turns both lamps and tips the rocker.
TEST_F(PrankRoom, TheWallSwitchFlicksTheLampsFromItsOwnButton) {
    EXPECT_FALSE(Offered("Flick"));
    StandAt(kSwitch);
    EXPECT_FALSE(Offered());
    for (const bool lit : {true, false}) {
        game.Tap("Flick");
        game.Step(1.1f);
        EXPECT_EQ(At("/LampL")->ActiveSelf(), lit);
        EXPECT_EQ(At("/LampR")->ActiveSelf(), lit);
        EXPECT_NEAR(DeltaAngle(0, At("/Switch/Rocker")->transform->LocalEulerAngles().x), lit ? -38 : 30, 0.1f);
    }
    StandAway();
    EXPECT_FALSE(Offered("Flick"));
}

// The chalk goes on the floor only with the paint spray in hand; either way the patch's button goes.
TEST_F(PrankRoom, TheFloorTakesChalkOnlyWithThePaintSpray) {
    for (const bool spray : {false, true}) {
        PreferenceManager::paintSpray = spray;
        game.Open("PrankRoom");
        UseAt(kPatch);
        EXPECT_EQ(At("/FloorPatch/Chalk")->ActiveSelf(), spray);
        EXPECT_FALSE(Offered());
    }
}

// The cat's carrier answers nothing and keeps offering itself; the cupboard opens by the base's own steps and is done.
TEST_F(PrankRoom, TheCarrierAnswersNothingAndTheCupboardOpens) {
    UseAt(kCarrier);
    game.Step(0.5f);
    EXPECT_TRUE(Offered());
    UseAt(kCupboard);
    EXPECT_FALSE(Offered());
    game.Step(0.3f);
    EXPECT_TRUE(At("/Cupboard/Open")->ActiveSelf());
    EXPECT_FALSE(At("/Cupboard/Shut")->ActiveSelf());
}

// The robber at the mirror is let be until the dye is mixed; mixed at the sink (each press mixes again, the button
// stays), he cries out and the shower comes on for him, and the close view follows three and a half seconds on.
TEST_F(PrankRoom, TheMixedDyeSendsTheRobberAtTheMirrorRunning) {
    const auto cry = At("/Mirror")->Get<AudioSource>();
    At("/Guard")->transform->SetPosition({-6.2f, 0, -1.5f});
    game.Step(0.1f);
    EXPECT_FALSE(cry->IsPlaying());
    At("/Guard")->transform->SetPosition({-6, 0, -4.5f});
    UseAt(kSink);
    EXPECT_TRUE(Offered());
    game.Step(3.1f);
    EXPECT_FALSE(At("/Sink/Left")->ActiveSelf());
    At("/Guard")->transform->SetPosition({-6.2f, 0, -1.5f});
    game.Step(0.1f);
    EXPECT_TRUE(cry->IsPlaying());
    EXPECT_TRUE(At("/Shower")->ActiveSelf());
    game.Step(3.3f);
    EXPECT_FALSE(At("/HairView")->ActiveSelf());
    game.Step(0.2f);
    EXPECT_TRUE(At("/HairView")->ActiveSelf());
}

}  // namespace
