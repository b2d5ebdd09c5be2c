/*
 * Tests what surrounds a mini-game, such as qualifying, lives, rounds, the pause and the revive
 * offer, in a scene that contains no game. SetUp registers that scene and opens the menu.
 * OpenFirstRound starts a tournament and then loads the scene, while OpenScene alone gives a
 * practice round. Tests put participants into the finish or the pit with Send and read the outcome
 * from TournamentManager, whose state outlives the scene. The spawner test at the end brings its
 * own scene and character list.
 */
#include <gtest/gtest.h>

#include "engine/content/library.hpp"
#include "party/characters/catalogue/characters_data.hpp"
#include "party/shell/frame/level_timer.hpp"
#include "tests/players/autoplay.hpp"

using Hub = MiniGame::GameManager;

// Stands in for a game's own spawner. SpawnAiModels comes after the loop, when all the bots are
// there to receive a model.
class BareSpawner : public AISpawnManager {
    void OnStart() override {
        for (int i = 0; i < totalAiToSpawn; ++i) SpawnNext(Resources::Load("MiniGame/Bot"));
        SpawnAiModels();
    }
};
COMPONENT(BareSpawner, AISpawnManager);

namespace {

// The mini-game frame with no game in it. The tests move the participants into the volumes.
constexpr char kScene[] = R"(
- use: MiniGame/MainCamera
- {name: Manager, MiniGame.GameManager: {}, TournamentModeCheck: {winnerCheck: /WinnerCheck, eliminateAfterLose: 0}}
- {use: MiniGame/Player, CapsuleCollider: {}}
- name: Bots
  BareSpawner: {charactersData: Party/Characters, spawnPoints: ./*, totalAiToSpawn: 11}
  children: [{name: Point, repeat: {count: 11, step: [2, 0, 0]}, at: [2, 0, 0]}]
- {use: MiniGame/FinishTrigger, name: Finish, at: [0, -1, 50]}
- {name: Pit, at: [0, -50, 0], BoxCollider: {size: 10, trigger: true}, LosingPlayersData: {}}
- {use: MiniGame/FinishTrigger, name: WinnerCheck, active: false, at: [0, -1, 0], with: {size: [60, 6, 6]}}
- use: MiniGame/hud
  TournamentUI: {use: MiniGame/hudFields}
  children: [{name: Gameplay, active: true}]
- {name: Clock, Text: {}, LevelTimer: {totalTime: 20}}
)";

// The first two points lie in the finish and pit volumes. kAside, halfway down the track, is
// outside both, so a bot sent there leaves the finish and can enter it again.
constexpr Vec3 kFinish{0, 0, 50}, kPit{0, -50, 0}, kAside{0, 0, 25};

class Frame : public testing::Test {
protected:
    void SetUp() override {
        content::AddFile("BareRound.scene.yaml", kScene);
        OpenMenu(game);
        game.StepFrames();
    }

    static TournamentManager& Tournament() { return *TournamentManager::instance; }

    void OpenScene() {
        game.Open("BareRound");
        game.Step(1);
        // Looked up again after each load, since references into the previous scene would be
        // stale.
        player = Find<CharacterSpawner>();
        bots = FindAll<ModelSetter>();
    }
    void OpenFirstRound() {
        PreferenceHandler::IsTournamentMode.Set(true);
        // The tournament has to exist before the scene loads, so that the bots are spawned for a
        // round that is already drawn up.
        Tournament().StartTournament();
        OpenScene();
    }
    void Send(Ref<Component> participant, Vec3 place) {
        participant->transform->SetPosition(place);
        // Triggers are noticed only as time passes. Without this step a participant could be moved
        // on before the volume had seen it.
        game.Step(0.1f);
    }
    // Finds the record by character name. The participant must belong to the current round,
    // because the entry found is read directly.
    static bool IsQualified(Ref<TournamentCharactersData> participant) {
        const auto& records = Tournament().currentRoundPlayersList;
        return std::ranges::find(records, participant->GetData().CharacterName, &TournamentCharacter::CharacterName)
            ->IsQualified;
    }

    Driver game;
    Ref<CharacterSpawner> player;
    List<Ref<ModelSetter>> bots;
};

TEST_F(Frame, ABotThatCrossesTheLineOftenTakesOnePlace) {
    OpenFirstRound();
    for (int crossing = 0; crossing < 10; ++crossing) {
        Send(bots[0], kFinish);
        Send(bots[0], kAside);
    }
    EXPECT_TRUE(game.Sees("1/8"));
    Send(player, kFinish);
    EXPECT_TRUE(IsQualified(player));
    // The bot and the player hold two places. The player's arrival decides the round, and the
    // other six are given out at once.
    EXPECT_EQ(Tournament().GetQualifiedPlayersCount(), 8);
    EXPECT_TRUE(game.StepUntilSeen("QUALIFIED!", 2));
}

TEST_F(Frame, ThePlayerIsOutOnceBotsFillThePlaces) {
    OpenFirstRound();
    for (int i = 0; i < 8; ++i) Send(bots[i], kFinish);
    Send(player, kFinish);
    EXPECT_TRUE(Tournament().IsPlayerLost());
    // The eight bots have used up the places; the player crossing as the ninth must not raise the
    // count.
    EXPECT_EQ(Tournament().GetQualifiedPlayersCount(), 8);
    EXPECT_TRUE(game.StepUntilScene("Elimination", 5));
}

TEST_F(Frame, ASurvivalRoundPassesExactlyTheSurvivors) {
    OpenFirstRound();
    for (int i = 0; i < 4; ++i) Send(bots[i], kPit);
    game.Step(2);
    EXPECT_TRUE(IsQualified(player));
    // Eleven bots and the player make twelve. Four falls leave eight, as many as there are places,
    // so the round ends without anyone crossing the line: bots 4 to 10 and the player are through.
    for (int i = 0; i < bots.Count(); ++i) EXPECT_EQ(IsQualified(bots[i]), i >= 4) << i;
}

TEST_F(Frame, ASurvivalRoundEndsWhenThePlayerFalls) {
    OpenFirstRound();
    Send(bots[0], kPit);
    Send(player, kPit);
    game.Step(2);
    EXPECT_TRUE(Tournament().IsRoundDecided());
    EXPECT_FALSE(IsQualified(player));
    EXPECT_FALSE(IsQualified(bots[0]));
    // Ten are still standing for eight places. The places are filled from those ten, never with
    // the two that fell.
    EXPECT_EQ(Tournament().GetQualifiedPlayersCount(), 8);
}

TEST_F(Frame, TheVolumesDoNothingInPracticeAfterATournament) {
    OpenFirstRound();
    Tournament().ResetTornamentData();
    OpenScene();
    for (const auto& bot : bots) Send(bot, kFinish);
    Send(player, kPit);
    // Longer than the 5 seconds within which a lost tournament round moves on to Elimination, so a
    // late scene change would show up here.
    game.Step(8);
    EXPECT_FALSE(Tournament().IsRoundDecided());
    EXPECT_EQ(Scenes::ActiveName(), "BareRound");
}

TEST_F(Frame, QuittingAfterTheRoundIsDecidedStaysInTheMenuWheneverItHappens) {
    for (int early = 12; early >= 0; early -= 2) {
        SCOPED_TRACE(fmt::format("{} frames before the show", early));
        OpenFirstRound();
        // The question is opened before the round is decided, so that it can be confirmed while
        // the end of the round is already on its way.
        game.Tap("HomeButton");
        Tournament().EliminatePlayer(true);
        // Seven passes, stopping from 16 down to 4 frames short of the delay, move the
        // confirmation across the moment when the round's end would load its own scene.
        game.StepFrames(RoundToInt(Tournament().roundEndDelay * Driver::kFramesPerSecond) - early - 4);
        game.Tap("ConfirmQuit");
        game.Step(6);
        EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    }
}

TEST_F(Frame, DeathsCostLivesOnlyWhileRevivesAreOn) {
    for (const bool revives : {false, true}) {
        Tournament().reviveStatus->SetPlayerReviveStatus(revives);
        OpenFirstRound();
        int revived = 0;
        for (int death = 0; death < 5 && !Tournament().IsRoundDecided(); ++death) {
            Tournament().HandlePlayerDeath([&] { ++revived; });
            game.Step(1.2f);
        }
        // With revives the first two deaths each cost a life and bring the player back; the third
        // takes the last life and loses the round. Without them the first death decides it, the
        // lives stay at 3 and the loop stops.
        EXPECT_EQ(revived, revives ? 2 : 0);
        EXPECT_EQ(PreferenceHandler::PlayerTournamentLives.Get(), revives ? 0 : 3);
        EXPECT_TRUE(Tournament().IsPlayerLost());
        EXPECT_TRUE(game.StepUntilScene("Elimination", 5));
    }
}

TEST_F(Frame, TheNextRoundIsPlayedByTheQualifiers) {
    OpenFirstRound();
    Send(player, kFinish);
    List<std::string> qualifiers;
    for (const auto& bot : bots)
        if (IsQualified(bot)) qualifiers.Add(bot->GetData().CharacterName);
    // The qualifiers are noted before this call, because IsQualified reads the list of the current
    // round and this sets up the next one.
    Tournament().SetTournamentData();
    OpenScene();
    List<std::string> worn;
    for (const auto& bot : bots) worn.Add(bot->GetData().CharacterName);
    EXPECT_EQ(worn, qualifiers);
}

TEST_F(Frame, TheDrawRepeatsAGameOnlyWhenItMustAndMakesArcheryADuel) {
    using enum GameName;
    auto& rows = Tournament().roundsSO->totalRounds;
    rows[0].sceneToLoad = {Slap};
    rows[1].sceneToLoad = {Slap, TileRun};
    // Archery alternates with other games to show that its limit of 2 is taken back to 3 by the
    // next draw.
    for (const GameName last : {ArcheryShot, Slap, ArcheryShot, TileRun}) {
        rows[2].sceneToLoad = {last};
        Tournament().StartTournament();
        // The second row offers Slap and TileRun; Slap has been played, so TileRun is drawn. The
        // third row has a single choice, which is taken even when it repeats Slap or TileRun.
        EXPECT_EQ(Tournament().tournamentCurrentGames, (List<GameName>{Slap, TileRun, last}));
        EXPECT_EQ(rows[1].qualifyingLimit, last == ArcheryShot ? 2 : 3);
        EXPECT_EQ(rows[2].numberOfPlayers, rows[1].qualifyingLimit);
    }
    EXPECT_EQ(Tournament().roundsSO->GetNPCNumberInRound(4), 0);
}

TEST_F(Frame, LeavingThePauseAtOnceDoesNotSilenceTheGame) {
    OpenScene();
    for (const float stay : {0.0f, 1.0f}) {
        game.Press(Key::Escape);
        game.Step(stay);
        EXPECT_EQ(Time::Scale(), 0);
        // Time stops at once but the sound a little later. Leaving with no time in between must
        // also call off that later silence, or the running game would stay mute.
        EXPECT_EQ(AudioListener::IsPaused(), stay > 0);
        game.Press(Key::Escape);
        game.Step(1);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_FALSE(AudioListener::IsPaused());
    }
}

TEST_F(Frame, ThePauseSwitchesSoundAndLeadsHome) {
    OpenScene();
    const int level = PreferenceHandler::CurrentLevel.Get();
    game.Tap("PauseButton");
    game.TapWhenReady("Music");
    EXPECT_EQ(PreferenceHandler::MusicVolume.Get(), 0);
    EXPECT_EQ(PreferenceHandler::SoundVolume.Get(), 1);
    EXPECT_TRUE(game.Sees("OFF"));
    game.Tap("Home");
    EXPECT_TRUE(game.StepUntilScene("MainMenu"));
    EXPECT_EQ(Time::Scale(), 1);
    // Going home from a practice round moves on to the next level.
    EXPECT_EQ(PreferenceHandler::CurrentLevel.Get(), level + 1);
}

TEST_F(Frame, TheReviveOfferStopsTheClockAndEitherRevivesOrLoses) {
    OpenScene();
    const auto offer = [] {
        Hub::changeGameState(MiniGameState::ReviveEnter);
        PopupsManager::Instance->ShowPopup(PopupName::Revive);
        MediationHandler::Instance->LoadRewardedVideo();
    };
    const Ref<Text> clock = Find<LevelTimer>()->timerText;
    const std::string stoppedAt = clock->text;
    offer();
    game.Step(2);
    EXPECT_EQ(clock->text, stoppedAt);
    game.Tap("Watch");
    game.Step(6);
    EXPECT_TRUE(Hub::IsGameplay());
    EXPECT_NE(clock->text, stoppedAt);

    offer();
    // An offer left unanswered this long has lapsed, which counts as a loss and takes its button
    // away.
    game.Step(5.2f);
    EXPECT_EQ(Hub::State(), MiniGameState::Lose);
    EXPECT_FALSE(game.CanTap("Watch"));
}

TEST(Spawner, ACrowdLargerThanTheCatalogueWearsACharacterTwice) {
    content::AddFile("Test/Alone.yaml", R"(
CharactersData:
  CurrentCharacter: Party/CurrentCharacter
  AllCharacterList: [{CharacterName: Jemry, unlockStatus: 2}]
)");
    content::AddFile("Crowd.scene.yaml", R"(
- {use: MiniGame/Player, CapsuleCollider: {}}
- name: Bots
  BareSpawner: {charactersData: Test/Alone, spawnPoints: ./*, totalAiToSpawn: 2}
  children: [{name: Point, repeat: {count: 2, step: [2, 0, 0]}, at: [2, 0, 0]}]
)");
    Driver game;
    OpenMenu(game);
    game.Open("Crowd");
    game.Step(1);
    const auto bots = FindAll<ModelSetter>();
    // Fatal on purpose: with no bots the loop below would pass without checking anything.
    ASSERT_EQ(bots.Count(), 2);
    for (const auto& bot : bots) EXPECT_EQ(bot->spawningCharacterName, "Jemry");
}

}  // namespace
