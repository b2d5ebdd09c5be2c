#include "career/core/level_items.hpp"
#include "career/content/motion_props.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "services/ui_widgets/toast.hpp"
#include "tests/career/core/room.hpp"

namespace {

using namespace Vantrel_5;

Ref<ItemCollection> Take(std::string_view name) {
    const auto item = ComponentOf<ItemCollection>(name);
    item->OnInteraction();
    StepSeconds(1.1f);
    return item;
}

// Aims at the placer and applies the held item with the hands, as the place button does.
void ApplyHeldTo(Vec3 point) {
    LookAt(point);
    StepSeconds(0.2f);
    ComponentOf<ItemsHolder>("Player")->ApplyItem();
    StepSeconds(0.1f);
}

constexpr std::string_view kAction = R"(
- {name: Shown, active: false}
- name: Chair
  at: [0, 1, 2]
  BoxCollider: {size: 0.6, trigger: true}
  Vantrel_5.ActionBasedItemPlacer:
    isIterative: false
    dependencyObjects:
      - {primaryDependencyItem: NEEDLE, secondaryDependencyItems: REDDOORKEY, changeInPlayerState: CROUCH, changedStateObjects: [/Shown]}
- {name: Pins, at: [2, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: NEEDLE, isInventoryItem: true, isReusable: false}}
- {name: Key, at: [-2, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: REDDOORKEY, isInventoryItem: true, isReusable: false}}
)";

// A two-item prank completes on the second item, in either order: the first waits for its partner. Completing shows
// its objects and changes the player's state.
TEST(ActionPlacers, ATwoItemPrankCompletesOnItsSecondItemInEitherOrder) {
    for (const bool keyFirst : {false, true}) {
        SCOPED_TRACE(keyFirst);
        LoadRoom(kAction);
        const auto player = ComponentOf<PlayerController>("Player");
        const char* first = keyFirst ? "Key" : "Pins";
        const char* second = keyFirst ? "Pins" : "Key";
        Take(first);
        ApplyHeldTo({0, 1, 2});
        EXPECT_FALSE(FindObject("/Shown")->IsActive());
        Take(second);
        ApplyHeldTo({0, 1, 2});
        EXPECT_TRUE(FindObject("/Shown")->IsActive());
        EXPECT_EQ(player->_playerState, PlayerState::CROUCH);
        EXPECT_FALSE(ComponentOf<ActionBasedItemPlacer>("Chair")->isInteractable);
    }
}

TEST(ActionPlacers, AProtectivePropInHandSparesThePlayerTheState) {
    LoadRoom(kAction);
    auto& dependency = ComponentOf<ActionBasedItemPlacer>("Chair")->dependencyObjects[0];
    dependency.secondaryDependencyItems = ItemName::NONE;
    dependency.playerPropDependency = ItemName::NEEDLE;
    Take("Pins");
    const auto chair = ComponentOf<ActionBasedItemPlacer>("Chair");
    chair->ChangeStateAfterDependency(dependency);  // with the pins still in hand
    StepSeconds(0.1f);
    EXPECT_TRUE(FindObject("/Shown")->IsActive());
    EXPECT_NE(ComponentOf<PlayerController>("Player")->_playerState, PlayerState::CROUCH);
}

