#include <gtest/gtest.h>

#include "career/core/doors.hpp"
#include "career/core/inventory.hpp"
#include "career/core/locks.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/episodes.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_spawner.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/render/environment.hpp"
#include "engine/ui/text.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"

namespace {

struct EpisodeLevel {
    int episode, level;
};
class CareerLevel : public testing::TestWithParam<EpisodeLevel> {};

// The good player sneaks in, sets the prank, and its robber walks into it: the level is won by playing.
TEST_P(CareerLevel, TheGoodPlayerWinsItAndTheNextLevelOpens) {
    const auto [episode, level] = GetParam();
    Driver game;
    career::OpenLevel(game, episode, level);
    const int coins = PreferenceManager::currentBalance();
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
    EXPECT_EQ(PreferenceManager::currentBalance(), coins + 50);
    EXPECT_EQ(PreferenceManager::getLevelLockingIndexEP(episode), level + 1);
}

// Every level of the six episodes.
std::vector<EpisodeLevel> EveryLevel() {
    std::vector<EpisodeLevel> levels;
    for (int episode = 1; episode <= Constant::totalEpisodes; ++episode)
        for (int level = 1; level <= Constant::TotalLevelsArray[episode - 1]; ++level)
            levels.push_back({episode, level});
    return levels;
}
INSTANTIATE_TEST_SUITE_P(, CareerLevel, testing::ValuesIn(EveryLevel()), [](const auto& info) {
    return fmt::format("Episode{}Level{}", info.param.episode, info.param.level);
});

// A level is listed in its episode's catalogue; the episode's level count and the menu's buttons follow it, so that a
// level added to the catalogue alone fails here, by name.
TEST(CareerCatalogue, TheLevelCountsAndTheMenusButtonsFollowTheEpisodesCatalogue) {
    Driver game;
    career::OpenMenu(game);
    for (int episode = 1; episode <= Constant::totalEpisodes; ++episode) {
        const auto& levels = EpisodeMetaManager::GetLevels(episode);
        EXPECT_EQ(levels.Count(), Constant::TotalLevelsArray[episode - 1]) << "episode " << episode;
        const auto button = [&](int level) {
            return fmt::format("Chapter{}/Viewport/Levels/Level{}/Title", episode, level);
        };
        for (int level = 1; level <= levels.Count(); ++level)
            EXPECT_EQ(game.ObjectAt(button(level))->Get<Text>()->text, levels[level - 1].name);
        EXPECT_THROW(game.ObjectAt(button(levels.Count() + 1)), DriverError) << "a button beyond episode " << episode;
    }
}

// Opens a level at its third play, with the front door used before: it is locked with a key of that colour, and
// trapped.
void OpenAtItsThirdPlay(Driver& game, int episode, int level, int keyColour) {
    PreferenceManager::SetDoorsUsedForPlayerEnterance(
        fmt::format(R"([{{"doorIndex":27,"doorkeyColor":{},"isPlaceTrap":true}}])", keyColour));
    PreferenceManager::SetTrackOfLevelPlayIterations("[2,2,2,2,2,2,2,2,2,2,2,2,2,2,2]");
    career::OpenLevel(game, episode, level);
    game.Step(2);
}

// From a level's third play the way in used before is locked with a key of its own colour, and trapped; the yard's
// keys keep the level winnable.
TEST(CareerLevelReplay, TheThirdPlayLocksTheFrontDoorAndIsStillWon) {
    Driver game;
    OpenAtItsThirdPlay(game, 1, 3, 1);
    const auto door = game.ObjectAt("/Doors/Door27")->Get<DoorManual>();
    ASSERT_TRUE(door->isLocked);
    EXPECT_EQ(door->LockOnDoor->dependencyItems->front(), ItemName::GREENDOORKEY);
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
}

// The trap laid before the front door at a third play lies flat on the porch, where a player can step over it or,
// aiming at it, take it up into his tray; it does not stand in the doorway as a box.
TEST(CareerLevelReplay, TheTrapBeforeTheFrontDoorLiesFlatAndIsTakenUpByTouch) {
    Driver game;
    OpenAtItsThirdPlay(game, 2, 2, 0);
    const Ref<GameObject> trap = FindObject("BearTrap(Clone)");
    ASSERT_TRUE(trap);
    ASSERT_TRUE(trap->Get<TrapPlacement>()->CanDamage);
    const Bounds box = trap->Get<BoxCollider>()->WorldBounds();
    EXPECT_LT(box.Size().y, 0.15f) << "lying flat, not on its edge";
    EXPECT_LT(box.min.y - 0.3f, 0.05f) << "on the porch's floor";
    using namespace career;
    ASSERT_TRUE(PlayMoves(
        game, {WaitUntilFree(), WaitUntilSettled(), WalkTo({8.6f, 0, 11.7f}), AimAt("BearTrap(Clone)"), Interact()},
        90));
    EXPECT_TRUE(game.StepUntil(
        [] { return GameManager::Instance->inventoryManager->IsItemInInventory(ItemName::BEAR_TRAP); }, 2))
        << "the trap is in the tray";
}

// Played three times in a row in one run, as a player replays a level: the ways in of the first two plays are
// trapped at the second and locked at the third, and the third is still won.
TEST(CareerLevelReplay, ThreePlaysInARowInOneRunAreEachWon) {
    Driver game;
    for (int play = 1; play <= 3; ++play) {
        career::OpenLevel(game, 2, 2);
        game.Step(2);
        const Ref<DoorManual> front = game.ObjectAt("/Doors/Door27")->Get<DoorManual>();
        EXPECT_EQ(front->isLocked, play == 3) << "play " << play;
        EXPECT_EQ(bool(FindObject("BearTrap(Clone)")), play > 1) << "play " << play;
        ASSERT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win) << "play " << play;
    }
}

