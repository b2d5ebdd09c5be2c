/*
 * Tests the tightrope game: the walker's lean and falls, the clown's disturbances, the lean meter
 * and the bots that walk alongside. StartPractice and AwaitPlay start play and then silence the
 * random stumbles and the clown's acts, so that each test sets off just the disturbance it needs.
 * Most tests write the walker's lean angle directly through Lean and step time to see whether it
 * recovers, falls, revives or loses. Bots are driven in the same way, by setting their state and
 * position.
 */
#include <gtest/gtest.h>

#include "party/minigames/RopeWalk/bots.hpp"
#include "party/minigames/RopeWalk/clown.hpp"
#include "party/minigames/RopeWalk/player_rope.hpp"
#include "tests/players/autoplay.hpp"

namespace {

using Hub = MiniGame::GameManager;

// Seconds far beyond the length of a test, so a countdown set to this does not run out.
constexpr float kNever = 1e6f;
constexpr float kFinishZ = 13;

class RopeWalk : public testing::Test {
protected:
    // The walker gets no stumble and the clown no act unless a test asks for one.
    void StartPractice(int lives = 0) {
        OpenPractice(game, GameName::RopeWalk, lives);
        game.TapWhenReady("StartPanel/PlayButton");
        AwaitPlay();
    }
    // Kept apart from StartPractice for tournament rounds, which get going without a tap on the
    // play button. It has to run after each opening, because it fetches the walker and the clown
    // of the current scene and quiets them.
    void AwaitPlay() {
        ASSERT_TRUE(game.StepUntil(Hub::IsGameplay, 10));
        game.Step(0.2f);
        walker = Find<PlayerRope>();
        clown = Find<ClownBehavior>();
        walker->timer = walker->tiltDelay = kNever;
        clown->smashInterval = kNever;
    }
    // Gives a reference, so tests can both read the lean and set it, in degrees. Positive values
    // show on the meter's left.
    float& Lean() { return walker->tiltDirection.z; }
    static List<Ref<RopeWalkAi>> Bots() { return FindAll<RopeWalkAi>(); }

    Driver game;
    Ref<PlayerRope> walker;
    Ref<ClownBehavior> clown;
};

TEST_F(RopeWalk, ALeanToThePositiveSideRightsItselfAndAnyOtherRunsOnToAFall) {
    struct Case {
        float lean;
        Vec2 limits;
        bool falls;
    };
    // A lean of 17 comes back upright, while -17 grows until the walker falls. The third case
    // shows that a large positive lean is not righted either; its limits are widened to 60 so that
    // 50 is not a fall from the outset.
    for (const Case& sway : {Case{17, {-36, 36}, false}, Case{-17, {-36, 36}, true}, Case{50, {-60, 60}, true}}) {
        SCOPED_TRACE(sway.lean);
        StartPractice();
        walker->fallLimits = sway.limits;
        Lean() = sway.lean;
        game.Step(0.1f);
        EXPECT_FALSE(walker->canMove) << "a sway halts the walk";
        game.Step(12);
        EXPECT_EQ(walker->failed, sway.falls);
        EXPECT_EQ(Hub::State(), sway.falls ? MiniGameState::Lose : MiniGameState::Gameplay);
        if (!sway.falls) EXPECT_TRUE(walker->canMove);
    }
}

TEST_F(RopeWalk, TheFallComesOneDegreeShortOfEachLimit) {
    StartPractice();
    walker->StopPlayer = true;
    walker->fallLimits = {-60, 60};
    // Both ends sit one degree towards the negative side of their limit, and the end value itself
    // counts: with limits of -60 and 60 the walker falls from -61 downwards and from 59 upwards.
    // No time is stepped between setting the lean and asking, so no sway can shift it.
    for (const auto& [lean, falls] : {std::pair{-60.9f, false}, {-61.0f, true}, {58.9f, false}, {59.0f, true}}) {
        Lean() = lean;
        EXPECT_EQ(walker->CheckFailCondition(), falls) << lean;
    }
}

TEST_F(RopeWalk, AStumbleLeansFurtherTheWayItAlreadyLeansAndTapsPushItBack) {
    StartPractice();
    Lean() = -6;
    walker->StumblePlayer();
    // The stumble adds 17 degrees in the direction of the present lean: -6 - 17 = -23.
    EXPECT_FLOAT_EQ(Lean(), -23);
    game.Tap("Left");
    // One tap on Left has to move the lean by more than 5 degrees towards the positive side; three
    // more bring it within 5 of upright, where walking resumes.
    EXPECT_GT(Lean(), -18);
    for (int tap = 0; tap < 3; ++tap) game.Tap("Left");
    EXPECT_LT(std::abs(Lean()), 5);
    game.Step(0.1f);
    EXPECT_TRUE(walker->canMove);
    const float z = walker->transform->Position().z;
    game.Step(1);
    EXPECT_NEAR(walker->transform->Position().z, z + walker->moveSpeed, 0.1f);
}

TEST_F(RopeWalk, AWalkerLeftAloneStumblesAfterItsDelay) {
    StartPractice();
    walker->timer = walker->tiltDelay = 2;
    game.Step(1.9f);
    EXPECT_TRUE(walker->canMove);
    game.Step(0.2f);
    EXPECT_FALSE(walker->canMove);
    // An upright walker may tip either way, so just the size of the lean is checked, with a degree
    // to spare for the sway since the stumble.
    EXPECT_NEAR(std::abs(Lean()), 17, 1);
}

TEST_F(RopeWalk, AFallWithALifeLeftRevivesWhereItFellAndItsFinishStillWins) {
    StartPractice(3);
    game.Step(2);
    const Vec3 spot = walker->transform->Position();
    // Five degrees beyond the lower limit is a certain fall at the next check.
    Lean() = walker->fallLimits.x - 5;
    // The walker still counts as fallen 1.3 seconds later and must be back on the rope, upright,
    // by 1.7.
    game.Step(1.3f);
    EXPECT_TRUE(walker->failed);
    game.Step(0.4f);
    EXPECT_FALSE(walker->failed);
    EXPECT_TRUE(walker->canMove);
    EXPECT_EQ(Lean(), 0);
    EXPECT_LT(Distance(walker->transform->Position(), spot), 0.3f);
    // The stored lives are read this late because the count drops only when the heart has finished
    // breaking.
    game.Step(1.5f);
    EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), 2) << "once its heart has broken";
    EXPECT_EQ(Autoplay(game, Style::Win, 120).outcome, Outcome::Win);
    game.Step(0.5f);
    EXPECT_NEAR(walker->transform->Position().z, kFinishZ, 0.01f);
}

