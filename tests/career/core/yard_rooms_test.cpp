#include <gtest/gtest.h>

#include "career/core/hands.hpp"
#include "career/core/inventory.hpp"
#include "career/core/locks.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "engine/core/layers.hpp"
#include "engine/render/renderer.hpp"
#include "tests/players/career.hpp"

// The test rooms of the garden, played by touch: a prank set on the house's own lawnmower, and gloves that are worn.
namespace {

using namespace career;

// The ghost spot stands on the mower wherever the house puts it. Without the key the spot takes nothing; the dust sheet
// hands the key over, and the sheet goes over the mower, which vanishes under the ghost.
TEST(ShedGhostRoom, TheSheetOverTheShedsMowerMakesAGhostOfIt) {
    Driver game;
    OpenTestRoom(game, "ShedGhostRoom");
    const Ref<GameObject> mower = game.ObjectAt("/Furniture/ShedInside/Lawnmower"),
                          ghost = game.ObjectAt("MowerGhost/Ghost");
    EXPECT_LT(Distance(game.ObjectAt("MowerGhost")->transform->Position(), mower->transform->Position()), 0.001f)
        << "the spot has moved onto the mower";

    ASSERT_TRUE(PlayMoves(game, {WaitUntilFree(), GoTo({23.5f, 0, 35.9f})}, 30));
    ASSERT_TRUE(PlayMoves(game, {AimAt("MowerGhost"), Use(), career::Wait(0.5f)}, 10));
    EXPECT_FALSE(ghost->IsActive()) << "no sheet, no ghost";
    EXPECT_TRUE(mower->Get<Renderer>()->IsEnabled());
    ASSERT_TRUE(PlayMoves(game, {GoTo({25.2f, 0, 32.3f})}, 30));
    ASSERT_TRUE(PlayMoves(game, {AimAt("DustSheet"), Use(), career::Wait(1.5f)}, 10));
    ASSERT_TRUE(GameManager::Instance->hasKey(51));
    ASSERT_TRUE(PlayMoves(game, {GoTo({23.5f, 0, 35.9f})}, 30));
    ASSERT_TRUE(PlayMoves(game, {AimAt("MowerGhost"), Use()}, 10));
    EXPECT_TRUE(ghost->IsActive());
    EXPECT_FALSE(mower->Get<Renderer>()->IsEnabled()) << "the mower is under the sheet";
    EXPECT_TRUE(InLevel());
}

// Taken, the work gloves go on the hands: the bare arms give way to gloved ones and the hands stay free. In them the
// itchy leaf is picked without a sting.
TEST(GardenGlovesRoom, TheGlovesAreWornAndTheItchyLeafIsPickedInThem) {
    Driver game;
    OpenTestRoom(game, "GardenGlovesRoom");
    const auto hands = GameManager::Instance->playerController->itemsHolder;
    const Ref<GameObject> glove = game.ObjectAt("WorkHandR"), arm = hands->arms[1];
    EXPECT_FALSE(glove->IsActive());
    ASSERT_TRUE(PlayMoves(game, {WaitUntilFree(), WalkTo({22.6f, 0, 21.2f})}, 30));
    ASSERT_TRUE(PlayMoves(game, {AimAt("GardenGloves"), Interact(), career::Wait(1.5f)}, 10));
    EXPECT_TRUE(hands->HasItemInHand(ItemName::WORK_GLOVES)) << "the gloves are on";
    EXPECT_TRUE(glove->IsActive());
    EXPECT_EQ(arm->layer, Layers::Named("NonVisibleBodyParts")) << "the bare arm is hidden";
    EXPECT_FALSE(GameManager::Instance->inventoryManager->currentItem) << "the hands are free";

    ASSERT_TRUE(PlayMoves(game, {WalkTo({24.3f, 0, 23.7f}, 0.3f)}, 30));
    ASSERT_TRUE(PlayMoves(game, {AimAt("BedLeaf")}, 10));
    ASSERT_TRUE(PlayMoves(game, {Interact(), career::Wait(1.5f)}, 10));
    EXPECT_NE(GameManager::Instance->playerController->_playerState, PlayerState::LIZZARDBITTEN);
    EXPECT_TRUE(GameManager::Instance->inventoryManager->IsItemInInventory(ItemName::POISONIVY)) << "the leaf is taken";
    EXPECT_TRUE(glove->IsActive()) << "and the gloves stay on";
    EXPECT_TRUE(InLevel());
}

// The bell calls Dunsk to the hall's front window: it swings open as he comes to look out, and shuts behind him as he
// goes back to his work. While he stands there the player cannot work it.
TEST(LookoutWindowRoom, TheWindowOpensAsDunskComesToLookOutAndShutsBehindHim) {
    Driver game;
    OpenTestRoom(game, "LookoutWindowRoom");
    const auto window = game.ObjectAt("LookoutWindow")->Get<InteractableDoor>();
    const auto lookout = game.ObjectAt("LookoutWindow")->Get<OpenWindowsByTeacher>();
    EXPECT_FALSE(game.ObjectAt("/Windows/Window1")->IsActive()) << "the room's own window stands in for the house's";
    EXPECT_FALSE(window->isDoorOpen);

    ASSERT_TRUE(PlaySolution(game, 40)) << "the player rings the bell";
    ASSERT_TRUE(game.StepUntil([&] { return window->isDoorOpen; }, 40)) << "the window opens as Dunsk comes";
    EXPECT_TRUE(lookout->isTeacherOpenedDoor);
    EXPECT_FALSE(window->isInteractable) << "not offered to the player while he stands at it";
    game.Step(1.1f);
    EXPECT_NEAR(DeltaAngle(0, window->door[0]->LocalEulerAngles().y), -100, 1) << "the casements have swung in once";
    const auto dunsk = GameManager::Instance->wayPointMovement[1];
    EXPECT_LT(Distance(dunsk->transform->Position(), Vec3(13.5f, 0.3f, 14.7f)), 0.6f) << "he is at the window";

    ASSERT_TRUE(game.StepUntil([&] { return !window->isDoorOpen; }, 30)) << "and shuts behind him";
    EXPECT_FALSE(lookout->isTeacherOpenedDoor);
    EXPECT_TRUE(window->isInteractable);
    game.Step(1.1f);
    EXPECT_NEAR(DeltaAngle(0, window->door[0]->LocalEulerAngles().y), 0, 1);
    EXPECT_TRUE(game.StepUntil([&] { return !dunsk->isDistracted && dunsk->nextTask; }, 20)) << "back at his work";
    EXPECT_FALSE(window->isDoorOpen) << "no second swing as he walks away";
    EXPECT_TRUE(InLevel());
}

}  // namespace
