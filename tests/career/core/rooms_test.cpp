#include <gtest/gtest.h>

#include "career/core/doors.hpp"
#include "career/core/inventory.hpp"
#include "career/core/item_helpers.hpp"
#include "career/core/items.hpp"
#include "career/core/level_items.hpp"
#include "career/core/locks.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/core/props.hpp"
#include "career/core/robber_doors.hpp"
#include "career/core/tap_scripts.hpp"
#include "career/frontend/boosters.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/assistant.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/ui/image.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"

// The test rooms of the house: level templates that only the tests open, by the real level road, and play by touch.
namespace {

using namespace career;

float Angle(const Ref<GameObject>& object, int axis) {
    return DeltaAngle(0, object->transform->LocalEulerAngles()[axis]);
}

// Parvo raids the fridge, goes out by the dining room's slider and admires the van behind the carport gates; Dunsk
// dusts the twin bookcase. Rung from the front gate, the bell calls Dunsk out to the shed's tool store.
TEST(RobberDoorsRoom, TheRobbersWorkTheirOwnDoorsAsTheyGoAboutTheHouse) {
    Driver game;
    OpenTestRoom(game, "RobberDoorsRoom");
    const Ref<GameObject> fridge = game.ObjectAt("/Furniture/Kitchen/Fridge/DoorHinge/Door");
    const auto bookcase = game.ObjectAt("/Furniture/Study/TwinBookcase/SecretChamber")->Get<::OpenDoor>();
    const auto slider = game.ObjectAt("/Doors/Door11")->Get<DoorManual>();
    const Ref<GameObject> panel = game.ObjectAt("/Doors/Door11/Right");
    const auto gates = game.ObjectAt("/Yard/Carport/CarportGates")->Get<DoorController>();
    const auto store = game.ObjectAt("/Yard/Shed/ToolStore/Latch")->Get<DoorManual>();

    ASSERT_TRUE(game.StepUntil([&] { return Angle(fridge, 2) < -85; }, 20)) << "the fridge opens for Parvo";
    EXPECT_EQ(bookcase->doorValue, 1) << "Dunsk at the bookcase has swung its leaves out";
    EXPECT_NEAR(Angle(game.ObjectAt("/Furniture/Study/TwinBookcase/SecretChamber/LeafLeft"), 1), 90, 1);

    ASSERT_TRUE(game.StepUntil([&] { return slider->isOpen; }, 30)) << "the slider opens as Parvo goes out";
    EXPECT_NEAR(Angle(fridge, 2), 0, 1) << "and the fridge is shut behind him";
    game.Step(1.1f);
    EXPECT_NEAR(panel->transform->LocalPosition().x, 1.3f, 0.01f);
    ASSERT_TRUE(game.StepUntil([&] { return !slider->isOpen; }, 10));
    game.Step(1.1f);
    EXPECT_NEAR(panel->transform->LocalPosition().x, 0, 0.01f);
    EXPECT_TRUE(game.StepUntil([&] { return gates->DoorOpenState; }, 20)) << "the gates open as he comes to the van";

    EXPECT_TRUE(PlaySolution(game, 40)) << "the player rings the bell";
    ASSERT_TRUE(game.StepUntil([&] { return store->isOpen; }, 60)) << "the bell sends Dunsk to the tool store";
    game.Step(1.1f);
    EXPECT_NEAR(Angle(game.ObjectAt("/Yard/Shed/ToolStore/Pivot"), 1), 90, 1);
    const auto dunsk = GameManager::Instance->wayPointMovement[1];
    ASSERT_TRUE(dunsk->isDistracted);
    EXPECT_TRUE(game.StepUntil([&] { return !dunsk->isDistracted && dunsk->nextTask; }, 20))
        << "he goes back to his work";
    EXPECT_TRUE(InLevel());
}

// The player walks into an armed trap on the drive, which bites and is gone; then takes up the ladder lying beside it
// (standing against it, which must not stop the pickup), puts it down before the carport, and walks up to the roof.
TEST(TrapsAndLadderRoom, TheTrapBitesAndTheLadderTakesThePlayerUpToTheRoof) {
    Driver game;
    OpenTestRoom(game, "TrapsAndLadderRoom");
    const Ref<GameObject> trap = game.ObjectAt("ArmedTrap");
    const auto ladder = game.ObjectAt("LadderOnTheDrive")->Get<Ladder>();
    ASSERT_TRUE(trap->Get<TrapPlacement>()->CanDamage);
    ASSERT_TRUE(PlaySolution(game, 60));
    EXPECT_FALSE(trap) << "the trap that bit the player is gone";
    const Ref<GameObject> player = GameManager::Instance->player;
    EXPECT_GT(player->transform->Position().y, 2.5f) << "on the carport roof";
    EXPECT_NEAR(DeltaAngle(0, ladder->transform->EulerAngles().x), -45, 2);
    EXPECT_NEAR(ladder->transform->Position().y, 0, 0.1f);
}

// In the master bedroom the player slides out a bedside drawer, takes the green key from the rug, pulls the chock from
// the wardrobe with it and opens the wardrobe. Downstairs the sideboard's doors swing open for Dunsk as he comes to
// search it, and shut behind him as he goes.
TEST(FurnitureRoom, DrawersCupboardsAndAChockedWardrobeOpenForThePlayerAndTheRobbers) {
    Driver game;
    OpenTestRoom(game, "FurnitureRoom");
    const auto drawer = game.ObjectAt("/Furniture/MasterBedroom/BedsideTable[0]")->Get<InteractableDrawer>();
    const auto sideboard = game.ObjectAt("/Furniture/DiningRoom/Sideboard")->Get<InteractableDoor>();
    const auto wardrobe = game.ObjectAt("/Closets/Closet1")->Get<ClosetDoorsOpen>();
    ASSERT_TRUE(wardrobe->ChockeyLocked) << "the level chocks the wardrobe";
    ASSERT_TRUE(game.StepUntil([&] { return sideboard->isOpen; }, 30)) << "the sideboard opens for Dunsk";
    game.Step(1.1f);
    EXPECT_NEAR(Angle(game.ObjectAt("/Furniture/DiningRoom/Sideboard/DoorLeft"), 1), 100, 1);
    ASSERT_TRUE(PlaySolution(game, 60));
    EXPECT_TRUE(drawer->isDrawerOpen);
    EXPECT_NEAR(drawer->drawer[0]->LocalPosition().z, -0.48f, 0.01f) << "slid out by its reach";
    EXPECT_FALSE(wardrobe->ChockeyLocked);
    EXPECT_TRUE(wardrobe->isDoorOpen);
    EXPECT_TRUE(game.StepUntil([&] { return !sideboard->isOpen; }, 60)) << "and shuts as he leaves it";
    EXPECT_TRUE(InLevel());
}

// A test room opens as episode 1's third level: under its opening view the assistant shows that level's line, and the
// line goes with the opening, when the player is free to move. The opening's own camera goes then too, though its
// time is not up: it would hold its picture over the player's view with the controls on it.
TEST(FurnitureRoom, TheAssistantsLineAndTheOpeningsCameraGoWithTheOpening) {
    Driver game;
    OpenTestRoom(game, "FurnitureRoom");
    const Ref<GameObject> panel = game.ObjectAt("/HUD/AssistantPanel/Panel");
    const Ref<GameObject> camera = game.ObjectAt("FurnitureRoom(Clone)/Opening");
    ASSERT_TRUE(panel->IsActive());
    ASSERT_TRUE(camera->IsActive());
    EXPECT_EQ(game.ObjectAt("/HUD/AssistantPanel/Panel/Line")->Get<Text>()->text, AssistantText::InstructionEp1()[2]);
    ASSERT_TRUE(PlayMoves(game, {WaitUntilFree()}, 30));
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(camera->IsActive());
}

// In the kitchen the player switches the radio on, and off again; then takes the old sheet from the island, which
// hands over the hook's key, and hangs it as a ghost from the hook by the window, with the older fittings' button.
TEST(FittingsRoom, TheRadioPlaysUntilSwitchedOffAndTheOldSheetHangsAsAGhost) {
    Driver game;
    OpenTestRoom(game, "FittingsRoom");
    const auto radio = game.ObjectAt("/Furniture/Kitchen/Radio")->Get<RadioOperator>();
    const Ref<GameObject> ghost = game.ObjectAt("GhostHook/Ghost");
    ASSERT_TRUE(PlayMoves(game, {WaitUntilFree(), AimAt("/Furniture/Kitchen/Radio"), Interact(), career::Wait(1)}, 60));
    EXPECT_TRUE(radio->isRadioOn);
    EXPECT_TRUE(radio->Sound->IsPlaying());
    ASSERT_TRUE(PlayMoves(game, {Interact(), career::Wait(0.5f)}, 5));
    EXPECT_FALSE(radio->isRadioOn);
    EXPECT_FALSE(radio->Sound->IsPlaying());

    ASSERT_TRUE(PlayMoves(game, {WalkTo({18.3f, 0.3f, 26.6f}), AimAt("GhostHook"), Use(), career::Wait(0.5f)}, 20));
    EXPECT_FALSE(ghost->IsActive()) << "no sheet, no ghost";
    ASSERT_TRUE(PlayMoves(game, {WalkTo({16.2f, 0.3f, 25.2f}), Use(), career::Wait(1.5f)}, 20));
    EXPECT_TRUE(GameManager::Instance->hasKey(41));
    ASSERT_TRUE(PlayMoves(game, {WalkTo({18.3f, 0.3f, 26.6f}), AimAt("GhostHook"), Use(), career::Wait(0.5f)}, 20));
    EXPECT_TRUE(ghost->IsActive());
    EXPECT_FALSE(game.ObjectAt("ActionPanel")->IsActive()) << "the placement is done for good";
    EXPECT_TRUE(InLevel());
}

// The suitcase takes a battery and is full; its follow-up, switched on by the placement, empties its place and makes
// it usable again, so that it takes the second battery too.
TEST(FittingsRoom, TheSuitcasesFollowUpMakesItTakeASecondBattery) {
    Driver game;
    OpenTestRoom(game, "FittingsRoom");
    const auto suitcase = game.ObjectAt("BatteryCase")->Get<Vantrel_5::LevelBasedItemPlacer>();
    const auto full = [&] { return (*suitcase->placementPoints)[0].isOccupied; };
    ASSERT_TRUE(PlayMoves(game,
                          {WaitUntilFree(), WalkTo({16.7f, 0.3f, 24.3f}), AimAt("FirstBattery"), Interact(),
                           career::Wait(0.5f), AimAt("SecondBattery"), Interact(), career::Wait(0.5f),
                           WalkTo({15.4f, 0.3f, 25.6f}), SelectSlot(0), AimAt("BatteryCase"), Interact()},
                          60));
    EXPECT_TRUE(full());
    EXPECT_FALSE(suitcase->isInteractable);
    ASSERT_TRUE(game.StepUntil([&] { return !full(); }, 2)) << "the follow-up runs";
    EXPECT_TRUE(suitcase->isInteractable);
    ASSERT_TRUE(PlayMoves(game, {career::Wait(1), SelectSlot(1), AimAt("BatteryCase"), Interact()}, 10));
    EXPECT_TRUE(full());
    EXPECT_TRUE(InLevel());
}

// Tapped, the biscuit tin rises off the island and is taken, and its collection brings the level-complete screen; a
// second tap while it is on its way takes nothing more.
TEST(TapRoom, ATappedTinIsTakenOnceAndWinsTheLevel) {
    Driver game;
    OpenTestRoom(game, "TapRoom");
    const Ref<GameObject> tin = game.ObjectAt("BiscuitTin");
    const float rest = tin->transform->Position().y;
    const int coins = PreferenceManager::currentBalance();
    ASSERT_TRUE(PlaySolution(game, 60));
    ASSERT_TRUE(PlayMoves(game, {career::Wait(0.3f), TapOn("BiscuitTin")}, 2));
    EXPECT_GT(tin->transform->Position().y, rest + 0.2f) << "it rises as it is taken";
    ASSERT_TRUE(game.StepUntil([&] { return !tin->IsActive(); }, 2)) << "and is gone";
    EXPECT_TRUE(InLevel());
    ASSERT_TRUE(game.StepUntil([] { return AtLevelComplete(); }, 5));
    EXPECT_EQ(PreferenceManager::currentBalance(), coins + 50) << "paid once";
}

// The cup of coffee is out of reach from across the kitchen; tapped from beside the island, it is drunk and the
// level-complete screen follows.
TEST(TapRoom, TheCoffeeIsDrunkOnlyFromCloseByAndTheWinFollows) {
    Driver game;
    OpenTestRoom(game, "TapRoom");
    const Ref<GameObject> cup = game.ObjectAt("CoffeeCup");
    const Vec3 rest = cup->transform->Position();
    ASSERT_TRUE(PlayMoves(game, {WaitUntilFree(), AimAt("CoffeeCup"), TapOn("CoffeeCup"), career::Wait(1)}, 60));
    EXPECT_TRUE(InLevel());
    EXPECT_EQ(Distance(cup->transform->Position(), rest), 0) << "too far to drink";
    ASSERT_TRUE(PlayMoves(game, {WalkTo({17.3f, 0.3f, 24.7f}), AimAt("CoffeeCup"), TapOn("CoffeeCup")}, 30));
    EXPECT_TRUE(game.StepUntil([] { return AtLevelComplete(); }, 3));
}

// Pulled with the older fittings' button, the lever beside the pantry cupboard tips down, and a second later the
// cupboard's door swings open; the button is gone once it is pulled.
TEST(LeverRoom, ThePulledLeverTipsAndThePantryDoorSwingsOpen) {
    Driver game;
    OpenTestRoom(game, "LeverRoom");
    const Ref<GameObject> lever = game.ObjectAt("PantryLever/Pivot"), door = game.ObjectAt("Pantry/Door");
    ASSERT_TRUE(PlaySolution(game, 60));
    EXPECT_FALSE(game.ObjectAt("ActionButton")->IsActive());
    game.Step(0.9f);
    EXPECT_NEAR(Angle(lever, 0), -38, 2);
    EXPECT_NEAR(Angle(door, 1), 0, 1) << "the door waits for the lever";
    game.Step(1.2f);
    EXPECT_NEAR(Angle(door, 1), 90, 1);
    EXPECT_TRUE(InLevel());
}

// The whistle's call blacks the screen out; while it is black Parvo is put at the foot of the stairs and the balloons
// come on, then the screen comes back, and he walks to them and looks round, which wins the level.
TEST(FadeRoom, TheCallFadesOutPutsParvoAtTheStairsAndFadesBackOnHisWin) {
    Driver game;
    OpenTestRoom(game, "FadeRoom");
    const auto black = game.ObjectAt("Blackout/Black")->Get<Image>();
    const Ref<GameObject> balloons = game.ObjectAt("NewelBalloons");
    const auto parvo = GameManager::Instance->neighbourController[0];
    ASSERT_TRUE(PlaySolution(game, 60));
    ASSERT_TRUE(game.StepUntil([&] { return black->color.a >= 0.95f; }, 3)) << "the screen goes black";
    EXPECT_GT(Distance(parvo->transform->Position(), {8.2f, 0.3f, 16.8f}), 1) << "still at his work";
    EXPECT_FALSE(balloons->IsActive());
    game.Step(0.1f);
    EXPECT_LT(Distance(parvo->transform->Position(), {8.2f, 0.3f, 16.8f}), 0.1f) << "put by the stairs in the dark";
    EXPECT_TRUE(balloons->IsActive());
    ASSERT_TRUE(game.StepUntil([&] { return black->color.a <= 0; }, 3)) << "and the screen comes back";
    const auto mover = parvo->wayPointMovement;
    EXPECT_TRUE(mover->isDistracted);
    EXPECT_TRUE(game.StepUntil([] { return AtLevelComplete(); }, 30));
}

// Taking the remote cuts away from the house to the level's own shot: the robbers are out of play and out of sight,
// their small views, the player's camera and the HUD give way, the board's clap sounds on the effects channel and the
// black card fades off within a second; at 2.5 s the player's camera and the HUD are back.
TEST(CutawayRoom, TheRemoteCutsAwayFromTheHouse) {
    Driver game;
    OpenTestRoom(game, "CutawayRoom");
    const auto hub = GameManager::Instance;
    const auto black = game.ObjectAt("Cutaway/Card/Black")->Get<Image>();
    ASSERT_TRUE(PlaySolution(game, 60));
    ASSERT_TRUE(game.StepUntil([&] { return black->object->IsActive(); }, 2));
    game.Step(0.4f);
    for (const auto& robber : hub->neighbourController) {
        EXPECT_FALSE(robber->IsEnabled());
        EXPECT_GT(robber->transform->Position().y, 100);
    }
    EXPECT_FALSE(hub->parvoSecondaryCamera->object->IsActive());
    EXPECT_FALSE(hub->playerCam->IsActive());
    EXPECT_FALSE(game.CanTap("PauseButton"));
    EXPECT_EQ(SoundManager::instance->efxSource->clip, Resources::Load<AudioClip>("Sounds/Slap"));
    EXPECT_TRUE(game.StepUntil([&] { return black->color.a <= 0; }, 1));
    EXPECT_TRUE(game.StepUntil([&] { return hub->playerCam->IsActive(); }, 2));
    EXPECT_TRUE(game.CanTap("PauseButton"));
}

// No power-up offer comes round by itself; once the remote lets the level's hold go, the automatic offer comes round
// its time later.
TEST(CutawayRoom, TheRemoteLetsThePowerUpOfferComeRound) {
    Driver game;
    OpenTestRoom(game, "CutawayRoom");
    const auto offers = GameManager::Instance->powerUpsHandler;
    game.Step(Constant::AutoPowerUpUITime + 1);
    EXPECT_FALSE(offers->CheckAnyUiEnable());
    ASSERT_TRUE(PlaySolution(game, 60));
    game.Step(Constant::AutoPowerUpUITime - 0.5f);
    EXPECT_FALSE(offers->CheckAnyUiEnable());
    EXPECT_TRUE(game.StepUntil([&] { return offers->CheckAnyUiEnable(); }, 1.5f));
}

// The dye from the island dresses Parvo alone in green and leaves his skin as it was; the paint after it turns both
// burglars' faces and hands red, and keeps them red while it is about, whatever else paints them.
TEST(WardrobeRoom, TheDyeDressesParvoAndThePaintKeepsBothBurglarsRed) {
    Driver game;
    OpenTestRoom(game, "WardrobeRoom");
    const auto& robbers = GameManager::Instance->neighbourController;
    const auto dye = Resources::Load<Material>("RobberLooks/GreenDye");
    const auto paint = Resources::Load<Material>("RobberLooks/RedPaint");
    for (const auto& robber : robbers) ASSERT_TRUE(robber->ClothMesh && robber->bodyMesh) << robber->object->name;
    ASSERT_NE(robbers[0]->ClothMesh, robbers[0]->bodyMesh);
    bool dressedAlone = false;
    Autoplay(game, Style::Win, 60, [&] {
        const bool dressed = robbers[0]->ClothMesh->material == dye;
        dressedAlone |= dressed && !robbers[0]->bodyMesh->material && !robbers[1]->ClothMesh->material;
        return dressed && robbers[1]->bodyMesh->material == paint;
    });
    EXPECT_TRUE(dressedAlone) << "the dye leaves his skin and Dunsk's clothes";
    ASSERT_EQ(robbers[1]->bodyMesh->material, paint);
    EXPECT_EQ(robbers[0]->bodyMesh->material, paint);
    EXPECT_EQ(robbers[0]->ClothMesh->material, dye);
    robbers[0]->bodyMesh->SetMaterial(dye);
    game.Step(0.05f);
    EXPECT_EQ(robbers[0]->bodyMesh->material, paint) << "painted again";
}

// Taken up and thrown, the mop knocks the stack of tins over on the island: a moment after the throw the stack is
// gone and the tins lie on their sides, and the mop lies where it fell.
TEST(ThrowRoom, TheThrownMopKnocksTheTinsOverOnTheIsland) {
    Driver game;
    OpenTestRoom(game, "ThrowRoom");
    const Ref<GameObject> stack = game.ObjectAt("TinStack"), fallen = game.ObjectAt("FallenTins");
    const Ref<GameObject> mop = game.ObjectAt("MopToThrow");
    ASSERT_TRUE(PlaySolution(game, 60));
    EXPECT_TRUE(stack->IsActive()) << "the tins stand a moment after the throw";
    game.Step(0.7f);
    EXPECT_FALSE(stack->IsActive());
    EXPECT_TRUE(fallen->IsActive());
    game.Step(1.5f);
    EXPECT_LT(mop->transform->Position().y, 1) << "on the floor, out of the hands";
    EXPECT_TRUE(InLevel());
}

// A player who stays put too long: once the level's count has run out, at a second a tick, Parvo leaves his work and
// comes for him; he sees him, gives chase and catches him, and the catch is filmed before the level fails.
TEST(HidingRoom, ARobberComesForAPlayerWhoHidesTooLongAndTheCatchIsFilmed) {
    Driver game;
    OpenTestRoom(game, "HidingRoom");
    ASSERT_TRUE(PlayMoves(game, {WaitUntilFree()}, 60));
    const auto parvo = GameManager::Instance->wayPointMovement[0];
    const int count = parvo->remainingTimeToMoveToPlayer;
    ASSERT_GT(count, 3);
    game.Step(3.02f);
    EXPECT_EQ(parvo->remainingTimeToMoveToPlayer, count - 3) << "one tick a second";
    ASSERT_TRUE(game.StepUntil([&] { return parvo->isMovingToPlayer; }, float(count)));
    const Ref<GameObject> film = game.ObjectAt("/CaughtCinematic");
    ASSERT_TRUE(game.StepUntil([&] { return film->IsActive(); }, 90)) << "found and caught";
    EXPECT_TRUE(game.ObjectAt("/CaughtCinematic/View")->Get<Camera>()->IsEnabled());
    EXPECT_FALSE(GameManager::Instance->PlayerCameraComponent()->IsEnabled()) << "nothing drawn beneath the film";
    EXPECT_TRUE(game.StepUntil([] { return AtLevelFail(); }, 30));
}

}  // namespace

