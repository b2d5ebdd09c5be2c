/*
 * Checks how placers decide on an item, where the item goes and how it comes off again.
 * CheckDependency answers whether a held item fits; applying it parents the item to the placer,
 * marks a placement point occupied and starts the objects tied to that item; RemoveAllPlacedItems
 * undoes the parenting and frees the point. The isInteractable flag gates this path and is itself
 * changed by it.
 */
#include "tests/career/core/room.hpp"

namespace {

using namespace Vantrel_5;

// Looks up by path from the root, so the same item is "Pins" while it lies loose and "Chair/Pins"
// once the chair has become its parent.
Ref<Vantrel_5::ItemCollection> Pickup(std::string_view name) {
    return FindObject(fmt::format("/{}", name))->Get<Vantrel_5::ItemCollection>();
}

TEST(Placers, TakeTheItemsTheyNameAndAnyItemWhenTheyNameNone) {
    LoadRoom(R"(
- {name: Knife, Vantrel_5.ItemCollection: {itemName: KNIFE}}
- {name: Spoon, Vantrel_5.ItemCollection: {itemName: SPOON}}
- {name: Cake, Vantrel_5.ItemPlacer: {dependencyItems: [CAKE, KNIFE]}}
- {name: Any, Vantrel_5.ItemPlacer: {}}
- {name: Open, Vantrel_5.ItemPlacer: {dependencyItems: [NONE, CAKE]}}
)");
    struct Case {
        const char* placer;
        const char* held;
        bool takes;
    };
    // An empty dependency list accepts any item, and so does a list holding NONE: Open names NONE
    // and CAKE yet takes the spoon. An empty hand, passed as a null reference, is refused even by
    // a placer that takes anything.
    for (const Case& c : {Case{"Cake", "Knife", true}, Case{"Cake", "Spoon", false}, Case{"Cake", nullptr, false},
                          Case{"Any", "Spoon", true}, Case{"Any", nullptr, false}, Case{"Open", "Spoon", true}}) {
        const auto held = c.held ? Pickup(c.held) : Ref<Vantrel_5::ItemCollection>();
        EXPECT_EQ(ComponentOf<ItemPlacer>(c.placer)->CheckDependency(held), c.takes) << c.placer << " " << c.held;
    }
    ComponentOf<ItemPlacer>("Cake")->isInteractable = false;
    EXPECT_FALSE(ComponentOf<ItemPlacer>("Cake")->CheckDependency(Pickup("Knife")));
}

// The armchair takes the pins on its nearest free cushion point, and lays the prank.
constexpr std::string_view kChair = R"(
- {name: Pins, at: [0, 1, 1], BoxCollider: {size: 0.2}, Vantrel_5.ItemCollection: {itemName: NEEDLE, isInventoryItem: true, isPlaceableItem: true, isReusable: false}}
- name: Chair
  at: [0, 0.5, 2]
  BoxCollider: {size: [1, 0.7, 1], trigger: true}
  Vantrel_5.ItemPlacer:
    dependencyItems: [NEEDLE]
    isIterative: false
    placementPoints: [{point: ./Far}, {point: ./Left}, {point: ./Right}]
    enable_itemBasedObjectsHandling_OnPlacement: [{dependencyItem: NEEDLE, objectsToManipulate: [/Prank], manipulationTime: [0.5]}]
  children:
    - {name: Seat, BoxCollider: {size: [0.8, 0.5, 0.8]}}
    - {name: Far, at: [0, 0.3, 0.3]}
    - {name: Left, at: [-0.2, 0.3, -0.2]}
    - {name: Right, at: [0.2, 0.3, -0.2]}
- {name: Prank, active: false}
)";

TEST(Placers, APlacedItemGlidesToTheNearestFreePointAndSetsTheirObjectsGoing) {
    LoadRoom(kChair);
    Pickup("Pins")->OnInteraction();
    StepSeconds(1.05f);
    // Left and Right end up at z 1.8 and Far at z 2.3, so this aim favours the front pair; either
    // of those two is accepted below.
    LookAt({0.05f, 0.75f, 1.6f});
    StepSeconds(0.2f);
    const auto view = ComponentOf<InteractionWithView>("Player");
    ASSERT_TRUE(view->IsPlacerMatched);
    ComponentOf<ItemsHolder>("Player")->ApplyItem();
    const auto chair = ComponentOf<ItemPlacer>("Chair");
    const auto pins = Pickup("Chair/Pins");
    EXPECT_EQ(pins->parentPlacer, chair);
    EXPECT_TRUE((*chair->placementPoints)[1].isOccupied || (*chair->placementPoints)[2].isOccupied);
    EXPECT_FALSE((*chair->placementPoints)[0].isOccupied);
    // With isIterative off one item closes the chair, although two points are still free.
    EXPECT_FALSE(chair->isInteractable);
    EXPECT_FALSE(Tray()->currentItem);
    EXPECT_FALSE(Tray()->IsItemInInventory(pins));
    // The prank's manipulationTime is 0.5 s: still off after 0.3 s, on after 0.7 s.
    StepSeconds(0.3f);
    EXPECT_FALSE(FindObject("/Prank")->IsActive());
    StepSeconds(0.4f);
    EXPECT_TRUE(FindObject("/Prank")->IsActive());
    const PlacementPoint& taken =
        (*chair->placementPoints)[1].isOccupied ? (*chair->placementPoints)[1] : (*chair->placementPoints)[2];
    EXPECT_LT(Distance(pins->transform->Position(), taken.point->transform->Position() + Vec3(0, 0.08f, 0)), 0.05f);
    EXPECT_FALSE(view->IsPlacerMatched);
}

TEST(Placers, AHybridThatIsPickedUpLetsGoOfWhatLiesOnIt) {
    LoadRoom(R"(
- name: Platter
  at: [0, 1, 2]
  BoxCollider: {size: [0.6, 0.1, 0.6], trigger: true}
  Vantrel_5.ItemCollection: {itemName: PLATE, isInventoryItem: true}
  Vantrel_5.ItemPlacer: {placementPoints: [{point: ./Spot}]}
  children:
    - {name: Spot, at: [0, 0.1, 0]}
    - {name: Cup, at: [0, 0.1, 0], BoxCollider: {size: 0.1, trigger: true}, Vantrel_5.ItemCollection: {itemName: JAR, isPlaceableItem: true, isRemovableApplier: true}}
)");
    const auto tray = ComponentOf<ItemPlacer>("Platter");
    const auto cup = Pickup("Platter/Cup");
    // Once the cup takes the platter's single point, the platter is closed both as a placer and as
    // a pickup until it is emptied.
    tray->ApplyItem(*cup, &(*tray->placementPoints)[0], false);
    EXPECT_FALSE(tray->isInteractable);
    EXPECT_FALSE(Pickup("Platter")->isInteractable);
    tray->RemoveAllPlacedItems();
    EXPECT_TRUE(tray->itemsApplied.empty());
    EXPECT_FALSE(cup->transform->Parent());
    EXPECT_FALSE((*tray->placementPoints)[0].isOccupied);
    EXPECT_TRUE(Pickup("Platter")->isInteractable);
    // The scene gives the cup no Rigidbody; the one found here came with its release.
    StepFrames(2);
    EXPECT_TRUE(cup->Get<Rigidbody>());
}

}  // namespace
