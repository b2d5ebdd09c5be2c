/*
 * Runs the party game through the driver and checks how missions are drawn, counted, paid and
 * replaced. Most tests write a chosen set straight into the ActiveMissions save and then open the
 * menu or a game, so that start-up has to pick the set up. Progress is then made by autoplay, by
 * taps or by a raised event, and read back from the mission data, the stored points and the purse.
 */
#include <gtest/gtest.h>

#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/missions/missions_data.hpp"
#include "services/helpers/serialization.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/support/earlier_run.hpp"
#include "tests/support/purse.hpp"

namespace {

constexpr Stored<std::string> kSaved{"ActiveMissions"};

AllMissionsData& Missions() { return *Resources::Load<AllMissionsData>("Party/Missions"); }

List<MissionData> Active() {
    return Missions().GetData().Where([](const MissionData& mission) { return mission.count.isActive; });
}

// Each is active, and worth 10 points.
void SaveSet(const List<MissionType>& types, int needed) {
    List<MissionData> set;
    for (MissionType type : types) set.Add({type, {true, needed, 10}});
    kSaved.Set(ToJson(Serialization<MissionType, MissionCount>(set)));
}

TEST(Missions, ADamagedSaveCountsAsNoneAndOnlyPlayableMissionsAreDrawn) {
    Driver game;
    OpenMenu(game);
    // In turn: no text, JSON cut short, an object without the lists, two keys for one value, and a
    // key that no mission has.
    for (const char* text : {"", "{\"keys\":[", "{}", R"({"keys":[0,1],"values":[{"isActive":true}]})",
                             R"({"keys":[99],"values":[{"isActive":true}]})"}) {
        kSaved.Set(text);
        Missions().LoadMissions();
        Missions().ActivateMissions();
        EXPECT_EQ(Missions().GetMissionCount(), 13) << text;
        EXPECT_EQ(Active().Count(), 3) << text;
        for (const MissionData& mission : Active()) EXPECT_TRUE(CanBeCompleted(mission.MissionTitle));
        // The repaired save lists all 13 missions, active or not. The compared text stops before
        // the first isActive value, because the draw decides whether that one is true.
        EXPECT_TRUE(kSaved.Get().starts_with(R"({"keys":[0,1,2,3,4,5,6,7,8,9,10,11,12],"values":[{"isActive":)"));
    }
}

TEST(Missions, PlayCompletesThemAndTheTrackPaysOnce) {
    Driver game;
    using enum MissionType;
    SaveSet({PlayTrainingMode, GainXps, GetKilledInTrainingMode}, 1);
    OpenPractice(game, GameName::StatueRun);
    ASSERT_EQ(Autoplay(game, Style::Win, 200).outcome, Outcome::Win);
    for (const char* control : {"Onward", "Claim", "Home"}) game.TapWhenReady(control);
    // Two of the three missions are met by one won practice game, at 10 points each. Being killed
    // is not, so its 10 are missing.
    EXPECT_EQ(PreferenceHandler::PlayerMissionPointsCount.Get(), 20);
    EXPECT_FALSE(Missions().RecordOf(GetKilledInTrainingMode)->isCompleted);

    ASSERT_TRUE(game.StepUntilScene("MainMenu"));
    // The points stay at 20 between the two visits, so the second finds the same reward reached
    // but already paid.
    for (const int coins : {300, 0}) {
        const Purse before = Purse::Now();
        game.TapWhenReady("MissionsButton");
        game.Step(3);
        EXPECT_TRUE(game.Sees("Completed!"));
        EXPECT_EQ(Purse::Now() - before, Purse{.coins = coins});
        game.Press(Key::Escape);
    }
}

TEST(Missions, ALostTournamentCountsAsATournamentAndNotAsPractice) {
    Driver game;
    using enum MissionType;
    // Five are needed, so a single count cannot complete a mission and the raw counts stay
    // readable.
    SaveSet({PlayTournament, FailInRainbowTiles, PlayTrainingMode, ReachFirstInTournament}, 5);
    // Rainbow Tiles comes first so that the idle player loses there, which also counts for
    // FailInRainbowTiles.
    EnterTournament(game, {GameName::RainbowTiles, GameName::StatueRun, GameName::StatueRun});
    ASSERT_EQ(Autoplay(game, Style::Idle, 300).outcome, Outcome::Lose);
    List<int> counts;
    for (const MissionData& mission : Active()) counts.Add(mission.count.currentCount);
    EXPECT_EQ(counts, (List<int>{1, 1, 0, 0}));
}

TEST(Missions, TheEndOfTheTrackGivesItsCharacter) {
    Driver game;
    PreferenceHandler::PlayerMissionPointsCount.Set(360);
    OpenMenu(game);
    const Purse before = Purse::Now();
    game.TapWhenReady("MissionsButton");
    game.Step(1.5f);
    game.Tap("Back");  // part of the way through
    game.TapWhenReady("MissionsButton");
    game.Step(5);
    // Measured from before the first visit, so a reward paid again after the interrupted one would
    // show as a surplus.
    EXPECT_EQ(Purse::Now() - before, (Purse{.coins = 1800, .gems = 15}));
    EXPECT_EQ(Resources::Load<CharactersData>("Party/Characters")->GetCharacterUnlockStatusByName("Bumble"), kOwned);
}

TEST(Missions, AResetChargesOnceAndTheNextRunFillsThePlaceAfresh) {
    TemporaryFolder data;
    PlayEarlierRun({.dataFolder = data.Path()}, [](Driver& game) {
        using enum MissionType;
        SaveSet({PlayTournament, PlayTrainingMode, GainXps}, 1);
        OpenMenu(game);
        game.TapWhenReady("MissionsButton");
        game.Step(1);
        // A reset costs 2 gems: 5 become 3, the same bar again is free of charge, the next bar
        // leaves 1, and the third cannot be afforded.
        for (const auto& [bar, gemsLeft] : {std::pair{0, 3}, {0, 3}, {1, 1}, {2, 1}}) {
            const Ref<Transform> row = game.ObjectAt("Bars")->transform->Children()[bar];
            const Vec2 pixels = Canvas::ToScreen(row->FindChild("Reset")->Position());
            // Screen positions count up from the bottom and taps down from the top: on a screen
            // 1000 high, 300 becomes 700.
            game.TapAt({pixels.x, Screen::Height() - pixels.y});
            EXPECT_EQ(Purse::Now().gems, gemsLeft);
        }
        EXPECT_EQ(Active().Count(), 1);
        // One tournament would have completed this mission for 10 points, so zero shows that a
        // reset mission no longer counts.
        MissionSystemEvents::InvokeUpdateMissionData(PlayTournament);
        EXPECT_EQ(PreferenceHandler::PlayerMissionPointsCount.Get(), 0);
    });
    Driver game({.dataFolder = data.Path()});
    OpenMenu(game);
    EXPECT_EQ(Active().Count(), 3);
    for (const MissionData& mission : Active()) EXPECT_FALSE(mission.count.isCompleted);
}

}  // namespace
