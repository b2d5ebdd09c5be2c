/*
 * Plays the parts that guide a player through a level, from tutorial steps and hints to offered
 * items and story pages, in small scenes written out in the tests. A fixture first sets the
 * Constant values and preferences that the handlers go by, then loads the scene and steps frames
 * so that the handlers come to life. Tests act through the handlers' methods or by moving the
 * player, let game time pass, and read back active objects, labels and preferences. Statics and
 * preferences outlive a scene, so what a test depends on has to be set before its load.
 */
#include "career/level/guides.hpp"
#include "career/content/level_fail_case_manager.hpp"
#include "career/core/inventory.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/level/stock_menu.hpp"
#include "career/level/story_pager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/outside/local.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/support/scene.hpp"

namespace {

using Vantrel_5::TutorialsHandler;
using Vantrel_5::TutorialType;

// Clears one stored flag for each type from 1 up to and including GOT_POWERUP. A type numbered
// past GOT_POWERUP would be left out and keep its flag from test to test.
void ForgetTutorials() {
    for (int type = 1; type <= static_cast<int>(TutorialType::GOT_POWERUP); ++type)
        Stored<bool>{EnumName(static_cast<TutorialType>(type))}.Set(false);
    PreferenceManager::AllTutorialsPerformed.Set(false);
}

// Inactive objects are found too, but the object must exist, since the result is used at once. For
// something destroyed, such as /Tutorials after the last step, test FindObject itself.
bool Shown(std::string_view path) { return FindObject(path)->IsActive(); }

// Walks the stand-in player into a trigger point.
void WalkInto(std::string_view point) {
    // The player is set down in the middle of the trigger at once, so the two frames that follow
    // are what let the trigger notice it.
    FindObject("/Walker")->transform->SetPosition(FindObject(point)->transform->Position());
    StepFrames(2);
}

// A tutorial level in miniature: the HUD, two steps, a door point that ends the first and starts the second, and a
// sign to look at.
class TutorialLevel : public testing::Test {
protected:
    // Kept out of SetUp so that a test can store preferences first; they decide which step, if
    // any, opens the level.
    void Load() {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::IsLevelComplete = Constant::IsLevelFail = false;
        // The movement step comes first and starts by itself on load. DoorPoint spans 4 to 6 along
        // z and the walker begins at -20, so nothing is triggered until WalkInto is called.
        LoadTestScene(R"(
- {name: Hub, GameManager: {mhud: /HUD, levelFail: /Hub, playerCam: /Pivot/Cam}, LevelFailCaseManager: {}}
- use: CareerHud/Hud
- name: Pivot
  children: [{name: Cam}]
- {name: Arrow, active: false}
- {name: DoorSign, active: false}
- {name: Poster, at: [-3, 1, 8]}
- name: Tutorials
  Vantrel_5.TutorialsHandler:
    tutorials:
      - {tutorialType: MOVEMENT_TUTORIAL, isCompleted: false, tutorialText: Walk to the door, instructionMode: JOYSTICK_MESSAGE, tutorialObjects: [/Arrow], hudElementsToShow: [JOYSTICK], hudElementsToFocus: [JOYSTICK]}
      - {tutorialType: INTERACT_OPEN_DOOR_TUTORIAL, isCompleted: false, tutorialText: Open the door, instructionMode: INTERACTABLE_BUTTON_MESSAGE, tutorialObjects: [/DoorSign], hudElementsToShow: [JOYSTICK, TOUCH_PAD, INTERACTION_BTN], hudElementsToFocus: [INTERACTION_BTN], objectToLookAt: /Poster}
- {name: DoorPoint, at: [0, 0, 5], BoxCollider: {size: [2, 2, 2], trigger: true}, Vantrel_5.TutorialWayPoints: {CompleteTutorial: true, tutorialToStart: INTERACT_OPEN_DOOR_TUTORIAL, checkPrefsBeforeStart: true}}
- {name: Walker, tag: Player, at: [0, 0, -20], BoxCollider: {size: [0.5, 1, 0.5]}}
)");
        StepFrames(2);
        if (!GameManager::Instance) GameManager::Instance = ComponentOf<GameManager>("Hub");
    }

