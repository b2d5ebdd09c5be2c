#include <gtest/gtest.h>

#include "career/core/hands.hpp"
#include "career/core/inventory.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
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

}  // namespace