namespace {

// Held, the sprint button runs the player straight ahead, faster than the stick walks; let go, the player walks.
TEST(RobberDoorsRoom, TheSprintButtonRunsThePlayerWhileItIsHeld) {
    Driver game;
    OpenTestRoom(game, "RobberDoorsRoom");
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 60));
    const auto walker = GameManager::Instance->playerController->controller3DExample;
    const auto player = GameManager::Instance->player->transform;
    const auto button = game.FindControl("SprintButton");
    ASSERT_TRUE(button);
    const Vec2 middle{button->rect.x + button->rect.z / 2, button->rect.y + button->rect.w / 2};
    // Holds the button, or pushes the stick up, for a number of frames.
    const auto during = [](int frames, std::function<void(Hands&)> hold) -> career::Move {
        return [frames, hold, done = 0](Hands& hands) mutable {
            hold(hands);
            return ++done > frames;
        };
    };

    Vec3 from = player->Position();
    bool sprinted = false;
    ASSERT_TRUE(career::PlayMoves(game,
                                  {during(36,
                                          [&](Hands& hands) {
                                              hands.Hold(middle);
                                              sprinted = sprinted || walker->isSprint;
                                          })},
                                  5));
    EXPECT_TRUE(sprinted);
    const float run = Length(WithY(player->Position() - from, 0));
    game.StepFrames(2);
    EXPECT_FALSE(walker->isSprint);
    EXPECT_LE(walker->movementSpeed, 3);

    from = player->Position();
    ASSERT_TRUE(career::PlayMoves(game, {during(36, [](Hands& hands) { hands.PushStick({0, 1}); })}, 5));
    const float walk = Length(WithY(player->Position() - from, 0));
    EXPECT_GT(walk, 0.5f);
    EXPECT_GT(run, walk * 1.5f);
}

