#include <gtest/gtest.h>

#include "career/core/doors.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "tests/players/career.hpp"

namespace {

Vec3 PlayerAt() { return GameManager::Instance->player->transform->Position(); }

bool Shown(std::string_view path) {
    const Ref<GameObject> found = FindObject(path);
    return found && found->IsActive();
}

// Pushes the stick towards a point of the world for that long, as a player heads for what he is told to.
career::Move HeadFor(Vec3 point, float seconds) {
    return [point, left = seconds](Hands& hands) mutable {
        left -= 1.0f / Driver::kFramesPerSecond;
        if (left <= 0) {
            hands.PushStick({0, 0});
            return true;
        }
        hands.Steer(WithY(point - PlayerAt(), 0));
        return false;
    };
}

// The first play's stick lesson asks for the front door, and the player pushes on at it: the door lesson holds him
// on the porch with the door in full view. Opened, the door ends that lesson, its words and its hand, and stays open
// for a second tap of the hand; the player walks on into the hall.
TEST(CareerFirstLesson, TheWalkToTheFrontDoorEndsOnThePorchAndTheOpenedDoorStaysOpen) {
    Driver game;
    career::OpenLevel(game, 1, 1);
    ASSERT_EQ(career::LevelBuilt(), "MovieNightTutorial(Clone)");
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 40));
    const Ref<DoorManual> door = game.ObjectAt("/Doors/Door27")->Get<DoorManual>();
    const Vec3 doorway = door->transform->Position();
    ASSERT_TRUE(career::PlayMoves(game, {HeadFor(doorway, 5)}, 6));
    EXPECT_GT(doorway.z - Camera::Main()->transform->Position().z, 1.2f) << "the eye keeps off the door and its frame";
    ASSERT_TRUE(game.StepUntil([&] { return game.Sees("Drag to look at the door and tap the hand to open it."); }, 3));
    EXPECT_TRUE(Shown("/HUD/HUDItems/InteractButton/Pointer"));

    ASSERT_TRUE(career::PlayMoves(game, {career::AimAt("/Doors/Door27"), career::OpenDoor(27)}, 10));
    game.Step(0.5f);
    EXPECT_FALSE(game.Sees("Drag to look at the door and tap the hand to open it."));
    EXPECT_FALSE(Shown("/HUD/HUDItems/InteractButton/Pointer"));
    EXPECT_TRUE(game.Sees("Take the push pins from the hall console."));
    for (int tap = 0; tap < 3; ++tap) {
        ASSERT_TRUE(career::PlayMoves(game, {career::AimAt("/Doors/Door27/Pivot")}, 5));
        if (game.CanTap("InteractButton")) game.Tap("InteractButton");
        game.Step(0.3f);
    }
    game.Step(2);
    EXPECT_TRUE(door->isOpen) << "the hand no longer shuts it";
    EXPECT_TRUE(career::PlayMoves(game, {career::WalkTo({8.6f, 0.3f, 16.2f}, 0.35f)}, 15)) << "in through it";
}

}  // namespace
