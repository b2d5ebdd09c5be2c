/*
 * Covers the Slap duel in two parts: static rules for bands, answers, damage and opponents, tested
 * without a scene, and whole duels played through a Driver. The fixture's Begin sets the party and
 * slap levels, opens the scene and waits for the hit meter, which marks the player's turn. Tests
 * then stop the needle directly, use a held finger or let the autoplayer finish, and read health,
 * bands, saved levels and sent events.
 */
#include <gtest/gtest.h>

#include "party/minigames/Slap/fighters.hpp"
#include "party/minigames/Slap/hit_meter.hpp"
#include "party/minigames/Slap/slap_ai.hpp"
#include "party/minigames/Slap/slap_hud.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/hands.hpp"

namespace {

using Power = SlapGameManager::PlayerSlapPower;
using Difficulty = SlapAI::SlapDifficulty;

class Slap : public testing::Test {
protected:
    // The duel at that party level and slap level, past its start panel, up to the player's first turn.
    void Begin(int partyLevel = 1, int slapLevel = 1) {
        // The levels are set after practice has been opened, and the scene is then opened again so
        // that the duel starts with them.
        OpenPractice(game, GameName::Slap);
        PreferenceHandler::CurrentLevel.Set(partyLevel);
        PreferenceHandler::SlapLevel.Set(slapLevel);
        game.Open(EnumName(GameName::Slap));
        ASSERT_TRUE(game.StepUntil([&] { return game.CanTap("PlayButton"); }, 5));
        // The start panel is left unanswered for three seconds to show that the meter waits for
        // it.
        game.Step(3);
        ASSERT_FALSE(MeterIsUp()) << "the first turn came before the start panel was answered";
        game.Tap("PlayButton");
        ASSERT_TRUE(game.StepUntil(MeterIsUp, 10));
    }
    static Ref<HitMeter> Meter() { return Find<HitMeter>(); }
    // Guards against a missing meter, so it can be polled before the scene has one.
    static bool MeterIsUp() { return Meter() && Meter()->IsActive(); }
    static SlapGameManager& Duel() { return *SlapGameManager::instance; }