// The battery in the music box ends the level on its closing scene: the screen fades through black, the live robbers,
// the HUD and the power-up boxes go, the lawn's camera films Parvo's double walking up to the box and on to laugh, and
// the level is won.
TEST(ClosingSceneRoom, TheLevelEndsOnItsClosingSceneFilmedOnTheLawn) {
    Driver game;
    OpenTestRoom(game, "ClosingSceneRoom");
    ASSERT_TRUE(SurpriseOfferManager::instance->collisionPowerups->IsActive()) << "the lawn's boxes are out in play";
    ASSERT_TRUE(boostManager::instance->boosterCanvas->IsActive());
    ASSERT_TRUE(PlayMoves(game,
                          {WaitUntilFree(), AimAt("LawnBattery"), Interact(), career::Wait(0.5f),
                           WalkTo({9.6f, 0, 4.2f}), SelectSlot(0), AimAt("MusicBox"), Interact()},
                          60));
    const auto black = game.ObjectAt("Blackout/Black")->Get<Image>();
    ASSERT_TRUE(game.StepUntil([&] { return black->color.a > 0.9f; }, 3)) << "the fade";
    game.Step(0.6f);
    const Ref<GameObject> double_ = game.ObjectAt("Double");
    EXPECT_TRUE(double_->IsActive());
    EXPECT_TRUE(game.ObjectAt("LawnCamera")->IsActive());
    EXPECT_FALSE(GameManager::Instance->neighbor[0]->IsActive());
    EXPECT_FALSE(HUD::Instance->object->IsActive());
    EXPECT_FALSE(SurpriseOfferManager::instance->collisionPowerups->IsActive()) << "no power-up box in the scene";
    EXPECT_FALSE(boostManager::instance->boosterCanvas->IsActive()) << "nor the booster's button";
    ASSERT_TRUE(game.StepUntil([&] { return black->color.a <= 0; }, 3)) << "and back";
    EXPECT_TRUE(game.StepUntil([&] { return Distance(double_->transform->Position(), {9.4f, 0, 6.2f}) < 0.3f; }, 10));
    EXPECT_TRUE(game.StepUntil([] { return AtLevelComplete(); }, 20));
}

}  // namespace