// While a robber chases the player the placer turns the item away: the toast says so, and the item stays in hand
// with its uses and the placer's record unchanged.
TEST(ActionPlacers, APlacerThatRefusesDuringAChaseLeavesTheItemInHand) {
    LoadRoom(R"(
- {name: Robber, NeighbourController: {enabled: false}}
- name: Toaster
  at: [0, 1, 2]
  BoxCollider: {size: 0.6, trigger: true}
  Vantrel_5.LevelBasedItemPlacerAlertCheck: {dependencyItems: [NEEDLE]}
- {name: Pins, at: [2, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: NEEDLE, isInventoryItem: true, reusabilityCount: 2}}
- {name: Toast, Canvas: {}, CanvasGroup: {}, Toast: {toast_Text: ./Text, _canvasGroup: .}, children: [{name: Text, Rect: 300, Text: ""}]}
)");
    Toast::current = ComponentOf<Toast>("Toast");
    const auto robber = ComponentOf<NeighbourController>("Robber");
    GameManager::Instance->neighbourController = {nullptr, robber};
    robber->isAlert = true;
    const auto pins = Take("Pins");
    const auto toaster = ComponentOf<LevelBasedItemPlacerAlertCheck>("Toaster");
    ApplyHeldTo({0, 1, 2});
    EXPECT_EQ(Tray()->currentItem, pins);
    EXPECT_EQ(pins->reusabilityCount, 2);
    EXPECT_TRUE(toaster->itemsApplied.empty());
    EXPECT_EQ(FindObject("/Toast/Text")->Get<Text>()->text, "Cannot apply item when robbers are chasing you!");

    robber->isAlert = false;
    ApplyHeldTo({0, 1, 2});
    EXPECT_EQ(pins->reusabilityCount, 1);
    EXPECT_TRUE(toaster->itemsApplied.Contains(pins));
}

// A house placer takes its level twin's settings and leaves the twin on; two playable placers leave each other alone.
TEST(LevelPlacers, AHousePlacerCopiesOnlyFromItsTwinWhichStaysOn) {
    LoadRoom(R"(
- {name: Shelf, at: [0, 1, 2], BoxCollider: {size: 0.6, trigger: true}, Vantrel_5.LevelBasedItemPlacer: {itemName: CABIN}}
- {name: Other, at: [0, 1, 2.2], BoxCollider: {size: 0.6, trigger: true}, Vantrel_5.LevelBasedItemPlacer: {itemName: CABIN, dependencyItems: [HAMMER]}}
- {name: Twin, at: [0, 1, 1.8], BoxCollider: {size: 0.6, trigger: true}, Vantrel_5.LevelBasedItemPlacer: {itemName: CABIN, isLevelObject: true, dependencyItems: [NEEDLE]}}
)");
    EXPECT_TRUE(ComponentOf<LevelBasedItemPlacer>("Shelf")->dependencyItems->Contains(ItemName::NEEDLE));
    EXPECT_FALSE(ComponentOf<LevelBasedItemPlacer>("Shelf")->dependencyItems->Contains(ItemName::HAMMER));
    EXPECT_TRUE(FindObject("/Twin")->IsActive());
}

// A placer that plays its object's turn-and-back as the item goes in: the part turns over and settles back.
TEST(LevelPlacers, APlacerThatAnimatesTurnsItsPartAsTheItemGoesIn) {
    LoadRoom(R"(
- name: Bowl
  at: [0, 1, 2]
  BoxCollider: {size: 0.6, trigger: true}
  Vantrel_5.LizardPlaceInBook: {dependencyItems: [NEEDLE], placementPoints: [{point: .}]}
  AnimationOfObject: {enabled: false, ObjectToAnimate: ./Lid, AnimationAngle: [0, 60, 0], PreviousAngle: [0, 0, 0]}
  children: [{name: Lid}]
- {name: Pins, at: [2, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: NEEDLE, isInventoryItem: true}}
)");
    const auto yaw = [] { return DeltaAngle(0, FindObject("/Bowl/Lid")->transform->LocalEulerAngles().y); };
    Take("Pins");
    EXPECT_NEAR(yaw(), 0, 0.1);
    ApplyHeldTo({0, 1, 2});
    StepSeconds(0.25f);
    EXPECT_NEAR(yaw(), 60, 1);
    StepSeconds(1);
    EXPECT_NEAR(yaw(), 0, 1);
    EXPECT_EQ(ComponentOf<LizardPlaceInBook>("Bowl")->itemsApplied.Count(), 1);
}

