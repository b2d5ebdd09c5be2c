/*
 * Checks how a SkyJump dive ends for the player and for the bots, along with the restart button, a
 * pause before the jump and the distance between eagles and camera. Most tests go through the
 * fixture, where Start answers the start panel and Dive goes on until the player is falling.
 * Positions are set directly to reach a landing quickly, and the result is read from the shared
 * game state or from each diver's current state.
 */
#include <gtest/gtest.h>

#include "party/minigames/SkyJump/game_manager_sky_dive.hpp"
#include "party/minigames/SkyJump/parachutes.hpp"
#include "party/minigames/SkyJump/player_sky_dive_controller.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using Hub = MiniGame::GameManager;
using Request = SkyDiver::Request;

class SkyJump : public testing::Test {
protected:
    void Start() {
        OpenPractice(game, GameName::SkyJump);
        game.TapWhenReady("StartPanel/PlayButton");
    }
    void Dive() {
        Start();
        ASSERT_TRUE(game.StepUntil([] { return Player()->currentState == Request::Dive; }, 5));
        game.Step(0.5f);
    }
    // Needs a dive in progress and at least one pick-up in the list. The player is put on the
    // first pick-up until the button appears, opens the parachute, and is then moved to the given
    // offset from the landing area.
    void OpenParachuteAt(Vec3 fromTarget) {
        Player()->transform->SetPosition(PickUps()[0]->transform->Position());
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("ParachuteButton"); }, 1));
        game.Tap("ParachuteButton");
        Player()->transform->SetPosition(GameManager_SkyDive::instance->landingArea->Position() + fromTarget);
    }
    static Ref<PlayerSkyDiveController> Player() { return Find<PlayerSkyDiveController>(); }
    static List<Ref<GameObject>>& PickUps() { return Find<ParachuteSpawnManager>()->parachutes; }
    static bool AllBotsAre(Request request) {
        return std::ranges::all_of(FindAll<AiParachute>(), [&](const auto& bot) {
            return bot->template Get<SkyDiver>()->currentState == request;
        });
    }

    Driver game;
};

TEST_F(SkyJump, OnlyAFlyingParachuteInsideTheArenaWins) {
    // Offsets from the landing area: 12 above its centre wins, 2 above is too low to win, and 12
    // above but 25 to the side is outside.
    const std::pair<Vec3, MiniGameState> cases[] = {
        {{0, 12, 0}, MiniGameState::Win}, {{0, 2, 0}, MiniGameState::Lose}, {{25, 12, 0}, MiniGameState::Lose}};
    for (const auto& [fromTarget, result] : cases) {
        // Dive opens the game afresh, so one case's result does not carry over into the next.
        Dive();
        OpenParachuteAt(fromTarget);
        ASSERT_TRUE(game.StepUntil(Hub::IsDecided, 5));
        EXPECT_EQ(Hub::State(), result) << fromTarget.x << ", " << fromTarget.y;
    }
}

// A good player steers across the eagles' path; once dropped past, one must not chase the diver up into the lens.
TEST(SkyJumpEagles, OneThatTheDiverDropsPastKeepsOutOfTheCamera) {
    Driver game({.seed = 2});
    OpenPractice(game, GameName::SkyJump);
    // Starts far above any real distance so that the first eagle measured replaces it.
    float nearest = 1e9f;
    Autoplay(game, Style::Win, 40, [&] {
        const auto diver = Find<PlayerSkyDiveController>();
        // The diver or the camera may not exist at the time of a call, in which case that sample
        // is skipped.
        if (!diver || !Camera::Main()) return false;
        const Vec3 eye = Camera::Main()->transform->Position();
        // Only eagles more than 2 units above the diver are measured. With the diver at 50, one at
        // 51.5 is ignored and one at 52.5 counts.
        for (const auto& eagle : FindAll<SphereCollider>())
            if (eagle->object->name == "Eagle" && eagle->transform->Position().y > diver->transform->Position().y + 2)
                nearest = std::min(nearest, Distance(eagle->transform->Position(), eye));
        return false;
    });
    EXPECT_GT(nearest, 2.5f);
}

TEST_F(SkyJump, AFallLosesAndTheRestartButtonStartsAgain) {
    Dive();
    ASSERT_TRUE(game.StepUntil(Hub::IsDecided, 40));
    EXPECT_EQ(Hub::State(), MiniGameState::Lose);
    game.TapWhenReady("RestartButton");
    EXPECT_TRUE(game.StepUntil([&] { return game.CanTap("StartPanel/PlayButton"); }, 5));
    EXPECT_EQ(Scenes::ActiveName(), "SkyJump");
}

TEST_F(SkyJump, EveryBotLands) {
    Dive();
    EXPECT_TRUE(game.StepUntil([] { return AllBotsAre(Request::Land); }, 60));
}

TEST_F(SkyJump, BotsWithNoPickUpLeftFallAndLose) {
    Start();
    // The exchange empties the spawner's own list before anything is destroyed, so the loop runs
    // over the old list and the spawner keeps no destroyed pick-ups.
    for (const auto& pickUp : std::exchange(PickUps(), {})) Destroy(pickUp);
    EXPECT_TRUE(game.StepUntil([] { return AllBotsAre(Request::Fall); }, 40));
}

TEST_F(SkyJump, APauseOnTheDeckDoesNotBringTheJumpForward) {
    Start();
    game.TapWhenReady("PauseButton");
    // Three seconds pass under the pause, and the player must still be running on the deck rather
    // than diving.
    game.Step(3);
    EXPECT_EQ(Player()->currentState, Request::Run);
}

}  // namespace