namespace {

// A step towards the island draws the view to the battery on the floor and holds the player there with the controls
// put away; taking the battery gives them back.
TEST(LookAtRoom, TheStagedLookHoldsThePlayerOnTheBatteryUntilItIsTaken) {
    Driver game;
    OpenTestRoom(game, "LookAtRoom");
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree(), career::WalkInto({16.8f, 0.3f, 25.2f})}, 60));
    const Ref<GameObject> player = GameManager::Instance->player;
    EXPECT_FALSE(game.CanTap("PauseButton"));
    EXPECT_FALSE(Find<Joystick>());
    ASSERT_TRUE(game.StepUntil([] { return HUD::Instance && HUD::Instance->isCrossHairFocused; }, 10))
        << "the view comes to rest on the battery";
    const Vec3 held = player->transform->Position();
    game.Step(1);
    EXPECT_LT(Distance(player->transform->Position(), held), 1e-3f);
    EXPECT_FALSE(Find<Joystick>());

    ASSERT_TRUE(
        career::PlayMoves(game, {career::AimAt("FloorBattery"), career::Interact(), career::WaitUntilFree()}, 30));
    EXPECT_TRUE(game.ObjectAt("BatteryTaken")->IsActive()) << "the battery is taken";
    EXPECT_TRUE(Find<Joystick>());
    EXPECT_TRUE(game.CanTap("PauseButton"));
    ASSERT_TRUE(
        career::PlayMoves(game, {career::AimAt("/Furniture/Kitchen/Radio"), career::WalkTo({18.6f, 0.3f, 25.2f})}, 20))
        << "the player looks round and walks again";
}

}  // namespace