// The suitcase's follow-ups: both make it usable again; the stricter one puts away a placer with nothing left to
// switch. Striking an item off takes every handling entry of it and puts away a placer left with nothing.
TEST(PlacerFollowUps, ASuitcaseIsMadeUsableAgainAndStruckDependenciesGo) {
    for (const bool strict : {false, true}) {
        SCOPED_TRACE(strict);
        LoadRoom(fmt::format(R"(
- name: Suitcase
  at: [0, 1, 2]
  BoxCollider: {{size: 0.6, trigger: true}}
  Vantrel_5.LevelBasedItemPlacer: {{dependencyItems: [NEEDLE], isInteractable: false, placementPoints: [{{point: ., isOccupied: true}}]}}
- {{name: FollowUp, active: false, Vantrel_5.{}: {{suitcase: /Suitcase}}}}
)",
                             strict ? "MakeInteractableAgainOnPlacement" : "PlacerInteractableAgain"));
        const auto placer = ComponentOf<LevelBasedItemPlacer>("Suitcase");
        const auto follow = FindObject("/FollowUp");
        follow->SetActive(true);
        StepSeconds(0.2f);
        EXPECT_FALSE(follow->IsActive());
        EXPECT_FALSE((*placer->placementPoints)[0].isOccupied);
        EXPECT_EQ(placer->isInteractable, !strict);
        EXPECT_EQ(placer->IsEnabled(), !strict);
    }

    LoadRoom(R"(
- name: Rack
  Vantrel_5.LevelBasedItemPlacer:
    dependencyItems: [NEEDLE, HAMMER]
    enable_itemBasedObjectsHandling_OnPlacement: [{dependencyItem: NEEDLE}, {dependencyItem: NEEDLE}, {dependencyItem: HAMMER}]
- {name: Strike, active: false, Vantrel_5.RemoveSingleDependency: {dependencyItemsToDeleteFromObject: [NEEDLE], placers: [/Rack]}}
)");
    const auto rack = ComponentOf<LevelBasedItemPlacer>("/Rack");
    FindObject("/Strike")->SetActive(true);
    EXPECT_EQ(*rack->dependencyItems, List<ItemName>{ItemName::HAMMER});
    ASSERT_EQ(rack->enable_itemBasedObjectsHandling_OnPlacement->Count(), 1);
    EXPECT_TRUE(rack->IsEnabled());
    FindObject("/Strike")->SetActive(false);
    FindObject("/Strike")->Get<RemoveSingleDependency>()->dependencyItemsToDeleteFromObject = {ItemName::HAMMER};
    FindObject("/Strike")->SetActive(true);
    EXPECT_FALSE(rack->IsEnabled());
}

// A pickup that needs a protective item in hand: without it the player suffers its state and it stays.
TEST(LevelPickups, AProtectedPickupIsTakenOnlyWithItsItemInHand) {
    LoadRoom(R"(
- {name: Cactus, at: [0, 1, 2], BoxCollider: {size: 0.3, trigger: true}, Vantrel_5.DependancyBasedItemCollection: {itemName: HAMMER, dependencyObject: {dependancyToCollect: NEEDLE, changePlayerState: CROUCH}}}
- {name: Pins, at: [2, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.ItemCollection: {itemName: NEEDLE}}
)");
    const auto cactus = ComponentOf<DependancyBasedItemCollection>("Cactus");
    cactus->OnInteraction();
    StepSeconds(1.1f);
    EXPECT_EQ(ComponentOf<PlayerController>("Player")->_playerState, PlayerState::CROUCH);
    EXPECT_FALSE(cactus->IsBeingCollected());
    Take("Pins");
    cactus->OnInteraction();
    EXPECT_TRUE(cactus->IsBeingCollected());
}

}  // namespace