    void SetUp() override { ForgetTutorials(); }
};

// Follows both steps to their end. Walking into DoorPoint ends the first and starts the second; a
// direct call ends the second, and with no step left the handler and its object go away.
TEST_F(TutorialLevel, EachStepLeadsTheHudWithItsHandAndIsRememberedOnTheDevice) {
    Load();
    const auto handler = TutorialsHandler::instance;
    ASSERT_TRUE(handler);
    EXPECT_TRUE(handler->CurrentTutorialIs(TutorialType::MOVEMENT_TUTORIAL));
    EXPECT_TRUE(Shown("/Arrow"));
    EXPECT_TRUE(Shown("/HUD/HUDItems/Stick"));
    EXPECT_TRUE(Shown("/HUD/HUDItems/Stick/Pointer"));
    EXPECT_FALSE(Shown("/HUD/HUDItems/InteractButton"));
    StepSeconds(3);
    EXPECT_TRUE(Shown("/HUD/HUDItems/StickTip"));
    EXPECT_EQ(FindObject("/HUD/HUDItems/StickTip/Label")->Get<Text>()->text, "Walk to the door");

    // One entry has to do all of this within two frames: store the movement step, swap scene
    // objects, tips and pointers, and switch the point itself off.
    WalkInto("/DoorPoint");
    EXPECT_TRUE(PreferenceManager::IsGivenTutorialPerformed(TutorialType::MOVEMENT_TUTORIAL));
    EXPECT_TRUE(handler->CurrentTutorialIs(TutorialType::INTERACT_OPEN_DOOR_TUTORIAL));
    EXPECT_FALSE(Shown("/Arrow"));
    EXPECT_TRUE(Shown("/DoorSign"));
    EXPECT_FALSE(Shown("/DoorPoint"));
    EXPECT_FALSE(Shown("/HUD/HUDItems/StickTip"));
    EXPECT_TRUE(Shown("/HUD/HUDItems/InteractTip"));
    EXPECT_TRUE(Shown("/HUD/HUDItems/InteractButton/Pointer"));
    EXPECT_FALSE(Shown("/HUD/HUDItems/Stick/Pointer"));
    // The view turns to the poster, the short way round, and the look pad waits for it.
    EXPECT_FALSE(Shown("/HUD/HUDItems/LookPad"));
    StepSeconds(3);
    // The pivot stands at the origin, so the poster's normalised position is the direction to it:
    // (-3, 1, 8) has length 8.6 and becomes about (-0.35, 0.12, 0.93). A view still straight along
    // z would score only 0.93, while 0.999 allows some 2.6 degrees off.
    const Vec3 toPoster = Normalized(FindObject("/Poster")->transform->Position());
    EXPECT_GT(Dot(FindObject("/Pivot")->transform->Forward(), toPoster), 0.999f);

    handler->CompleteCurrentTutorials();
    StepFrames();
    EXPECT_FALSE(TutorialsHandler::instance);
    EXPECT_FALSE(FindObject("/Tutorials"));
    EXPECT_TRUE(PreferenceManager::IsGivenTutorialPerformed(TutorialType::INTERACT_OPEN_DOOR_TUTORIAL));
    EXPECT_FALSE(Shown("/DoorSign"));
    EXPECT_TRUE(Shown("/HUD/HUDItems/InteractButton"));
    EXPECT_TRUE(Shown("/HUD/HUDItems/JumpButton"));
    EXPECT_FALSE(Shown("/HUD/HUDItems/InteractButton/Pointer"));
}

TEST_F(TutorialLevel, AStepDoneBeforeARestartDoesNotReturn) {
    PreferenceManager::SetGivenTutorialPerformed(TutorialType::INTERACT_OPEN_DOOR_TUTORIAL);
    Load();
    WalkInto("/DoorPoint");
    EXPECT_FALSE(Shown("/DoorSign"));
    EXPECT_FALSE(Shown("/HUD/HUDItems/InteractTip"));
    EXPECT_FALSE(TutorialsHandler::instance->CurrentTutorialIs(TutorialType::INTERACT_OPEN_DOOR_TUTORIAL));
}

TEST_F(TutorialLevel, NoStepRunsOnceEveryTutorialIsMarkedPlayed) {
    // SetUp has just cleared the flags of the single steps, so this one flag alone holds
    // everything back. The handler still exists, with NONE as its current step.
    PreferenceManager::AllTutorialsPerformed.Set(true);
    Load();
    EXPECT_TRUE(TutorialsHandler::instance->CurrentTutorialIs(TutorialType::NONE));
    EXPECT_FALSE(Shown("/Arrow"));
}

// A point in a level without tutorials still does its own part, after its wait in game time.
TEST(TutorialPoint, WithoutAHandlerItTogglesItsObjectsAfterItsWaitAndGoes) {
    ForgetTutorials();
    // The point names a tutorial to start although nothing here carries a TutorialsHandler, so its
    // toggling must not depend on one.
    LoadTestScene(R"(
- {name: Lamp, active: false}
- {name: Curtain}
- {name: Point, BoxCollider: {size: [2, 2, 2], trigger: true}, Vantrel_5.TutorialWayPoints: {waitBeforeTriggerEvent: 2, objectsToEnable: [/Lamp], objectsToDisable: [/Curtain], tutorialToStart: HINT_TUTORIAL}}
- {name: Walker, tag: Player, at: [0, 0, -20], BoxCollider: {size: [0.5, 1, 0.5]}}
)");
    StepFrames();
    WalkInto("/Point");
    // The checks close in on the wait of 2 seconds: 1.8 plus WalkInto's two frames stays short of
    // it, 1.8 + 0.3 = 2.1 is past it.
    StepSeconds(1.8f);
    EXPECT_FALSE(Shown("/Lamp"));
    StepSeconds(0.3f);
    EXPECT_TRUE(Shown("/Lamp"));
    EXPECT_FALSE(Shown("/Curtain"));
    EXPECT_FALSE(Shown("/Point"));
}

// The objective screen's lesson, with stand-ins for its offers.
class ObjectiveLesson : public testing::Test {
protected:
    // Episode and level go in before the load because the lesson uses them to decide whether to
    // run. A second call points lesson at the new scene's handler.
    void Open(int episode, int level) {
        Constant::currentEpisode = episode;
        Constant::CurrLevel = level;
        LoadTestScene(R"(
- name: Screen
  use: UI/Screen
  children:
    - {name: Shade, active: false}
    - {name: Strip, active: false}
    - {name: Coins, active: false, use: UI/Button, with: {text: "+200"}, children: [{name: Hand, active: false}]}
    - {name: Stars, active: false, use: UI/Button, with: {text: "+3"}, children: [{name: Cover, active: false}]}
    - {name: Continue, use: UI/Button, with: {text: GO}}
    - name: Lesson
      ObjectiveTutorialHandler: {buttons: [/Screen/Coins:Button, /Screen/Stars:Button, /Screen/Continue:Button], BackGroundOverlayImageCoin: /Screen/Shade, UpperStrip: /Screen/Strip, CoinTutorialHand: /Screen/Coins/Hand}
)");
        StepFrames();
        lesson = ComponentOf<ObjectiveTutorialHandler>("/Screen/Lesson");
    }