namespace {

// The green key drops the padlock off the hen run's gate, which then opens; the itchy leaf inside is taken in gloves,
// and with it and the honey on Parvo's lounger the cushion shows the mess and the last line comes up. Parvo comes out,
// lies down on it and leaps up scratching, and the level is won.
TEST(HenRunRoom, ThePadlockedRunGivesUpTheLeafAndTheLoungerTakesItWithTheHoney) {
    Driver game;
    OpenTestRoom(game, "HenRunRoom");
    const Ref<GameObject> lock = game.ObjectAt("RunLock"), mess = game.ObjectAt("Mess");
    const auto gate = game.ObjectAt("/Furniture/BackYard/ChickenRun/Gate")->Get<InteractableDoor>();
    const auto lounger = game.ObjectAt("LoungerCushion")->Get<Vantrel_5::ActionBasedItemPlacer>();
    const auto parvo = GameManager::Instance->neighbourController[0];
    ASSERT_TRUE(PlaySolution(game, 120));
    EXPECT_FALSE(lock->IsActive()) << "the padlock fell and is gone";
    EXPECT_TRUE(gate->isDoorOpen);
    EXPECT_NEAR(Angle(game.ObjectAt("/Furniture/BackYard/ChickenRun/Gate"), 1), 105, 1);
    EXPECT_EQ(lounger->itemsApplied.Count(), 2);
    EXPECT_TRUE(mess->IsActive());
    EXPECT_TRUE(game.StepUntilSeen("Keep out of sight: here comes Parvo.", 4)) << "the last line comes up";
    ASSERT_TRUE(game.StepUntil([&] { return Distance(parvo->transform->Position(), {17.72f, 0, 31.6f}) < 1; }, 60))
        << "he comes to his lounger";
    EXPECT_TRUE(game.StepUntil([] { return AtLevelComplete(); }, 30));
}

// The leaf stings bare hands: it stays in the run, the player is hurt, and the level is lost.
TEST(HenRunRoom, TheLeafStingsBareHandsAndStaysWhereItGrows) {
    Driver game;
    OpenTestRoom(game, "HenRunRoom");
    const Ref<GameObject> leaf = game.ObjectAt("RunLeaf");
    ASSERT_TRUE(
        PlayMoves(game,
                  {WaitUntilFree(), WalkTo({6.2f, 0, 33.2f}), AimAt("RunKey"), Interact(),
                   WalkTo({5.0f, 0, 32.95f}, 0.3f), AimAt("RunLock"), Interact(), career::Wait(1.2f),
                   AimAt("/Furniture/BackYard/ChickenRun/Gate"), Interact(), career::Wait(1.2f), AimAt("RunLeaf")},
                  90));
    const Vec3 lying = leaf->transform->Position();
    ASSERT_TRUE(PlayMoves(game, {Interact()}, 5));
    game.StepFrames(2);
    EXPECT_EQ(GameManager::Instance->playerController->_playerState, PlayerState::LIZZARDBITTEN);
    EXPECT_TRUE(leaf->IsActive());
    EXPECT_EQ(leaf->transform->Position(), lying) << "not taken";
    EXPECT_TRUE(game.StepUntil([] { return AtLevelFail(); }, 10));
}

}  // namespace

