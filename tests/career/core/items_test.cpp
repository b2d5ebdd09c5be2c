/*
 * Builds small rooms from inline YAML, steps the game, and reads back what pickups, placers and
 * interactables have become. Two tests cover the hand-over of settings between overlapping
 * objects: a component marked isLevelObject gives its settings to the playable one at its place,
 * while two unmarked ones change nothing. The others follow a pickup from being aimed at, through
 * its flight, into the tray and the hand.
 */
#include "tests/career/core/room.hpp"

namespace {

using namespace Vantrel_5;

// Leaves hintIndex out, so the pins start at the default of -100 and a different value must have
// come from another object. The text ends in a newline, so a test can append further list entries.
constexpr std::string_view kPins = R"(
- {name: Pins, at: [0, 1, 2], BoxCollider: {size: 0.3, trigger: true}, Vantrel_5.ItemCollection: {itemName: NEEDLE, isInventoryItem: true}}
)";

Ref<Vantrel_5::ItemCollection> Pickup(std::string_view name) { return ComponentOf<Vantrel_5::ItemCollection>(name); }

TEST(LevelTemplates, AHouseObjectTakesOverOnlyFromItsLevelTwin) {
    content::AddFile("CoreLevels/Twins.yaml", R"(
name: Twins
children:
  - name: PinsTwin
    at: [0, 1, 2]
    BoxCollider: {size: 0.3, trigger: true}
    Vantrel_5.ItemCollection: {itemName: NEEDLE, isLevelObject: true, hintIndex: 4, objectsToEnable: [../Prize], objectsEnableTime: [1]}
  - name: ChairTwin
    at: [3, 0.5, 2]
    BoxCollider: {size: 0.6, trigger: true}
    Vantrel_5.ItemPlacer: {itemName: CUSHION, isLevelObject: true, dependencyItems: [NEEDLE]}
    Vantrel_5.ItemCollection: {itemName: CUSHION, isLevelObject: true}
  - {name: Prize, active: false}
)");
    LoadRoom(std::string(kPins) + R"(
- {name: Chair, at: [3, 0.5, 2], BoxCollider: {size: 0.6, trigger: true}, Vantrel_5.ItemPlacer: {itemName: CUSHION, enabled: false}}
- {name: Stool, at: [3, 0.5, 2], BoxCollider: {size: 0.4, trigger: true}, Vantrel_5.ItemPlacer: {itemName: CUSHION}}
)");
    EXPECT_EQ(Pickup("Pins")->hintIndex, -100);

    // The level is created after the room, so its twins arrive on top of objects that already
    // exist: PinsTwin on Pins, ChairTwin on both Chair and Stool.
    const auto level = Instantiate(Resources::Load("CoreLevels/Twins"));
    StepFrames(2);
    const auto twin = level->transform->FindChild("PinsTwin")->object->Get<Vantrel_5::ItemCollection>();
    EXPECT_FALSE(twin->IsActive());
    EXPECT_EQ(twin->referringGameObject, FindObject("Pins"));
    EXPECT_EQ(Pickup("Pins")->hintIndex, 4);
    // Asks for the same list, not an equal one: a copy of the entries would not pass.
    EXPECT_TRUE(Pickup("Pins")->objectsToEnable.IsSharedWith(twin->objectsToEnable));

    // The disabled placer still takes over, and becomes a pickup that items can be placed on.
    const auto chair = ComponentOf<ItemPlacer>("Chair");
    const auto chairTwin = level->transform->FindChild("ChairTwin")->object->Get<ItemPlacer>();
    EXPECT_TRUE(chair->dependencyItems.IsSharedWith(chairTwin->dependencyItems));
    // The room gives Chair no ItemCollection; it gains one because ChairTwin carries both
    // components.
    EXPECT_TRUE(FindObject("Chair")->Get<Vantrel_5::ItemCollection>());
    EXPECT_TRUE(FindObject("Stool")->IsActive());
    EXPECT_FALSE(chairTwin->IsActive());
}