// The greased sled is entered by the workshop's light well on purpose: the window is never counted as a way in used
// before, so that no third play boards it up before a player who has no hammer.
TEST(CareerLevelReplay, TheSledsLightWellStaysOpenForItsThirdPlayInARow) {
    Driver game;
    for (int play = 1; play <= 3; ++play) {
        career::OpenLevel(game, 4, 4);
        ASSERT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win) << "play " << play;
        EXPECT_EQ(PreferenceManager::GetWindowsUsedForPlayerEnterance().find(R"("windowIndex":6)"), std::string::npos)
            << "play " << play;
    }
}

// Levels that once walked a robber through the way in that the third play locks are still won on it.
class CareerLevelThirdPlay : public testing::TestWithParam<EpisodeLevel> {};

TEST_P(CareerLevelThirdPlay, TheLockedAndTrappedFrontDoorStillLeavesAWayToWin) {
    const auto [episode, level] = GetParam();
    Driver game;
    OpenAtItsThirdPlay(game, episode, level, 1);
    ASSERT_TRUE(game.ObjectAt("/Doors/Door27")->Get<DoorManual>()->isLocked);
    EXPECT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
}
INSTANTIATE_TEST_SUITE_P(, CareerLevelThirdPlay,
                         testing::Values(EpisodeLevel{1, 6}, EpisodeLevel{2, 2}, EpisodeLevel{3, 1},
                                         EpisodeLevel{3, 2}),
                         [](const auto& info) {
                             return fmt::format("Episode{}Level{}", info.param.episode, info.param.level);
                         });

// The house's pieces that step aside for one level: the hall vase in level 2, window 9's glass in level 3; each level
// hangs its own dust sheets.
struct LevelPieces {
    int level;
    bool vase, glass;
    const char* sheet;
};
class CareerLevelPieces : public testing::TestWithParam<LevelPieces> {};

TEST_P(CareerLevelPieces, EachLevelHidesOnlyItsOwnHousePiecesAndHangsItsDustSheets) {
    const LevelPieces& each = GetParam();
    Driver game;
    career::OpenLevel(game, 1, each.level);
    EXPECT_EQ(game.ObjectAt("/Furniture/Hall/ClockVase")->ActiveSelf(), each.vase);
    EXPECT_EQ(game.ObjectAt("/Windows/Window9/Sash")->ActiveSelf(), each.glass);
    const Ref<GameObject> sheet = FindObject(each.sheet);
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->IsActive());
}
INSTANTIATE_TEST_SUITE_P(, CareerLevelPieces,
                         testing::Values(LevelPieces{1, true, true, "DustSheetDoor3"},
                                         LevelPieces{2, false, true, "DustSheetDoor8"},
                                         LevelPieces{3, true, false, "DustSheetDoor7"}));