namespace {

// The trap laid in Parvo's way to the pool snaps shut on his foot and holds him, and it is gone as he tugs free
// and goes on; the boy on the bank claps at it, then runs off home. Lying on his lounger, Parvo is hit by the spider
// thrown at him.
TEST(TrapWatchRoom, ParvoIsCaughtByTheTrapInHisWayAndHitByTheThrownSpider) {
    Driver game;
    OpenTestRoom(game, "TrapWatchRoom");
    const Ref<GameObject> trap = game.ObjectAt("PatioTrap"), jaw = game.ObjectAt("PatioTrap/LeftJaw");
    const Ref<GameObject> banta = game.ObjectAt("Banta");
    const auto spider = game.ObjectAt("PatioSpider")->Get<Vantrel_5::SmallItemsHitReaction>();
    const auto parvo = GameManager::Instance->neighbourController[0];
    const auto boy = banta->GetInChildren<Animator>();
    ASSERT_EQ(boy->GetInteger("BantaState"), int(Banta_Enemy_States::Sit));
    std::optional<Vec3> caughtAt;
    float gapAtCatch = 0, slid = 0;
    bool sprung = false, clapped = false, ranHome = false, hit = false, toldToThrow = false;
    ASSERT_TRUE(PlaySolution(game, 200, [&] {
        if (parvo->EnemyAnimator->GetInteger("State") == int(Enemy_States::FootStuckInTrap)) {
            const Vec3 at = WithY(parvo->transform->Position(), 0);
            if (!caughtAt) {
                caughtAt = at;
                gapAtCatch = Distance(at, WithY(trap->transform->Position(), 0));
            }
            slid = std::max(slid, Distance(at, *caughtAt));
            sprung = sprung || (jaw && Angle(jaw, 1) < -85);
        }
        if (banta->IsActive()) {
            clapped = clapped || boy->GetInteger("BantaState") == int(Banta_Enemy_States::GivingCompliments);
            ranHome =
                ranHome || (clapped && boy->GetInteger("BantaState") == int(Banta_Enemy_States::ScaredOfTeacher) &&
                            Length(banta->Get<NavAgent>()->Velocity()) > 3);
        }
        hit = hit || spider->canImpactTeacher;
        toldToThrow = toldToThrow || game.Sees("Throw the toy spider at him on his lounger.");
    }));
    ASSERT_TRUE(caughtAt) << "his foot was caught";
    EXPECT_LT(gapAtCatch, 1.1f) << "at the trap";
    EXPECT_LT(slid, 0.15f) << "and he stood while it held him";
    EXPECT_TRUE(sprung) << "its jaws snapped shut";
    EXPECT_FALSE(trap) << "the trap is gone";
    EXPECT_TRUE(clapped && ranHome);
    EXPECT_FALSE(banta->IsActive()) << "the boy is home";
    EXPECT_TRUE(hit || game.StepUntil([&] { return spider->canImpactTeacher; }, 2)) << "the thrown spider hits him";
    EXPECT_TRUE(toldToThrow) << "the line moved on with the spider in hand";
    EXPECT_TRUE(InLevel());
}

}  // namespace