    // Says nothing of visibility: as the lesson starts, the coins button is tappable while its
    // object is still inactive. Both the component and its interactable flag have to be on.
    static bool Tappable(std::string_view name) {
        const auto button = ComponentOf<Button>(name);
        return button->IsEnabled() && button->interactable;
    }

    Ref<ObjectiveTutorialHandler> lesson;
};

TEST_F(ObjectiveLesson, OnlyTheCoinsOfferCanBeTappedUntilItHasBeenOnce) {
    PreferenceManager::IsObjectiveTutorialCleared.Set(false);
    Open(1, 2);
    EXPECT_TRUE(Shown("/Screen/Shade"));
    EXPECT_TRUE(Tappable("/Screen/Coins"));
    EXPECT_FALSE(Tappable("/Screen/Stars"));
    EXPECT_FALSE(Tappable("/Screen/Continue"));
    // The offers come in one after the other.
    EXPECT_FALSE(Shown("/Screen/Coins"));
    // After 0.6 seconds the coins are in and the stars are not; by 1.6 seconds the stars have
    // followed, with the hand on the coins and the cover over the stars.
    StepSeconds(0.6f);
    EXPECT_TRUE(Shown("/Screen/Coins"));
    EXPECT_FALSE(Shown("/Screen/Stars"));
    StepSeconds(1);
    EXPECT_TRUE(Shown("/Screen/Stars"));
    EXPECT_TRUE(Shown("/Screen/Coins/Hand"));
    EXPECT_TRUE(Shown("/Screen/Stars/Cover"));

    lesson->SetActiveTrue();
    EXPECT_TRUE(PreferenceManager::IsObjectiveTutorialCleared.Get());
    EXPECT_FALSE(Shown("/Screen/Shade"));
    EXPECT_FALSE(Shown("/Screen/Stars/Cover"));
    EXPECT_FALSE(Tappable("/Screen/Coins"));
    EXPECT_FALSE(Tappable("/Screen/Stars"));
    EXPECT_TRUE(Tappable("/Screen/Continue"));
    // A second end changes nothing.
    ComponentOf<Button>("/Screen/Continue")->interactable = false;
    // Continue was switched off by hand just above, so running the ending over again would give
    // itself away by switching it back on.
    lesson->SetActiveTrue();
    EXPECT_FALSE(Tappable("/Screen/Continue"));
}

TEST_F(ObjectiveLesson, IsNeverShownOnTheFirstLevelNorOnceCleared) {
    // The preference is still false here, so the first level alone keeps the lesson away. The
    // second load is in another episode, with the preference set.
    PreferenceManager::IsObjectiveTutorialCleared.Set(false);
    Open(1, 1);
    EXPECT_FALSE(Shown("/Screen/Shade"));
    EXPECT_TRUE(Tappable("/Screen/Stars"));
    PreferenceManager::IsObjectiveTutorialCleared.Set(true);
    Open(2, 1);
    EXPECT_FALSE(Shown("/Screen/Shade"));
    EXPECT_TRUE(Tappable("/Screen/Continue"));
}

}  // namespace