namespace {

// A throw pickup switches its objects even when the hands only swap it out, and an object it detaches leaves its
// parent at once; a drop-restriction pickup switches its objects only on a real drop.
TEST(SpecialPickups, DropsSwitchTheirObjectsAsTheirKindSays) {
    LoadRoom(R"(
- name: Jar
  at: [1, 1, 1]
  BoxCollider: {size: 0.2, trigger: true}
  Vantrel_5.ActionOnObjectThrow: {itemName: NEEDLE, objectsToEnableOnThrow: [./Bees], objectsEnableTimeOnThrow: [0.3], UnparentEnableObjectOnThrow: [true]}
  children: [{name: Bees, active: false}]
- {name: Smoke, active: false}
- {name: Bomb, at: [-1, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.DropRestrictionObjects: {itemName: HAMMER, objectsToEnableOnDrop: [/Smoke], timeforOjectsToEnableOnDrop: [0.2]}}
)");
    const auto bees = FindObject("/Jar/Bees");
    ComponentOf<ActionOnObjectThrow>("Jar")->DropItem(true);
    EXPECT_FALSE(bees->transform->Parent());
    EXPECT_FALSE(bees->IsActive());
    StepSeconds(0.35f);
    EXPECT_TRUE(bees->IsActive());

    const auto bomb = ComponentOf<DropRestrictionObjects>("Bomb");
    bomb->DropItem(true);
    StepSeconds(0.3f);
    EXPECT_FALSE(FindObject("/Smoke")->IsActive());
    bomb->DropItem(false);
    StepSeconds(0.3f);
    EXPECT_TRUE(FindObject("/Smoke")->IsActive());
}

// A self-placing pickup waits until its target placer can take objects, then lands on it once.
TEST(SpecialPickups, ASelfPlacingPickupWaitsForItsPlacer) {
    LoadRoom(R"(
- {name: Plate, at: [0, 1, 3], BoxCollider: {size: 0.4, trigger: true}, Vantrel_5.NotificationBasedItemPlacer: {}}
- {name: Cake, at: [1, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.AutomaticTargetCollectors: {itemName: CAKE, _targetItemPlacer: /Plate}}
)");
    const auto cake = ComponentOf<AutomaticTargetCollectors>("Cake");
    cake->OnInteraction();
    StepSeconds(0.5f);
    EXPECT_TRUE(cake->isInteractable);
    EXPECT_LT(Distance(cake->transform->Position(), {1, 1, 1}), 0.01f);
    ComponentOf<NotificationBasedItemPlacer>("Plate")->canPlaceObjects = true;
    cake->OnInteraction();
    StepSeconds(0.5f);
    EXPECT_FALSE(cake->isInteractable);
    const Vec3 landed = cake->transform->Position();  // then it drops onto what the plate stands on
    EXPECT_LT(Distance(Vec2(landed.x, landed.z), Vec2(0, 3)), 0.01f);
}

// A self-placing pickup takes its target from its level twin, which goes; a playable one beside it is left alone.
TEST(SpecialPickups, ASelfPlacingPickupCopiesOnlyFromItsLevelTwin) {
    LoadRoom(R"(
- {name: Plate, at: [0, 1, 3], BoxCollider: {size: 0.4, trigger: true}, Vantrel_5.NotificationBasedItemPlacer: {}}
- {name: Cake, at: [1, 1, 1], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.AutomaticTargetCollectors: {itemName: CAKE}}
- {name: NextCake, at: [1, 1, 1.15], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.AutomaticTargetCollectors: {itemName: CAKE, isNormalObject: true}}
- {name: Twin, at: [1, 1, 0.85], BoxCollider: {size: 0.2, trigger: true}, Vantrel_5.AutomaticTargetCollectors: {itemName: CAKE, isLevelObject: true, _targetItemPlacer: /Plate}}
)");
    EXPECT_EQ(ComponentOf<AutomaticTargetCollectors>("Cake")->_targetItemPlacer,
              ComponentOf<NotificationBasedItemPlacer>("Plate"));
    EXPECT_FALSE(FindObject("/Twin")->IsActive());
    EXPECT_TRUE(FindObject("NextCake")->IsActive());
    EXPECT_TRUE(ComponentOf<AutomaticTargetCollectors>("NextCake")->isNormalObject);
}

}  // namespace
