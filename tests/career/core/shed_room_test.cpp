#include <gtest/gtest.h>

#include "career/level/game_manager.hpp"
#include "engine/render/renderer.hpp"
#include "tests/players/career.hpp"

// The garden shed's test room, played by touch: a prank set on the house's own lawnmower.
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
    ASSERT_TRUE(PlayMoves(game, {GoTo({21.9f, 0, 32.7f})}, 30));
    ASSERT_TRUE(PlayMoves(game, {AimAt("DustSheet"), Use(), career::Wait(1.5f)}, 10));
    ASSERT_TRUE(GameManager::Instance->hasKey(51));
    ASSERT_TRUE(PlayMoves(game, {GoTo({23.5f, 0, 35.9f})}, 30));
    ASSERT_TRUE(PlayMoves(game, {AimAt("MowerGhost"), Use()}, 10));
    EXPECT_TRUE(ghost->IsActive());
    EXPECT_FALSE(mower->Get<Renderer>()->IsEnabled()) << "the mower is under the sheet";
    EXPECT_TRUE(InLevel());
}

}  // namespace