namespace {

// The HUD's hint panel with a hub, a tray and a catalogue whose crowbar has no template to hand out.
class HintPanel : public testing::Test {
protected:
    // The hint counters are static and would carry the place reached in one test into the next, so
    // they return to 0 before the load.
    void SetUp() override {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::IsLevelComplete = Constant::IsLevelFail = false;
        Constant::HintCount = Constant::InstructionsCount = 0;
        LoadTestScene(R"(
- {name: Hub, GameManager: {mhud: /HUD, hintManager: /HUD, levelFail: /Hub, inventoryManager: /Hub/Inventory}, LevelFailCaseManager: {}, children: [{name: Inventory, Vantrel_5.InventoryManager: {}}]}
- {name: Catalogue, Vantrel_5.InventoryList: {inventoryItems: [{itemName: CROWBAR, price: 40, itemNameInResources: NoSuchCrowbar}]}}
- use: CareerHud/Hud
)");
        StepFrames();
        if (!GameManager::Instance) GameManager::Instance = ComponentOf<GameManager>("/Hub");
        hints = ComponentOf<HintManager>("/HUD");
    }

    // Appends count hints to the group at index. The resize fills skipped groups with empty ones,
    // so Group(0, 2) then Group(2, 1) leaves group 1 empty; it also cuts off groups after index,
    // so add them in rising order. In the text the second number is the group, not a total: "hint
    // 1 of 2" is the first hint of group 2.
    void Group(int index, int count, Hint hint = {}) {
        hints->contexualHints.resize(index + 1);
        for (int i = 0; i < count; ++i) {
            hint.hint = fmt::format("hint {} of {}", i + 1, index);
            hints->contexualHints[index].hints.push_back(hint);
        }
    }

    void Reveal() {
        hints->RevealHint();
        StepSeconds(1);
    }