TEST_F(RopeWalk, AFallWithoutALifeLosesAtOnceAndFreezesTheClown) {
    StartPractice();
    Lean() = walker->fallLimits.x - 5;
    game.Step(0.1f);
    EXPECT_EQ(Hub::State(), MiniGameState::Lose);
    EXPECT_FALSE(clown->Get<Animator>()->IsEnabled());
    game.Step(1.5f);
    EXPECT_TRUE(game.Sees("Level failed"));
}

TEST_F(RopeWalk, TheClownsSmashShakesTheRopeCameraAndTipsTheWalker) {
    StartPractice();
    clown->Shake();
    EXPECT_FLOAT_EQ(std::abs(Lean()), 17);
    const Ref<RopeCameraShake> shake = RopeCameraShake::Instance;
    const Ref<CameraNoise> noise = shake->vCam->Get<CameraNoise>();
    EXPECT_FLOAT_EQ(noise->amplitudeGain, shake->amplitude);
    // The shake fades evenly: half its strength is left at half its time. The next step runs well
    // past the end, where the strength must rest at exactly zero.
    game.Step(shake->time / 2);
    EXPECT_NEAR(noise->amplitudeGain, shake->amplitude / 2, 0.1f);
    game.Step(shake->time);
    EXPECT_EQ(noise->amplitudeGain, 0);

    int smashes = 0;
    const Ref<Animator> acts = clown->Get<Animator>();
    // Each draw must set exactly one of the two acts. For 2000 even draws the standard deviation
    // is about 22, so a margin of 100 leaves chance failures very unlikely.
    for (int draw = 0; draw < 2000; ++draw) {
        clown->PlayRandomAnimation(true);
        smashes += acts->GetBool("HandSmash");
        EXPECT_NE(acts->GetBool("HandSmash"), acts->GetBool("Spin"));
        // Ends the act before the next draw, since a flag still set from this one would upset the
        // exactly-one check.
        clown->PlayRandomAnimation(false);
    }
    EXPECT_NEAR(smashes, 1000, 100);
}

TEST_F(RopeWalk, TheClownActsByItselfUntilTheWalkerIsDown) {
    StartPractice();
    clown->smashInterval = 0.5f;
    // The interval changes when the clown acts, so a value other than 0.5 is the sign that it has
    // done so by itself.
    ASSERT_TRUE(game.StepUntil([&] { return clown->smashInterval != 0.5f; }, 1));
    EXPECT_GT(clown->smashInterval, clown->minSmashInterval) << "the act's own length is added";
    const Ref<Animator> acts = clown->Get<Animator>();
    const auto acting = [&] { return acts->GetBool("HandSmash") || acts->GetBool("Spin"); };
    clown->smashInterval = 0.5f;
    clown->isPayerWinOrLose = true;
    // One frame lets the clown take in the flag before the watch for further acts begins. With an
    // interval of 0.5, three quiet seconds show that it has stopped.
    game.StepFrames(1);
    EXPECT_FALSE(game.StepUntil(acting, 3));
    EXPECT_TRUE(acts->GetBool("StandClap"));
}