namespace {

// While Parvo chases the player the island's spot turns the pins away: the toast says so, and the pins stay in hand,
// with nothing left on the island.
TEST(ChaseRoom, ThePinsStayInHandWhileParvoGivesChase) {
    Driver game;
    OpenTestRoom(game, "ChaseRoom");
    const auto parvo = GameManager::Instance->neighbourController[0];
    const auto spot = game.ObjectAt("IslandSpot")->Get<Vantrel_5::LevelBasedItemPlacerAlertCheck>();
    const auto pins = game.ObjectAt("IslandPins")->Get<Vantrel_5::ItemCollection>();
    ASSERT_TRUE(PlayMoves(game,
                          {WaitUntilFree(), WalkTo({17.3f, 0.3f, 24.7f}), AimAt("IslandPins"), Interact(),
                           career::Wait(1), AimAt("IslandSpot")},
                          60));
    ASSERT_TRUE(game.StepUntil(
        [&] { return parvo->isAlert && Distance(parvo->transform->Position(), spot->transform->Position()) < 6; }, 80))
        << "he comes for the player and gives chase";
    ASSERT_TRUE(PlayMoves(game, {Interact()}, 1));
    EXPECT_TRUE(game.StepUntilSeen("Cannot apply item when robbers are chasing you!", 1));
    EXPECT_EQ(GameManager::Instance->inventoryManager->currentItem, pins) << "still in hand";
    EXPECT_TRUE(spot->itemsApplied.empty());
    EXPECT_TRUE(game.StepUntil([] { return AtLevelFail(); }, 60)) << "and he catches him";
}

}  // namespace