// In the first level, the pins left on the armchair, the view turns from the seat towards the door out, and the good
// player slips away and wins.
TEST(CareerLevelFirst, ThePinsDownTheViewTurnsFromTheSeatTowardsTheWayOut) {
    Driver game;
    career::OpenLevel(game, 1, 1);
    game.TakeEventNames();
    const Ref<Transform> level = GameManager::Instance->levelSpawner->currentLevelObject->transform;
    const Ref<GameObject> turn = level->FindChild("TurnAway")->object;
    const Vec3 seat = level->FindChild("Armchair/Seat")->Position();
    double turnedAt = -1;
    bool facedAway = false;
    EXPECT_EQ(Autoplay(game, Style::Win, 200,
                       [&] {
                           if (!career::InLevel()) return false;
                           if (turnedAt < 0 && turn->IsActive()) turnedAt = game.Elapsed();
                           if (turnedAt >= 0 && !facedAway && game.Elapsed() - turnedAt > 1.1) {
                               const Ref<Transform> eye = Camera::Main()->transform;
                               facedAway = Dot(WithY(eye->Forward(), 0), WithY(seat - eye->Position(), 0)) < 0;
                               turnedAt = 1e9;  // judged once, as the turn ends
                           }
                           return false;
                       })
                  .outcome,
              Outcome::Win);
    EXPECT_TRUE(facedAway);
    EXPECT_TRUE(game.TakeEventNames().Contains("PlacerTutorial:End"));
}

// The red key opens the front door's padlock and the lock is heard: a key used up, or an item placed, is no drop.
TEST(CareerLevelSounds, TheKeyOpensThePadlockAndTheLockIsHeardNotADrop) {
    Driver game;
    career::OpenLevel(game, 1, 2);
    const auto sounds = SoundManager::instance;
    bool lockHeard = false, dropHeard = false;
    EXPECT_EQ(Autoplay(game, Style::Win, 200,
                       [&] {
                           const auto& effects = *sounds->efxSource;
                           if (!effects.IsPlaying()) return false;
                           lockHeard = lockHeard || effects.clip == sounds->LOCKOPENSOUND;
                           dropHeard = dropHeard || effects.clip == sounds->DROPSOUND;
                           return false;
                       })
                  .outcome,
              Outcome::Win);
    EXPECT_TRUE(lockHeard);
    EXPECT_FALSE(dropHeard) << "the good player drops nothing: he uses the key and places the battery and the teeth";
}

// Stung by the bees, the player falls on his side before the level fails: the fall is seen whole.
TEST(CareerLevelHazards, TheBeesTipThePlayerOverBeforeTheLevelEnds) {
    Driver game;
    career::OpenLevel(game, 1, 3);
    ASSERT_TRUE(career::PlayMoves(game, {career::WaitUntilFree()}, 30));
    const Ref<Transform> player = GameManager::Instance->player->transform;
    GameManager::Instance->playerController->BeesBitten();
    float pitch = 0;
    const bool left = game.StepUntil(
        [&] {
            if (!career::InLevel()) return true;
            if (player) pitch = std::max(pitch, player->LocalEulerAngles().x);
            return false;
        },
        10);
    EXPECT_TRUE(left);
    EXPECT_GT(pitch, 80) << "on his side before the scene changes";
}

// The hand button goes grey once the crosshair leaves the item it was on; in the second episode it stays lit.
class CareerLevelHandButton : public testing::TestWithParam<int> {};

TEST_P(CareerLevelHandButton, LookingAwayFromAnItemGreysTheHandButtonButInTheSecondEpisode) {
    const int episode = GetParam();
    Driver game;
    career::OpenTestRoom(game, "FlyingOfferRoom", episode);
    using namespace career;
    ASSERT_TRUE(PlayMoves(game, {WaitUntilFree(), WaitUntilSettled(), GoBeside("PrankItem"), AimAt("PrankItem")}, 120));
    const auto hand = HUD::Instance->interactButton;
    game.Step(0.3f);
    ASSERT_TRUE(hand->interactable) << "on the item";
    const Vec3 item = FindObject("PrankItem")->transform->Position();
    const Vec3 eye = Camera::Main()->transform->Position();
    // Down at the floor on the far side: something the crosshair meets, but no item.
    ASSERT_TRUE(PlayMoves(game, {AimAt(eye + Normalized(WithY(eye - item, 0)) - Vec3(0, 1.5f, 0))}, 10));
    game.Step(0.3f);
    EXPECT_EQ(hand->interactable, episode == 2);
}
INSTANTIATE_TEST_SUITE_P(, CareerLevelHandButton, testing::Values(1, 2));