    Driver game;
};

TEST(SlapRules, EveryStopOfTheNeedleHasABand) {
    // The bands agree with rounding the stop to a whole number first: 22.4 becomes 22 and is LOW,
    // 22.6 becomes 23 and is MID, 44.7 becomes 45 and is HIGH. HIGH lasts to 55 and MID to 78.
    const std::pair<float, Power> cases[] = {
        {0, Power::LOW},      {1, Power::LOW},  {22, Power::LOW},     {22.4f, Power::LOW}, {22.6f, Power::MID},
        {23, Power::MID},     {44, Power::MID}, {44.7f, Power::HIGH}, {45, Power::HIGH},   {55, Power::HIGH},
        {55.3f, Power::HIGH}, {56, Power::MID}, {78, Power::MID},     {79, Power::LOW},    {100, Power::LOW},
    };
    for (const auto& [stop, band] : cases) EXPECT_EQ(HitMeter::BandOf(stop), band) << stop;
}

TEST(SlapRules, TheOpponentAnswersByItsDifficultyAndThePlayersLastBand) {
    using enum SlapAI::Slap;
    EXPECT_EQ(SlapAI::Answer(Difficulty::EASY, Power::HIGH), Mid);
    EXPECT_EQ(SlapAI::Answer(Difficulty::EASY, Power::MID), Normal);
    // Plain Power is the opponent's slap, brought in by the using enum, while Power:: still names
    // the band type, because a name before :: is looked up among types and namespaces only.
    EXPECT_EQ(SlapAI::Answer(Difficulty::MEDIUM, Power::LOW), Power);
    EXPECT_EQ(SlapAI::Answer(Difficulty::MEDIUM, Power::HIGH), Normal);
    EXPECT_EQ(SlapAI::Answer(Difficulty::HARD, Power::MID), Power);
    EXPECT_EQ(SlapAI::Answer(Difficulty::HARD, Power::HIGH), Normal);
    // For the same 35, the Power range lies ten above the Normal one, and both are five wide.
    EXPECT_EQ(SlapAI::DamageRange(Normal, 35), std::pair(17, 22));
    EXPECT_EQ(SlapAI::DamageRange(Power, 35), std::pair(27, 32));
}

TEST(SlapRules, TheOpponentFollowsThePartyLevelFirstAndTheSlapLevelCycles) {
    // Slap level 3 gives opponent 0 at party level 1 but opponent 2 at party level 7, so an early
    // party level outweighs the slap level.
    EXPECT_EQ(SlapGameManager::OpponentIndex(1, 3), 0);
    EXPECT_EQ(SlapGameManager::OpponentIndex(5, 2), 1);
    EXPECT_EQ(SlapGameManager::OpponentIndex(3, 1), 0);
    EXPECT_EQ(SlapGameManager::OpponentIndex(7, 3), 2);
    // A slap level beyond the last opponent gives no index instead of wrapping round.
    EXPECT_EQ(SlapGameManager::OpponentIndex(7, 4), std::nullopt);
    EXPECT_EQ(SlapGameManager::NextSlapLevel(1), 2);
    EXPECT_EQ(SlapGameManager::NextSlapLevel(3), 1);
}

TEST_F(Slap, TheDamageFollowsTheStopAndTheHudCountsItDown) {
    // Damage follows the stop itself and not the band: 22 and 23 both cost 25 although their bands
    // differ, and 22 and 100 are both LOW but cost 25 and 17.
    for (const auto& [stop, damage, band] : {std::tuple(22, 25, Power::LOW), std::tuple(23, 25, Power::MID),
                                             std::tuple(50, 35, Power::HIGH), std::tuple(100, 17, Power::LOW)}) {
        Begin();
        // Hands the stop straight to the meter, so the test does not depend on timing the needle.
        Meter()->SlapPowerCheck(float(stop));
        // MaxHealth goes down with the hit, so it holds the health left: a stop at 50 leaves 100 -
        // 35 = 65.
        EXPECT_EQ(SlapGameManager::Opponent().MaxHealth, 100 - damage) << stop;
        EXPECT_EQ(Duel().playerLastSlapPower, band) << stop;
        // The new number reaches the screen some time after the health has changed, hence the
        // wait.
        ASSERT_TRUE(game.StepUntil([&] { return game.Sees(std::to_string(100 - damage)); }, 12)) << stop;
        EXPECT_LE(SlapHUD::instance->enemyPowerFiller->fill, (100 - damage) / 100.0f);
    }
}

TEST_F(Slap, AFingerAlreadyDownSlapsSoftlyAndTheDuelGoesOn) {
    OpenPractice(game, GameName::Slap);
    // Begin is not used here because it returns only when the meter is up, and the finger has to
    // be down before that.
    game.TapWhenReady("PlayButton");
    Hands hands(game);
    hands.SetHolding(true);
    ASSERT_TRUE(game.StepUntil([] { return Duel().playerLastSlapPower != Power::NONE; }, 10));
    hands.SetHolding(false);
    EXPECT_EQ(Duel().playerLastSlapPower, Power::LOW);
    // The held finger costs the opponent 17, the same as a stop at 100 in the damage test.
    EXPECT_EQ(SlapGameManager::Opponent().MaxHealth, 100 - 17);
    ASSERT_TRUE(game.StepUntil(MeterIsUp, 30)) << "the turn never came back";
    // By the time the meter is back the opponent has had its turn and taken some of the player's
    // health.
    EXPECT_LT(SlapGameManager::Player().MaxHealth, 100);
}

TEST_F(Slap, TheButtonsKeepTheirTouchesFromTheMeter) {
    Begin();
    game.Tap("PauseButton");
    game.TapWhenReady("Resume");
    game.Step(0.5f);
    EXPECT_TRUE(MeterIsUp());
    // NONE shows that neither the pause tap nor the resume tap was taken as a slap.
    EXPECT_EQ(Duel().playerLastSlapPower, Power::NONE);
}

TEST_F(Slap, AWinOrALossMovesTheSlapLevelOnAndSendsTheDuelsEvent) {
    // The autoplayer plays to win both times, and starting with only 10 health is what turns the
    // second duel into a loss.
    for (const auto& [health, outcome] : {std::pair(100, Outcome::Win), std::pair(10, Outcome::Lose)}) {
        OpenPractice(game, GameName::Slap);
        PreferenceHandler::slapPlayerMaxHealth.Set(health);
        Begin(4, 3);
        // Slap level 3 picks the third opponent, index 2. After the duel the slap level wraps from
        // 3 to 1 while the party level goes from 4 to 5.
        EXPECT_EQ(Duel().currentAI, Duel().TotalAI[2]);
        // Drops the events gathered so far, so that those read later belong to the duel.
        game.TakeEvents();
        ASSERT_EQ(Autoplay(game, Style::Win, 120).outcome, outcome);
        EXPECT_EQ(PreferenceHandler::SlapLevel.Get(), 1);
        EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), 5);
        const auto events = game.TakeEvents();
        EXPECT_TRUE(std::ranges::any_of(events, [](const std::string& line) {
            // The event carries the level that was played, 4, although the saved level is already
            // 5.
            return line.find("BroolOfSpooqCrewl") != std::string::npos && line.find("Mission4") != std::string::npos;
        }));
    }
}

TEST_F(Slap, SkippingMovesBothLevelsOnWithNoEvent) {
    Begin(2, 2);
    // Clears events from opening the scene, since the loop at the end must find none of the duel's
    // kind.
    game.TakeEvents();
    game.Tap("SkipButton");
    EXPECT_TRUE(game.StepUntil([] { return Scenes::ActiveName() != "Slap"; }, 5));
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), 3);
    EXPECT_EQ(PreferenceHandler::SlapLevel.Get(), 3);
    for (const std::string& line : game.TakeEvents()) EXPECT_EQ(line.find("BroolOfSpooqCrewl"), std::string::npos);
}

}  // namespace