    // Slots count from 1. A slot that is switched off reads as empty whatever its label still
    // holds, so an empty string means not revealed.
    std::string Slot(int n) const {
        const auto slot = FindObject(fmt::format("/HUD/HintPanel/Panel/Body/Hints/Content/Hint{}", n));
        return slot->ActiveSelf() ? slot->transform->FindChild("Label")->Get<Text>()->text : "";
    }

    bool RevealOn() const { return hints->revealbutton->interactable; }

    Ref<HintManager> hints;
};

// hintIndex is the number of hints revealed so far: 0, 1, then 2, which is past the end of a group
// of two. The button goes dead with the last reveal, and a direct call after that must leave the
// index alone.
TEST_F(HintPanel, RevealsTheGroupsHintsOneByOneAndThenNoMore) {
    Group(0, 2);
    hints->ShowHintPanel();
    EXPECT_TRUE(hints->IsOpen());
    EXPECT_TRUE(RevealOn());
    Reveal();
    EXPECT_EQ(Slot(1), "hint 1 of 0");
    EXPECT_TRUE(RevealOn());
    Reveal();
    EXPECT_EQ(Slot(2), "hint 2 of 0");
    EXPECT_FALSE(RevealOn());
    EXPECT_FALSE(Shown("/HUD/HintPanel/Panel/Body/Hints/Content/Waiting"));
    // A further tap reveals nothing.
    Reveal();
    EXPECT_EQ(Slot(3), "");
    EXPECT_EQ(hints->hintIndex, 2);
}

// Six hints meet four slots, so here the slots set the limit: the index stops at 4 although two
// hints remain.
TEST_F(HintPanel, StopsWhenTheSlotsRunOut) {
    Group(0, 6);
    hints->ShowHintPanel();
    for (int i = 0; i < 4; ++i) Reveal();
    EXPECT_EQ(Slot(4), "hint 4 of 0");
    EXPECT_FALSE(RevealOn());
    EXPECT_FALSE(Shown("/HUD/HintPanel/Panel/Body/Hints/Content/Waiting"));
    Reveal();
    EXPECT_EQ(hints->hintIndex, 4);
}

TEST_F(HintPanel, MovesOnToALaterInstructionsGroupAndLeavesItsLastHintOnTheLine) {
    Group(0, 2);
    Group(2, 1);
    hints->ShowHintPanel();
    Reveal();
    hints->HideHintPanel();
    EXPECT_FALSE(hints->IsOpen());
    EXPECT_EQ(FindObject("/HUD/HUDItems/InstructionLine/Label")->Get<Text>()->text, "hint 1 of 0");

    Constant::InstructionsCount = 2;
    hints->ShowHintPanel();
    EXPECT_EQ(Slot(1), "");
    Reveal();
    EXPECT_EQ(Slot(1), "hint 1 of 2");
    // Back on an earlier instruction the panel keeps the later group.
    hints->HideHintPanel();
    Constant::InstructionsCount = 1;
    hints->ShowHintPanel();
    EXPECT_EQ(Slot(1), "hint 1 of 2");
    // HintCount holds the group in use. It went up to 2 with the instruction and does not come
    // down when the instruction falls back to 1.
    EXPECT_EQ(Constant::HintCount, 2);
}

TEST_F(HintPanel, AnItemThatCannotBeHandedOutIsNeitherChargedNorTakenFromTheStock) {
    // The balance of 500 covers the price of 40, so the refusal comes from the missing template
    // and not from a lack of coins. Both stock and balance must stay as they were.
    Group(0, 1, {.hasBuyOption = true, .itemToPurchase = ItemName::CROWBAR});
    PreferenceManager::SetItemCountInStock(ItemName::CROWBAR, 0);
    PreferenceManager::SetCurrentBalance(500);
    hints->ShowHintPanel();
    Reveal();
    EXPECT_TRUE(hints->instantBuyBtn->ActiveSelf());
    EXPECT_FALSE(hints->instantUseBtn->ActiveSelf());
    hints->BuyInstantItem();
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::CROWBAR), 0);
    EXPECT_EQ(PreferenceManager::currentBalance(), 500);
    EXPECT_TRUE(hints->IsOpen());
    // With one in stock the panel offers to take it instead.
    PreferenceManager::SetItemCountInStock(ItemName::CROWBAR, 1);
    hints->ShowHintPanel();
    EXPECT_TRUE(hints->instantUseBtn->ActiveSelf());
    EXPECT_FALSE(hints->instantBuyBtn->ActiveSelf());
}

}  // namespace