// In level 7 the basement door stands open from the start: the good player goes down the stairs through it without
// touching it, and wins. In level 8 it is shut and the hall lamp lit.
TEST(CareerLevelHousePieces, TheBasementDoorStandsOpenInLevelSevenAndThePlayerGoesDownThroughIt) {
    Driver game;
    career::OpenLevel(game, 1, 7);
    const auto door = game.ObjectAt("/Doors/Door12")->Get<DoorManual>();
    const Ref<GameObject> player = GameManager::Instance->player;
    ASSERT_TRUE(door->isOpen);
    bool stayedOpen = true, wentDown = false;
    EXPECT_EQ(Autoplay(game, Style::Win, 200,
                       [&] {
                           if (!career::InLevel()) return false;
                           wentDown = wentDown || player->transform->Position().y < -2;
                           stayedOpen = stayedOpen && (wentDown || door->isOpen);
                           return false;
                       })
                  .outcome,
              Outcome::Win);
    EXPECT_TRUE(wentDown);
    EXPECT_TRUE(stayedOpen);
}

TEST(CareerLevelHousePieces, TheBasementDoorIsShutAndTheHallLitInOtherLevels) {
    Driver game;
    career::OpenLevel(game, 1, 8);
    EXPECT_FALSE(game.ObjectAt("/Doors/Door12")->Get<DoorManual>()->isOpen);
    EXPECT_NEAR(game.ObjectAt("/Doors/Door12/Pivot")->transform->LocalEulerAngles().y, 0, 0.1f);
    EXPECT_TRUE(game.ObjectAt("/LevelPieces/HallLamp")->Get<PointLight>()->IsEnabled());
}

// In level 8 the porch's mat makes way for the level's own, which hides the drawer key.
TEST(CareerLevelHousePieces, TheHouseMatMakesWayForTheLevelsOwnInLevelEight) {
    Driver game;
    career::OpenLevel(game, 1, 8);
    EXPECT_FALSE(game.ObjectAt("/Furniture/FrontYard/DoorMat")->IsActive());
    EXPECT_TRUE(game.ObjectAt("MatHolder/Mat")->IsActive());
    EXPECT_FALSE(game.ObjectAt("CabinetKeyL8")->IsActive());
}

// In level 9 the hall is dark: its lamp is off while the player wires the doorbell.
TEST(CareerLevelHousePieces, TheHallLampIsOffInLevelNine) {
    Driver game;
    career::OpenLevel(game, 1, 9);
    const auto lamp = game.ObjectAt("/LevelPieces/HallLamp")->Get<PointLight>();
    EXPECT_FALSE(lamp->IsEnabled());
    bool stayedOff = true;
    EXPECT_EQ(Autoplay(game, Style::Win, 200,
                       [&] {
                           stayedOff = stayedOff && (!career::InLevel() || !lamp->IsEnabled());
                           return false;
                       })
                  .outcome,
              Outcome::Win);
    EXPECT_TRUE(stayedOff);
}

// The spooky chapter is played at night, as its films are, and the other episodes by day, even straight after it; at
// the ghost's move the study's lights go out and leave the room far darker than the moonlit house.
TEST(CareerLevelHousePieces, TheChapterIsPlayedAtNightAndTheGhostsMovePutsTheLightsOut) {
    const auto starry = [] {
        const auto sky = Environment::Current()->sky;
        return sky && sky->stars;
    };
    Driver game;
    career::OpenLevel(game, 6, 2);
    ASSERT_TRUE(starry());
    const float moonlight = Environment::Current()->sunIntensity;
    float darkest = moonlight;
    EXPECT_EQ(Autoplay(game, Style::Win, 200,
                       [&] {
                           if (career::InLevel()) darkest = std::min(darkest, Environment::Current()->sunIntensity);
                           return false;
                       })
                  .outcome,
              Outcome::Win);
    EXPECT_LT(darkest, moonlight / 4);
    career::OpenLevel(game, 4, 3);
    EXPECT_FALSE(starry());
}