TEST_F(RopeWalk, TheMeterShowsAPositiveLeanOnItsLeftAndTheSecondLayoutIsTheDefault) {
    StartPractice();
    EXPECT_TRUE(game.CanTap("Corners/Left"));
    EXPECT_FALSE(game.CanTap("Together/Left"));
    // Holds the walker so that the lean set below stays put while the needle glides to its place,
    // even at the limit itself.
    walker->StopPlayer = true;
    const Ref<Rect> needle = FindObject("/Hud/Gameplay/Own/Meter/Needle")->Get<Rect>();
    const float limit = walker->fallLimits.y;
    // The lean is scaled by the upper limit on both sides, which is only right when the limits
    // mirror each other.
    ASSERT_EQ(walker->fallLimits.x, -limit);
    for (const auto& [lean, x] : {std::pair{0.0f, 0.0f}, {1.0f, -240.0f}, {-1.0f, 240.0f}}) {
        Lean() = lean * limit;
        game.Step(2.5f);
        EXPECT_NEAR(needle->AnchoredPosition().x, x, 1) << lean;
    }
}

TEST_F(RopeWalk, BotsTakeTheirStrengthInSpawnOrderAndRespawnNoFurtherBackThanTheStart) {
    StartPractice();
    const Ref<RopeAiData> tuning = Resources::Load<RopeAiData>("RopeWalk/Tuning");
    const List<Ref<RopeWalkAi>> bots = Bots();
    ASSERT_EQ(bots.Count(), 5);
    for (int index = 0; index < bots.Count(); ++index) {
        const AiType strength = index < 2 ? AiType::strong : AiType::weak;
        EXPECT_EQ(bots[index]->aiMoveSpeed, tuning->GetData(strength)->moveSpeed) << index;
    }
    // A bot comes back two units behind its fall, but not behind its start: 10 ahead returns to 8,
    // while 0.5 ahead would give -1.5 and is held at 0.
    for (const auto& [ahead, back] : {std::pair{0.5f, 0.0f}, {10.0f, 8.0f}}) {
        const Ref<RopeWalkAi> bot = bots[0];
        // Built from the stored starting depth, because the bot may have walked on since the game
        // began.
        const Vec3 start{bot->transform->Position().x, -0.442f, bot->initialZPosition};
        bot->SetCurrentState(RopeWalkAiStates::Stumble);
        game.Step(0.1f);
        bot->transform->SetPosition(start + Vec3(0, 0, ahead));
        bot->SetCurrentState(RopeWalkAiStates::Fail);
        game.Step(0.5f);
        EXPECT_LT(bot->transform->Position().y, -2) << "it drops";
        ASSERT_TRUE(game.StepUntil([&] { return bot->currentAiState == RopeWalkAiStates::Walking; }, 2));
        EXPECT_NEAR(bot->transform->Position().z, start.z + back, 0.05f);
        EXPECT_NEAR(bot->transform->Position().y, start.y, 0.01f);
        game.Step(0.1f);
    }
}

TEST_F(RopeWalk, ABotThatReachesTheFinishMidStumbleStopsThereAndDances) {
    StartPractice();
    const Ref<RopeWalkAi> bot = Bots()[0];
    bot->SetCurrentState(RopeWalkAiStates::Stumble);
    game.Step(0.2f);
    // This is 0.6 short of the finish, so the stumbling bot reaches it while the test runs and
    // must end upright on the finish depth.
    bot->transform->SetPosition({bot->transform->Position().x, -0.442f, 12.4f});
    game.Step(6);
    EXPECT_EQ(bot->currentAiState, RopeWalkAiStates::Win);
    EXPECT_NEAR(bot->transform->Position().z, kFinishZ, 0.01f);
    EXPECT_EQ(bot->tiltDirection, Vec3(0));
}

TEST_F(RopeWalk, InARoundTheBotsFillThePlacesOfAWalkerWhoStandsStill) {
    OpenRound(game, 1, GameName::RopeWalk);
    AwaitPlay();
    // Eleven bots and the player make up a round of twelve.
    ASSERT_EQ(Bots().Count(), 11);
    walker->StopPlayer = true;
    const TournamentManager& tournament = *TournamentManager::instance;
    ASSERT_TRUE(game.StepUntil([&] { return tournament.IsRoundDecided(); }, 150));
    EXPECT_TRUE(tournament.IsPlayerLost());
    const int arrived =
        Bots().Where([](const auto& bot) { return bot->currentAiState == RopeWalkAiStates::Win; }).Count();
    // More bots than needed may have arrived by the time the decision is seen, so the limit is a
    // lower bound.
    EXPECT_GE(arrived, tournament.currentRoundQualifyingLimit);

    // The hold is released first, so finding it set again below can only come from reaching the
    // finish.
    walker->StopPlayer = false;
    walker->transform->SetPosition({0, -0.442f, 12.4f});
    game.Step(1);
    EXPECT_TRUE(walker->StopPlayer) << "it reached the finish";
    EXPECT_NE(Hub::State(), MiniGameState::Win) << "but too late to win";
}

}  // namespace