namespace {

// A level with two items to offer: picking up the crowbar moves the level on to the pins.
class FlyingOffer : public testing::Test {
protected:
    void SetUp() override {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::IsLevelComplete = Constant::IsLevelFail = false;
        Constant::shouldShowFlyingInventory = true;
        outside::surroundings.onAnalytics = [this](const std::string& event) {
            if (event.find("FlyingInventory:Chap") != std::string::npos) events.Add(event);
        };
        // Scene objects form the chain that moves the level on: collecting the crowbar enables
        // NextItem, whose component sets the item index to 1, the place of the pins in levelItems.
        // The crowbar starts inactive so that a test can see the offer bring it out.
        LoadTestScene(R"(
- use: Services/Adverts
- {name: Hub, GameManager: {mhud: /HUD, levelFail: /Hub, levelSpawner: /Hub/Spawner}, LevelFailCaseManager: {}, children: [{name: Spawner, LevelSpawner: {}}]}
- {name: Catalogue, Vantrel_5.InventoryList: {inventoryItems: [{itemName: CROWBAR, itemTrayImage: Icons/Gift}, {itemName: NEEDLE, itemTrayImage: Icons/Bomb}]}}
- {name: Level, LevelData: {levelItems: [/Crowbar, /Pins]}}
- {name: NextItem, active: false, UpdateCurrentItemIndex_Buddy: {levelItemIndex: 1}}
- {name: Crowbar, active: false, BoxCollider: {size: 0.3}, Vantrel_5.ItemCollection: {itemName: CROWBAR, objectsToEnable: [/NextItem]}}
- {name: Pins, BoxCollider: {size: 0.3}, Vantrel_5.ItemCollection: {itemName: NEEDLE}}
- use: CareerHud/Hud
)");
        StepFrames();
        GameManager::Instance = ComponentOf<GameManager>("/Hub");
        GameManager::Instance->levelSpawner->currentLevelObject = ComponentOf<LevelData>("/Level");
        offer = FlyinventoryHandler::instance;
        events.clear();
    }
    // The callback holds this, and each test has its own fixture, so a callback left set would
    // write a later event into a destroyed list.
    void TearDown() override { outside::surroundings.onAnalytics = nullptr; }

    // Reads the button's own switch and not the effect of its parents, so an offer hidden along
    // with the controls still counts as made.
    bool Offered() const { return offer->flyingInventoryButton->ActiveSelf(); }

    Ref<FlyinventoryHandler> offer;
    List<std::string> events;
};

TEST_F(FlyingOffer, AnAdvertGivesTheOfferedItemOnceAndNamesIt) {
    offer->ShowflyingInventory();
    // The offer takes about 15 seconds to come: absent at 14, there at 16.
    StepSeconds(14);
    EXPECT_FALSE(Offered());
    StepSeconds(2);
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(Shown("/Crowbar"));  // brought out for the player
    EXPECT_EQ(offer->inventoryImage->sprite, Vantrel_5::InventoryList::instance->GetItemImage(ItemName::CROWBAR));

    outside::surroundings.adverts = outside::AdvertBehaviour::Reward;
    offer->FlyingInventoryTap();
    StepSeconds(8);
    EXPECT_FALSE(Offered());
    EXPECT_EQ(ComponentOf<LevelData>("/Level")->currentLevelItemIndex, 1);
    ASSERT_FALSE(events.empty());
    // The level has already moved on to the pins, so the report must name the item that was
    // offered. The quote in the search text makes Reward the last part of the value.
    EXPECT_NE(events.back().find(":CROWBAR:Reward\""), std::string::npos) << events.back();
    // A second tap with no button to show gives nothing more.
    events.clear();
    offer->FlyingInventoryTap();
    StepSeconds(3);
    EXPECT_TRUE(
        std::ranges::none_of(events, [](const std::string& e) { return e.find(":Reward\"") != std::string::npos; }));
}

TEST_F(FlyingOffer, WaitsWhileTheControlsAreAwayGoesWithThemAndIsNeverMadeWhenSwitchedOff) {
    FindObject("/HUD/HUDItems")->SetActive(false);
    offer->ShowflyingInventory();
    // Sixteen seconds is enough when the controls are on the screen. With them away no offer is
    // made, yet the request is not lost: it is met within the next 15 seconds without another
    // call.
    StepSeconds(16);
    EXPECT_FALSE(Offered());
    FindObject("/HUD/HUDItems")->SetActive(true);
    StepSeconds(15);
    EXPECT_TRUE(Offered());
    // Once made, the offer goes with the controls while a cinematic has them away, and comes back with them.
    GameManager::Instance->mhud->OffButtons();
    EXPECT_FALSE(offer->flyingInventoryButton->IsActive());
    GameManager::Instance->mhud->OnButtons();
    EXPECT_TRUE(offer->flyingInventoryButton->IsActive());

    // Put away by hand, since the same button serves the next offer and Offered would still read
    // true.
    offer->flyingInventoryButton->SetActive(false);
    Constant::shouldShowFlyingInventory = false;
    offer->ShowflyingInventory();
    StepSeconds(31);
    EXPECT_FALSE(Offered());
    Constant::shouldShowFlyingInventory = true;
}

}  // namespace