// In the tunnel level the tunnel door cannot be used; the rake laid before it, three raps on it from the tunnel
// bring the robber, and the knock is gone a second later. Dunsk, sent running down after him, leaves the player in the
// house until the level is won.
TEST(CareerLevelHousePieces, TheRakeLaidTheTunnelDoorIsKnockedAtAndTheRobberComes) {
    Driver game;
    career::OpenLevel(game, 5, 4);
    EXPECT_FALSE(game.ObjectAt("/Doors/Door24")->Get<DoorManual>()->IsEnabled());
    const Ref<Transform> level = GameManager::Instance->levelSpawner->currentLevelObject->transform;
    const Ref<GameObject> knocking = FindObject("Knocking"), raps = level->FindChild("Knocking/Door/Raps")->object;
    const Ref<GameObject> point = level->FindChild("Pranked")->object;
    const Ref<GameObject> secondCall = level->FindChild("SecondCall")->object;
    ASSERT_FALSE(raps->IsActive());
    bool heard = false, pointBefore = false, goneAfter = false, called = false, playerKept = true;
    double heardAt = 0;
    EXPECT_EQ(Autoplay(game, Style::Win, 200,
                       [&] {
                           if (!career::InLevel()) return false;
                           if (!GameManager::Instance->mhud->isLevelCompleted) {
                               called = called || secondCall->IsActive();
                               playerKept = playerKept && GameManager::Instance->player->IsActive();
                           }
                           if (!heard && raps->IsActive()) {
                               heard = raps->Get<AudioSource>()->IsPlaying();
                               pointBefore = point->IsActive();
                               heardAt = game.Elapsed();
                           }
                           if (heard && game.Elapsed() - heardAt > 1.2) goneAfter = goneAfter || !knocking->IsActive();
                           return false;
                       })
                  .outcome,
              Outcome::Win);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(pointBefore);
    EXPECT_TRUE(goneAfter);
    EXPECT_TRUE(called);
    EXPECT_TRUE(playerKept);
}

// A fifth level of any episode takes the bookcase's leaves and its false back away: the secret chamber stands open to
// the study, and the way in is the way out. In every other level the chamber is shut.
class CareerLevelChamber : public testing::TestWithParam<int> {};

TEST_P(CareerLevelChamber, OnlyAFifthLevelOpensTheSecretChamberToTheStudy) {
    const int level = GetParam();
    const bool open = level == 5;
    Driver game;
    career::OpenLevel(game, 5, level);
    game.Step(2);
    EXPECT_EQ(game.ObjectAt("/Furniture/Study/TwinBookcase/SecretChamber")->ActiveSelf(), !open);
    EXPECT_EQ(game.ObjectAt("/House/GroundFloor/SecretChamber/BookcaseFalseBack")->ActiveSelf(), !open);
    const Vec3 study{12.5f, 0.3f, 19}, chamber{10.2f, 0.3f, 19.5f};
    for (const auto& [from, to, way] : {std::tuple{study, chamber, "in"}, std::tuple{chamber, study, "out"}}) {
        const auto path = Navigation::CalculatePath(from, to);
        EXPECT_EQ(path && Distance(path->back(), to) < 0.3f, open) << "the way " << way;
    }
}
INSTANTIATE_TEST_SUITE_P(, CareerLevelChamber, testing::Values(4, 5, 6));

TEST(CareerLevelIdle, APlayerWhoDoesNothingNeverWins) {
    Driver game;
    career::OpenLevel(game, 1, 1);
    EXPECT_NE(Autoplay(game, Style::Idle, 150).outcome, Outcome::Win);
}

// Fifteen minutes of random touches, holds and drags stay in the level (its pause screen's Home is never pressed) and
// leave no fault behind.
TEST(CareerLevelMonkey, FifteenMinutesOfRandomTouchesInALevelLeaveNoFault) {
    Driver game;
    career::OpenLevel(game, 1, 2);
    Autoplay(game, Style::Monkey, 900);
    EXPECT_EQ(Scenes::ActiveName(), "GamePlay");
    EXPECT_EQ(Faults::Count(), 0);
}

}  // namespace