TEST(LevelTemplates, TwoPlayableObjectsThatTouchLeaveEachOtherAlone) {
    // Each pair shares a position but differs in one setting, so a wrong hand-over would show: 2
    // on Pins, KNIFE on Stool or 3 on Vase.
    LoadRoom(std::string(kPins) + R"(
- {name: SparePins, at: [0, 1, 2], BoxCollider: {size: 0.3, trigger: true}, Vantrel_5.ItemCollection: {itemName: NEEDLE, hintIndex: 2}}
- {name: Chair, at: [3, 0.5, 2], BoxCollider: {size: 0.6, trigger: true}, Vantrel_5.ItemPlacer: {dependencyItems: [KNIFE]}}
- {name: Stool, at: [3, 0.5, 2], BoxCollider: {size: 0.4, trigger: true}, Vantrel_5.ItemPlacer: {}}
- {name: Lamp, at: [6, 0.5, 2], BoxCollider: {size: 0.6, trigger: true}, Vantrel_5.EnvironmentInteractable: {hintIndex: 3}}
- {name: Vase, at: [6, 0.5, 2], BoxCollider: {size: 0.4, trigger: true}, Vantrel_5.EnvironmentInteractable: {}}
)");
    StepSeconds(0.2f);
    for (const char* name : {"Pins", "SparePins", "Chair", "Stool", "Lamp", "Vase"})
        EXPECT_TRUE(FindObject(name)->IsActive()) << name;
    EXPECT_EQ(Pickup("Pins")->hintIndex, -100);
    EXPECT_EQ(ComponentOf<ItemPlacer>("Stool")->dependencyItems->Count(), 0);
    EXPECT_EQ(ComponentOf<EnvironmentInteractable>("Vase")->hintIndex, -100);
}

TEST(Pickups, RiseFlyHalfwayToTheEyeAndLandInTheTrayOnce) {
    LoadRoom(R"(
- name: Pins
  at: [0, 1, 2]
  BoxCollider: {size: 0.3, trigger: true}
  Vantrel_5.ItemCollection: {itemName: NEEDLE, isInventoryItem: true}
  children: [{name: Noticed, Vantrel_5.EnemyObserveableItem: {itemType: 2}}]
)");
    LookAt({0, 1, 2});
    StepSeconds(0.2f);
    const auto pins = Pickup("Pins");
    ASSERT_TRUE(pins->isDetected);
    InteractButton()->clicked();
    StepSeconds(0.25f);
    InteractButton()->clicked();  // a second tap while it flies
    // Calls the handler directly as well, so a second collection must be refused even without the
    // button in between.
    pins->OnInteraction();
    StepSeconds(0.25f);
    // Half a second into the flight; the further 0.55 s brings the total to 1.05 s, by which time
    // the pins have landed.
    EXPECT_NEAR(pins->transform->Position().y, 1.5f, 0.02f);
    StepSeconds(0.55f);
    const auto tray = Tray();
    EXPECT_EQ(tray->currentItem, pins);
    EXPECT_EQ(tray->GetItemAtIndex(0), pins);
    EXPECT_FALSE(tray->GetItemAtIndex(1));
    EXPECT_FALSE(pins->IsActive());
    EXPECT_TRUE(ComponentOf<ItemsHolder>("Player")->HasItemInHand(ItemName::NEEDLE));
    EXPECT_FALSE(pins->transform->FindChild("Noticed")->object->ActiveSelf());  // the robbers no longer see it
}

TEST(Pickups, OutOfReachIsNotOffered) {
    LoadRoom(R"(
- {name: Pins, at: [0, 1.5, 3.2], BoxCollider: {size: 0.3, trigger: true}, Vantrel_5.ItemCollection: {itemName: NEEDLE}}
)");
    LookAt({0, 1.5f, 3.2f});
    StepSeconds(0.2f);
    EXPECT_FALSE(Pickup("Pins")->isDetected);
    // From z 0.5 the pins at z 3.2 are 2.7 m ahead, which is within reach. The last check turns
    // the look away from the same spot, so distance alone is not enough.
    FindObject("Player")->transform->SetPosition({0, 0, 0.5f});
    StepSeconds(0.15f);
    EXPECT_TRUE(Pickup("Pins")->isDetected);
    LookAt({5, 1.5f, 0});
    StepSeconds(0.15f);
    EXPECT_FALSE(Pickup("Pins")->isDetected);
}

}  // namespace