namespace {

// The level's stock panel with the catalogue, a hub and its tray.
class StockPanel : public testing::Test {
protected:
    void SetUp() override {
        CentralVariables::GAME_TYPE = CentralVariables::gType::single;
        Constant::IsLevelComplete = Constant::IsLevelFail = false;
        Constant::currentEpisode = 7;  // no recommendations: the panel keeps its own items
        Constant::CurrLevel = 9;
        LoadTestScene(R"(
- use: Catalogue/InventoryList
- {name: Hub, GameManager: {mhud: /HUD, levelFail: /Hub, inventoryManager: /Hub/Inventory}, LevelFailCaseManager: {}, children: [{name: Inventory, Vantrel_5.InventoryManager: {}}]}
- use: CareerHud/Hud
  children: [{name: ~StockPanel, active: true}]
)");
        StepFrames(2);
        if (!GameManager::Instance) GameManager::Instance = ComponentOf<GameManager>("/Hub");
    }

    // Cells count from 0. Cell0 has an endless item, which shows no action, and Cell1 has the
    // gloves.
    static Ref<Vantrel_5::GameplayStockInventoryCell> Cell(int i) {
        return ComponentOf<Vantrel_5::GameplayStockInventoryCell>(
            fmt::format("/HUD/StockPanel/Panel/Body/Cells/Cell{}", i));
    }
};

TEST_F(StockPanel, ACellBuysWithCoinsUntilOneIsInStockAndThenOffersToTakeIt) {
    const auto gloves = Cell(1);
    ASSERT_EQ(gloves->cellItem, ItemName::GLOVES);
    EXPECT_TRUE(Cell(0)->isItemInfinite);
    EXPECT_FALSE(Shown("/HUD/StockPanel/Panel/Body/Cells/Cell0/Action"));
    PreferenceManager::SetItemCountInStock(ItemName::GLOVES, 0);

    PreferenceManager::SetCurrentBalance(10);
    // Stock and balance were changed without the cell taking part, so it is refreshed before the
    // tap.
    gloves->UpdateCell();
    // With 10 coins a tap changes nothing; with 100 it leaves 70, so the gloves cost 30. The
    // refused tap must leave the cell on BUY, or the next one would try to take gloves that are
    // not there.
    gloves->BtnEvent();
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::GLOVES), 0);
    EXPECT_EQ(PreferenceManager::currentBalance(), 10);
    EXPECT_EQ(gloves->transactionType, Vantrel_5::TransactionType::BUY);

    PreferenceManager::SetCurrentBalance(100);
    gloves->BtnEvent();
    EXPECT_EQ(PreferenceManager::GetItemCount(ItemName::GLOVES), 1);
    EXPECT_EQ(PreferenceManager::currentBalance(), 70);
    EXPECT_EQ(gloves->transactionType, Vantrel_5::TransactionType::USE);
    EXPECT_TRUE(Shown("/HUD/StockPanel/Panel/Body/Cells/Cell1/Action/Take"));
    EXPECT_EQ(FindObject("/HUD/StockPanel/Panel/Body/Cells/Cell1/Count/Label")->Get<Text>()->text, "1");
}

}  // namespace

