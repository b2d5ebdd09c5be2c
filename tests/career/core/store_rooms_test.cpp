#include <gtest/gtest.h>

#include "career/core/interactables.hpp"
#include "career/core/inventory.hpp"
#include "career/core/level_items.hpp"
#include "career/core/locks.hpp"
#include "career/core/props.hpp"
#include "career/core/robber_doors.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "tests/players/career.hpp"

// The test rooms of the house's stores, cupboards and safes, its older magic and its special pickups, opened by the
// real level road and played by touch.
namespace {

using namespace career;

float Yaw(const Ref<GameObject>& object) { return DeltaAngle(0, object->transform->LocalEulerAngles().y); }

// Without the crowbar the store's button never shows and the safe is dead to the crosshair. With it, the button
// prises the double door open; walking into the store takes the card from its shelf, the card wakes the safe, and
// the necklace taken from the open safe wins the level.
TEST(CellarStoreRoom, TheCrowbarPrisesTheStoreOpenAndItsCardOpensTheSafeWithTheNecklace) {
    Driver game;
    OpenTestRoom(game, "CellarStoreRoom");
    const auto store = game.ObjectAt("CellarStore")->Get<::OpenDoor>();
    const auto card = game.ObjectAt("KeyCard")->Get<CardState>();
    const auto safe = game.ObjectAt("CardSafe")->Get<InteractableDoor>();
    const Ref<GameObject> necklace = game.ObjectAt("CardSafe/Necklace");

    ASSERT_TRUE(PlayMoves(game, {WaitUntilFree(), WalkTo({15.0f, -2.6f, 20.5f}, 0.3f), career::Wait(0.5f)}, 60));
    EXPECT_FALSE(game.ObjectAt("CrowbarButton")->IsActive()) << "no crowbar, no button";
    ASSERT_TRUE(PlayMoves(game, {WalkTo({13.6f, -2.6f, 20.6f}, 0.3f), AimAt("CardSafe"), career::Wait(0.5f)}, 20));
    EXPECT_FALSE(HUD::Instance->isCrossHairFocused) << "the safe waits for its card";

    ASSERT_TRUE(PlaySolution(game, 90));
    EXPECT_EQ(store->doorValue, 1);
    EXPECT_NEAR(Yaw(game.ObjectAt("CellarStore/LeafLeft")), 90, 1) << "both leaves swing out into the cellar";
    EXPECT_NEAR(Yaw(game.ObjectAt("CellarStore/LeafRight")), -90, 1);
    EXPECT_TRUE(card->cardValue);
    EXPECT_FALSE(card->object->IsActive()) << "the card is taken from the shelf";
    EXPECT_TRUE(safe->isDoorOpen);
    ASSERT_TRUE(game.StepUntil([&] { return !necklace->IsActive(); }, 3)) << "the necklace flies to the player";
    EXPECT_TRUE(game.StepUntil([] { return AtLevelComplete(); }, 5));
}

// The wand taken from the dress-up box flies to the player; its spell makes the sleeping doll on the bunk swell to a
// child's height, the jester stands there awake, and the level is won.
TEST(PuppetRoom, TheWandWakesTheJesterDollAndWinsTheLevel) {
    Driver game;
    OpenTestRoom(game, "PuppetRoom");
    const Ref<GameObject> doll = game.ObjectAt("JesterDoll"), wand = game.ObjectAt("MagicWand/Wand");
    const Ref<GameObject> awake = game.ObjectAt("LivePuppet");
    ASSERT_TRUE(PlaySolution(game, 60));
    ASSERT_TRUE(game.StepUntil([&] { return !wand->IsActive(); }, 3)) << "the wand is taken";
    ASSERT_TRUE(game.StepUntil([&] { return doll->transform->LocalScale().x > 0.4f; }, 1)) << "the doll swells";
    ASSERT_TRUE(game.StepUntil([&] { return awake->IsActive(); }, 1));
    EXPECT_FALSE(doll->IsActive()) << "and is the jester, awake";
    EXPECT_TRUE(game.StepUntil([] { return AtLevelComplete(); }, 3));
}

// Tapped from across the room first, the toy box takes the spell: the box swells and goes, and the doll sleeps on.
TEST(PuppetRoom, ATappedToyBoxTakesTheSpellInsteadOfTheDoll) {
    Driver game;
    OpenTestRoom(game, "PuppetRoom");
    const Ref<GameObject> doll = game.ObjectAt("JesterDoll"), box = game.ObjectAt("ToyBox");
    ASSERT_TRUE(PlayMoves(game, {WaitUntilFree(), AimAt("ToyBox"), TapOn("ToyBox")}, 60));
    ASSERT_TRUE(PlaySolution(game, 30));
    ASSERT_TRUE(game.StepUntil([&] { return !box->IsActive(); }, 4));
    EXPECT_TRUE(game.ObjectAt("LivePuppet")->IsActive());
    EXPECT_TRUE(doll->IsActive());
    EXPECT_NEAR(doll->transform->LocalScale().x, 0.15f, 1e-4f);
}

// Used with empty hands, the washing machine only hums. The airing cupboard's door swings open with the older
// fittings' button; with the soap from its shelf in hand the machine foams over; and the button shuts the door.
TEST(LaundryRoom, TheMachineFoamsOverOnlyWithTheSoapFromTheAiringCupboard) {
    Driver game;
    OpenTestRoom(game, "LaundryRoom");
    const Ref<GameObject> door = game.ObjectAt("AiringCupboard/Door"), foam = game.ObjectAt("MachineFront/Foam");
    ASSERT_TRUE(PlayMoves(
        game, {WaitUntilFree(), WalkTo({16.7f, 0.3f, 15.7f}, 0.3f), AimAt("MachineFront"), Interact(), career::Wait(1)},
        60));
    EXPECT_FALSE(foam->IsActive()) << "no soap, no foam";
    EXPECT_TRUE(game.ObjectAt("MachineFront")->Get<DependencyBasedEnvironmentInteractable>()->isInteractable);

    ASSERT_TRUE(PlaySolution(game, 60));
    EXPECT_NEAR(Yaw(door), 100, 1) << "the cupboard stands open";
    EXPECT_TRUE(game.StepUntil([&] { return foam->IsActive(); }, 1)) << "the machine foams over";

    ASSERT_TRUE(PlayMoves(game, {WalkTo({18.8f, 0.3f, 16.45f}, 0.3f), Use(), career::Wait(1.1f)}, 30));
    EXPECT_NEAR(Yaw(door), 0, 1) << "and the button shuts the cupboard again";
    EXPECT_TRUE(InLevel());
}

// Taken, the present on the craft table floats up to halfway before the player's eyes and hangs there, and goes in no
// slot of the tray. The bag of marbles is taken like any item, and thrown down it spills its marbles.
TEST(GiftAndMarblesRoom, ThePresentHangsBeforeThePlayerAndTheThrownBagSpillsItsMarbles) {
    Driver game;
    OpenTestRoom(game, "GiftAndMarblesRoom");
    const Ref<GameObject> present = game.ObjectAt("ConsolePresent"), spilt = game.ObjectAt("MarbleBag/Spilt");
    const Vec3 lay = present->transform->Position();
    ASSERT_TRUE(PlayMoves(
        game,
        {WaitUntilFree(), WalkTo({15.4f, 3.5f, 24.0f}, 0.3f), AimAt("ConsolePresent"), Interact(), career::Wait(1.2f)},
        60));
    const Vec3 eye = GameManager::Instance->playerCam->transform->Position();
    EXPECT_LT(Distance(present->transform->Position(), (lay + eye) / 2.0f), 0.3f) << "halfway to the eye";
    game.Step(1);
    EXPECT_LT(Distance(present->transform->Position(), (lay + eye) / 2.0f), 0.3f) << "and it stays there";
    const auto tray = GameManager::Instance->inventoryManager;
    EXPECT_FALSE(tray->GetItemAtIndex(0)) << "the present is not taken into the tray";

    ASSERT_TRUE(PlaySolution(game, 30));
    EXPECT_FALSE(spilt->IsActive()) << "the marbles wait for the bag to land";
    ASSERT_TRUE(game.StepUntil([&] { return spilt->IsActive(); }, 2)) << "and spill out of it";
    EXPECT_LT(game.ObjectAt("MarbleBag")->transform->Position().y, 3.7f) << "on the floor";
    EXPECT_TRUE(InLevel());
}

// Pressed with the older fittings' button, the bell push on the desk swings the painting out from the wall on its
// hinge, half a second later, and shows the wall safe behind it; the button is gone once it is pressed.
TEST(StudySafeRoom, TheBellPushSwingsThePaintingAwayFromTheSafe) {
    Driver game;
    OpenTestRoom(game, "StudySafeRoom");
    const Ref<GameObject> picture = game.ObjectAt("SafePicture");
    ASSERT_TRUE(PlaySolution(game, 60));
    EXPECT_FALSE(game.ObjectAt("ActionButton")->IsActive());
    EXPECT_NEAR(Yaw(picture), 0, 1) << "the painting waits for the push";
    game.Step(1.7f);
    EXPECT_NEAR(Yaw(picture), 90, 1);
    EXPECT_TRUE(InLevel());
}

// Used while the mop bucket stands on the floor, the soap stays where it is. Once the bucket stands in the butler
// sink, the soap jumps into it by itself and is done with, and the bucket foams.
TEST(ButlerSinkRoom, TheSoapJumpsIntoTheBucketOnlyOnceItStandsInTheSink) {
    Driver game;
    OpenTestRoom(game, "ButlerSinkRoom");
    const Ref<GameObject> soap = game.ObjectAt("JumpingSoap"), bucket = game.ObjectAt("MopBucket");
    const auto jumper = soap->Get<Vantrel_5::AutomaticTargetCollectors>();
    const Vec3 lay = soap->transform->Position();
    ASSERT_TRUE(PlayMoves(
        game, {WaitUntilFree(), WalkTo({16.9f, 0.3f, 15.5f}, 0.3f), AimAt("JumpingSoap"), Interact(), career::Wait(1)},
        60));
    EXPECT_EQ(Distance(soap->transform->Position(), lay), 0) << "the bucket is not in the sink yet";
    EXPECT_TRUE(jumper->isInteractable);

    ASSERT_TRUE(PlaySolution(game, 60));
    game.Step(0.6f);
    EXPECT_LT(Distance(soap->transform->Position(), bucket->transform->Position()), 0.3f) << "in the bucket";
    EXPECT_GT(bucket->transform->Position().y, 1) << "which stands in the sink";
    EXPECT_FALSE(jumper->isInteractable);
    EXPECT_TRUE(game.StepUntil([&] { return game.ObjectAt("MopBucket/Suds")->IsActive(); }, 1)) << "and foams";
    EXPECT_TRUE(InLevel());
}

// Standing in for a fifth level, the bookcase's leaves and the false back behind them are gone, and the player walks
// into the secret chamber; the toy spider thrown onto the magician's trunk vanishes into it.
TEST(MagicTrunkRoom, TheChamberStandsOpenAndTheTrunkTakesTheThrownSpider) {
    Driver game;
    OpenTestRoom(game, "MagicTrunkRoom", 1, 5);
    const Ref<GameObject> spider = game.ObjectAt("/MagicTrunkRoom(Clone)/ToySpider");
    EXPECT_FALSE(game.ObjectAt("/Furniture/Study/TwinBookcase/SecretChamber")->IsActive());
    ASSERT_TRUE(PlaySolution(game, 60));
    EXPECT_LT(GameManager::Instance->player->transform->Position().x, 11) << "in the chamber";
    ASSERT_TRUE(game.StepUntil([&] { return !spider->IsActive(); }, 2)) << "the spider vanishes";
    EXPECT_TRUE(game.ObjectAt("MagicTrunk/ToySpider")->IsActive()) << "into the trunk, which stays";
    EXPECT_TRUE(InLevel());
}

}  // namespace
