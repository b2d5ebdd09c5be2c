#include <gtest/gtest.h>

#include "career/core/detection.hpp"
#include "career/core/inventory.hpp"
#include "career/core/item_helpers.hpp"
#include "career/core/level_items.hpp"
#include "career/level/game_manager.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "tests/players/career.hpp"

// The test rooms of the house for the level-bound pickups and placers and their follow-ups, played by touch.
namespace {

using namespace career;
using Vantrel_5::LevelBasedItemPlacer;

bool InTray(ItemName item) { return GameManager::Instance->inventoryManager->IsItemInInventory(item); }

// Whether the crosshair rests on a placer that takes the item in hand.
bool PlacerTakesTheHeldItem() { return GameManager::Instance->player->Get<InteractionWithView>()->IsPlacerMatched; }

// The spider goes into Dunsk's open case, which packs it away and takes more; the spider is struck off both cases, so
// Parvo's, which waited for nothing else, is put away. The teeth go in beside it, the lid shuts on them, and the case
// is taken with both inside.
TEST(SuitcaseRoom, ThePackedSuitcaseTakesMoreAndTheSpareCaseIsPutAway) {
    Driver game;
    OpenTestRoom(game, "SuitcaseRoom");
    const Ref<GameObject> dunsks = game.ObjectAt("DunskSuitcase"), spider = game.ObjectAt("Spider");
    const auto cases = dunsks->Get<LevelBasedItemPlacer>();
    const auto parvos = game.ObjectAt("ParvoSuitcase")->Get<LevelBasedItemPlacer>();
    EXPECT_FALSE(dunsks->transform->Parent()) << "the case has left its group";
    EXPECT_LT(Distance(dunsks->transform->Position(), {1.75f, 3.5f, 15.55f}), 0.01f) << "where it was set down";

    ASSERT_TRUE(PlayMoves(game,
                          {WaitUntilFree(), WalkTo({1.2f, 3.5f, 20.0f}), AimAt("Spider"), Interact(),
                           career::Wait(1.2f), AimAt("Teeth"), Interact(), career::Wait(1.2f),
                           WalkTo({1.9f, 3.5f, 17.3f}), SelectSlot(0), AimAt("CaseLeft"), Interact(), career::Wait(1)},
                          60));
    EXPECT_EQ(spider->transform->Parent(), dunsks->transform) << "the spider lies in Dunsk's case";
    EXPECT_FALSE(game.ObjectAt("DunskSuitcase/Socks")->IsActive());
    EXPECT_TRUE(cases->isInteractable) << "packed away, the case takes more";
    EXPECT_EQ(*cases->dependencyItems, List<ItemName>{ItemName::MonkeyToy});
    EXPECT_FALSE(parvos->IsEnabled()) << "Parvo's case has nothing left to wait for";
    EXPECT_FALSE(parvos->isInteractable);

    ASSERT_TRUE(PlayMoves(game, {SelectSlot(1), AimAt("ParvoSuitcase"), career::Wait(0.3f)}, 20));
    EXPECT_FALSE(game.CanTap("InteractButton")) << "the put-away case is not offered";
    ASSERT_TRUE(PlayMoves(game, {AimAt("CaseRight"), Interact(), career::Wait(1)}, 20));
    EXPECT_TRUE(game.ObjectAt("DunskSuitcase/Lid/Shut")->IsActive());
    EXPECT_TRUE(cases->isInteractable);

    ASSERT_TRUE(PlayMoves(game, {AimAt("DunskSuitcase"), Interact(), career::Wait(1.2f)}, 20));
    EXPECT_TRUE(InTray(ItemName::Brown_Suitcase)) << "the case is taken";
    EXPECT_EQ(spider->transform->Parent(), dunsks->transform) << "with the spider still inside";
    EXPECT_TRUE(InLevel());
}

// With the gloves in hand the bee box is taken and the bees settle: the honey comes into the hand by itself and the key
// in the grass among them can be reached. Only the gloves and the key, which report themselves, are listed; the box,
// whose kind skips its start, is not.
TEST(HiveRoom, GlovedHandsSettleTheBeesForTheHoneyAndTheKey) {
    Driver game;
    OpenTestRoom(game, "HiveRoom");
    const Ref<GameObject> swarm = game.ObjectAt("HiveSwarm");
    ASSERT_TRUE(PlayMoves(game,
                          {WaitUntilFree(), WalkTo({26.3f, 0, 38.9f}), AimAt("BeekeepersGloves"), Interact(),
                           career::Wait(1.2f), SelectSlot(0), AimAt("HiveKey"), career::Wait(0.3f)},
                          60));
    EXPECT_FALSE(game.CanTap("InteractButton")) << "the key is out of reach among the bees";
    ASSERT_TRUE(PlayMoves(game, {AimAt("BeeBox"), Interact(), career::Wait(1.2f)}, 20));
    EXPECT_TRUE(InTray(ItemName::BEEHIVE_FISHBOWL));
    EXPECT_FALSE(swarm->IsActive()) << "the bees have settled";
    ASSERT_TRUE(game.StepUntil([] { return InTray(ItemName::Honey); }, 3)) << "the honey comes by itself";
    ASSERT_TRUE(PlayMoves(game, {AimAt("HiveKey"), Interact(), career::Wait(1.2f)}, 20));
    EXPECT_TRUE(InTray(ItemName::BLUEDOORKEY));

    List<ItemName> listed;
    for (const auto& item : Vantrel_5::ItemRefs::instance->items) listed.Add(item->itemName);
    EXPECT_EQ(listed, (List<ItemName>{ItemName::WORK_GLOVES, ItemName::BLUEDOORKEY}));
    EXPECT_TRUE(InLevel());
}

// Bare hands take the box as well, but the bees swarm on: no honey, and the key stays out of reach.
TEST(HiveRoom, BareHandsTakeTheBoxButTheBeesSwarmOn) {
    Driver game;
    OpenTestRoom(game, "HiveRoom");
    ASSERT_TRUE(PlayMoves(game,
                          {WaitUntilFree(), WalkTo({26.3f, 0, 38.9f}), AimAt("BeeBox"), Interact(), career::Wait(3),
                           AimAt("HiveKey"), career::Wait(0.3f)},
                          60));
    EXPECT_TRUE(InTray(ItemName::BEEHIVE_FISHBOWL));
    EXPECT_TRUE(game.ObjectAt("HiveSwarm")->IsActive());
    EXPECT_FALSE(InTray(ItemName::Honey));
    EXPECT_FALSE(game.CanTap("InteractButton"));
}

// Put into the toaster, the popper faces the way the player does, pops the toast up, sprays its confetti and is spent.
TEST(BreakfastRoom, ThePopperBangsInTheToasterAndIsSpent) {
    Driver game;
    OpenTestRoom(game, "BreakfastRoom");
    const Ref<GameObject> popper = game.ObjectAt("Popper");
    ASSERT_TRUE(PlayMoves(game,
                          {WaitUntilFree(), WalkTo({16.7f, 0.3f, 25.3f}), AimAt("Popper"), Interact(),
                           career::Wait(1.2f), AimAt("Toaster"), Interact(), career::Wait(0.5f)},
                          60));
    EXPECT_TRUE(game.ObjectAt("Toaster/ToastUp")->IsActive()) << "the toast pops up";
    EXPECT_NEAR(
        DeltaAngle(popper->transform->EulerAngles().y, GameManager::Instance->player->transform->EulerAngles().y), 0,
        1);
    EXPECT_TRUE(popper->IsActive());
    ASSERT_TRUE(game.StepUntil([&] { return game.ObjectAt("PopperConfetti")->IsActive(); }, 1)) << "bang";
    EXPECT_TRUE(popper->IsActive());
    EXPECT_TRUE(game.StepUntil([&] { return !popper->IsActive(); }, 1)) << "and the popper is spent";
    EXPECT_TRUE(InLevel());
}

// The bucket on the floor does not take the washing-up liquid; stood in the sink, it does, and foams.
TEST(BreakfastRoom, TheBucketTakesTheLiquidOnlyInTheSink) {
    Driver game;
    OpenTestRoom(game, "BreakfastRoom");
    ASSERT_TRUE(PlayMoves(
        game,
        {WaitUntilFree(), WalkTo({18.9f, 0.3f, 24.8f}), AimAt("WashingUpLiquid"), Interact(), career::Wait(1.2f),
         SelectSlot(0), WalkTo({18.7f, 0.3f, 26.5f}), AimAt("MopBucket"), career::Wait(0.3f)},
        60));
    EXPECT_FALSE(PlacerTakesTheHeldItem()) << "not on the floor";
    ASSERT_TRUE(PlayMoves(game,
                          {Interact(), career::Wait(1.2f), WalkTo({18.9f, 0.3f, 25.85f}), SelectSlot(1), AimAt("Sink"),
                           Interact(), career::Wait(1), SelectSlot(0), AimAt("MopBucket"), career::Wait(0.3f)},
                          30));
    EXPECT_TRUE(PlacerTakesTheHeldItem()) << "in the sink";
    ASSERT_TRUE(PlayMoves(game, {Interact(), career::Wait(1)}, 10));
    EXPECT_TRUE(game.ObjectAt("MopBucket/Suds")->IsActive());
    EXPECT_TRUE(InLevel());
}

// Wound, the egg timer rings within earshot of the house for five seconds and falls quiet by itself; Parvo leaves his
// programme, comes to the stove to see to it, and goes back.
TEST(BreakfastRoom, TheEggTimerRingsForAWhileAndParvoComesToIt) {
    Driver game;
    OpenTestRoom(game, "BreakfastRoom");
    const Ref<GameObject> ringing = game.ObjectAt("EggTimer/Ringing");
    const auto parvo = GameManager::Instance->wayPointMovement[0];
    ASSERT_TRUE(PlayMoves(game,
                          {WaitUntilFree(), WaitUntilSettled(), WalkTo({16.2f, 0.3f, 21.4f}), AimAt("EggTimer"),
                           Interact(), career::Wait(0.4f), WalkTo({18.6f, 0.3f, 27.2f})},
                          60));
    ASSERT_TRUE(ringing->IsActive());
    EXPECT_TRUE(ringing->Get<AudioSource>()->IsPlaying());
    EXPECT_EQ(ringing->Get<SphereCollider>()->radius, 5) << "heard within five metres";
    ASSERT_TRUE(game.StepUntil([&] { return !ringing->IsActive(); }, 5)) << "and quiet again";
    ASSERT_TRUE(game.StepUntil([&] { return Distance(parvo->transform->Position(), {15.2f, 0.3f, 21.3f}) < 0.8f; }, 30))
        << "Parvo comes to the stove";
    EXPECT_TRUE(game.StepUntil([&] { return !parvo->isDistracted; }, 20)) << "and goes back to his programme";
    EXPECT_TRUE(InLevel());
}

}  // namespace