namespace {

using HintButtonBlink = HintPanel;

// Lit or not, the bulb's picture over the seconds to come, sampled every tenth of a second.
std::string Blinks(float seconds) {
    const auto bulb = ComponentOf<Image>("/HUD/HUDItems/HintButton/Icon");
    std::string seen;
    // One character stands for a tenth of a second, so place n is the picture at (n + 1) / 10
    // seconds and Blinks(24) gives 240 characters.
    for (int i = 0; i < seconds * 10; ++i) {
        StepSeconds(0.1f);
        seen += bulb->sprite == ComponentOf<HintBlinking>("/HUD/HUDItems/HintButton")->hintSprite2 ? '*' : '.';
    }
    return seen;
}

TEST_F(HintButtonBlink, BlinksSixTimesWhileAHintWaitsAndRestsAfterAReveal) {
    EXPECT_EQ(Blinks(25).find('*'), std::string::npos);  // no hint: the bulb never lights
    Group(0, 2);
    hints->HideHintPanel();
    ComponentOf<HintBlinking>("/HUD/HUDItems/HintButton")->ResetHintBlinking();
    const std::string seen = Blinks(24);
    // Places 0 to 194 are the first 19.5 seconds, all dark. The lit samples must fall in the
    // remaining 4.5 seconds; samples are counted, so a blink that stays lit for two of them counts
    // twice.
    EXPECT_EQ(std::ranges::count(seen.substr(0, 195), '*'), 0);
    EXPECT_GE(std::ranges::count(seen.substr(195), '*'), 6);
    // A reveal puts it back to rest and it looks again from the start.
    hints->ShowHintPanel();
    Reveal();
    // One hint is still waiting, but fifteen seconds is shorter than the dark stretch measured
    // above, so no blink is due yet.
    EXPECT_EQ(Blinks(15).find('*'), std::string::npos);
}

}  // namespace

namespace {

// Left to itself the story turns a page every two seconds and stops after the last; Next then wraps to the first
// and Previous never goes before it.
TEST(StoryPager, TurnsItsOwnPagesToTheEndThenNextWrapsAndPreviousStops) {
    // A delay of 2 seconds puts the turns at about 2, 4 and 6, so the checks at 2.5, 4.5 and 6.5
    // fall between them.
    LoadTestScene(R"(
- {use: Objective/Episode3Story, Paging: {Auto_Play: true, AutoPlayDelay: 2, MoveTime: 10}}
)");
    StepFrames(2);
    const auto pager = Find<Paging>();
    ASSERT_EQ(pager->Pages, 3);
    StepSeconds(2.5f);
    EXPECT_EQ(pager->CurrentPage, 1);
    EXPECT_EQ(pager->currentDialogue, 1);
    StepSeconds(2);
    EXPECT_EQ(pager->CurrentPage, 2);
    EXPECT_FALSE(pager->Auto_Play);
    EXPECT_TRUE(FindObject("StoryDone")->ActiveSelf());
    StepSeconds(2);
    EXPECT_EQ(pager->CurrentPage, 3);  // the turning is over
    pager->JumpToNextPage();
    // Page 3 is one past the last of three pages, so Next goes round to 0, and Previous then stays
    // there instead of reaching -1.
    EXPECT_EQ(pager->CurrentPage, 0);
    pager->JumpToPreviousPage();
    EXPECT_EQ(pager->CurrentPage, 0);
    StepFrames(2);
    EXPECT_EQ(pager->currentDialogue, 0);
    EXPECT_TRUE(FindObject("StoryNext")->ActiveSelf());
    // Kept across scene loads until it is closed.
    pager->OnCancelBtn();
    StepFrames();
    EXPECT_FALSE(FindObject("Story"));
}

}  // namespace
