/*
 * Opens the menu, a practice game, a tournament or a single round, and plays whatever is on screen
 * for tests and for driver commands. The opening functions all pass through OpenMenu, which puts
 * the preferences and the shared singleRound flag into a known state. Autoplay then works frame by
 * frame: it picks a player for the scene, looks for an outcome, lets the player, career script or
 * monkey act through one pair of hands, and steps the game.
 */
#include "tests/players/autoplay.hpp"

#include <filesystem>

#include "party/characters/catalogue/characters_data.hpp"
#include "tests/players/career.hpp"
#include "tests/players/career_film.hpp"
#include "tests/players/monkey.hpp"
#include "tools/driver/command.hpp"

namespace {

constexpr int kFramesBetweenLooks = 20;

// Makes CurrentOutcome judge the round in play and not the whole tournament. OpenMenu clears it,
// so OpenRound has to set it after opening the menu.
bool singleRound = false;

bool InTournament() { return PreferenceHandler::IsTournamentMode.Get(); }

// Compares the start of the name because a popup made from a template carries a suffix: LevelFail
// also finds "LevelFail(Clone)".
bool IsShowing(PopupName popup) {
    return std::ranges::any_of(Scenes::Roots(),
                               [popup](const auto& root) { return root->Name().starts_with(EnumName(popup)); });
}

// Career levels are asked first, then practice, then tournaments. None means that play goes on.
Outcome CurrentOutcome() {
    const auto decided = [](bool won) { return won ? Outcome::Win : Outcome::Lose; };
    if (career::AtLevelComplete()) return Outcome::Win;
    if (career::AtLevelFail()) return Outcome::Lose;
    if (!InTournament()) {
        if (MiniGame::GameManager::IsDecided()) return decided(MiniGame::GameManager::State() == MiniGameState::Win);
        // A game that ends by itself, outside the states, says so only by its popup.
        if (IsShowing(PopupName::LevelComplete)) return Outcome::Win;
        return IsShowing(PopupName::LevelFail) ? Outcome::Lose : Outcome::None;
    }
    const TournamentManager& tournament = *TournamentManager::instance;
    if (singleRound) return tournament.IsRoundDecided() ? decided(!tournament.IsPlayerLost()) : Outcome::None;
    // A whole tournament has no outcome until its reward panel shows, so a decided round in the
    // middle does not end Autoplay.
    return IsShowing(PopupName::TournamentRewardPanel) ? decided(tournament.isLastRound) : Outcome::None;
}

// Whatever stands between the player and play is passed by a button of one of these names.
void PressOnward(Hands& hands) {
    // A career level's booster and power-up offers are turned down; the first booster offer, which is free and cannot
    // be closed, is taken, and so is the footsteps lesson's free trail, which holds the robbers until it is pressed.
    for (const char* control : {"StartPanel/PlayButton", "Onward", "BoosterPanel(Clone)/Panel/Close",
                                "BoosterPanel(Clone)/Panel/Body/Take", "NoThanks", "FootstepsLesson"})
        if (hands.TryTap(control)) return;
    // The booster's lesson covers all but the booster's own button, which a player then presses.
    const List<ui::Control> live = ui::Controls();
    if (live.Count() == 1 && live[0].object->Path().ends_with("Booster/Button")) hands.TryTap("Booster/Button");
}

// Fixes the first rounds to the given games. The rounds asset is shared and keeps its changes, so
// the table is copied on the first call and put back on each later one before the draw is applied.
// An empty draw therefore restores the shipped table, and a draw of one game fixes the first round
// alone. The draw must not be longer than the table.
void FixDraw(const List<GameName>& draw) {
    auto& rounds = TournamentManager::instance->roundsSO->totalRounds;
    static const List<RoundsData> kShipped = rounds;
    rounds = kShipped;
    for (int i = 0; i < draw.Count(); ++i) rounds[i].sceneToLoad = {draw[i]};
}

GameName GameNamed(const std::string& word) {
    const auto name = ParseEnum<GameName>(word);
    // The word must be both a known game and an existing scene, since some names in the enum may
    // have no scene to open.
    if (!name || !Scenes::Exists(word)) throw DriverError(fmt::format("there is no mini-game '{}'", word));
    return *name;
}

const Command kPractice{"practice GAME",
                        [](Driver& game, const Arguments& words, Answer&) { OpenPractice(game, GameNamed(words[0])); }};

const Command kTournament{"tournament [GAME GAME GAME]", [](Driver& game, const Arguments& words, Answer&) {
                              // Without words the list stays empty, which leaves the shipped
                              // rounds in place.
                              List<GameName> draw;
                              for (int i = 0; i < words.Count(); ++i) draw.Add(GameNamed(words[i]));
                              EnterTournament(game, draw);
                          }};

const Command kRound{"round 1|2|3 GAME", [](Driver& game, const Arguments& words, Answer&) {
                         OpenRound(game, words.Whole(0), GameNamed(words[1]));
                     }};

const Command kAutoplay{"autoplay win|idle|monkey S", [](Driver& game, const Arguments& words, Answer& answer) {
                            const auto style = content::ReadAs<Style>(content::Node::Text(words[0]));
                            const Played played = Autoplay(game, style, words.Duration(1));
                            answer["outcome"] = ToLower(EnumName(played.outcome));
                            answer["seconds"] = played.seconds;
                            // Set up as an array first, so that the answer holds an empty list
                            // when no game was met.
                            answer["games"] = Answer::array();
                            for (GameName name : played.games) answer["games"].push_back(EnumName(name));
                            if (career::Filming()) answer["film"] = career::TakeFilm();
                        }};

}  // namespace

// The map is made on first use, so it is ready for global player objects in other files whatever
// order they are constructed in.
PlayerMakers& GamePlayers() {
    static PlayerMakers makers;
    return makers;
}

void OpenMenu(Driver& game) {
    singleRound = false;
    // Tutorials and the intro are settled before start-up runs, because they would otherwise come
    // between the start and the menu.
    PreferenceHandler::ClearTutorialPrefs();
    PreferenceHandler::isIntroPlayedOnce.Set(1);
    game.StartUp();
    if (Scenes::ActiveName() != "MainMenu") game.Open("MainMenu");
}

void OpenPractice(Driver& game, GameName name) {
    OpenMenu(game);
    // Clears what an earlier tournament left behind, so that the game opens as practice.
    TournamentManager::instance->ResetTornamentData();
    Utilities::currentGameName = name;
    game.Open(EnumName(name));
}

void OpenPractice(Driver& game, GameName name, int lives) {
    // Revival is on just when there are lives to spend. Both values are stored before the game
    // opens.
    PreferenceHandler::IsReviveEnabled.Set(lives > 0);
    PreferenceHandler::PlayerTournamentLives.Set(lives);
    OpenPractice(game, name);
}

void EnterTournament(Driver& game, const List<GameName>& draw) {
    OpenMenu(game);
    // Comes after OpenMenu, which brings up the tournament manager, and before the button that
    // begins the draw.
    FixDraw(draw);
    // The menu may open an offer or a reward first.
    for (int tries = 0; tries < 30 && !game.StepUntil([&] { return game.CanTap("TournamentButton"); }, 1); ++tries)
        game.Press(Key::Escape);
    game.Tap("TournamentButton");
    if (!game.StepUntilScene("MatchMaking")) throw DriverError("the tournament button led nowhere");
}

void OpenRound(Driver& game, int round, GameName name) {
    OpenMenu(game);
    game.StepFrames();
    TournamentManager::instance->ResetTornamentData();
    singleRound = true;
    FixDraw({name, name, name});
    PreferenceHandler::IsTournamentMode.Set(true);
    TournamentManager& tournament = *TournamentManager::instance;
    tournament.StartTournament();
    const auto characters = Resources::Load<CharactersData>("Party/Characters");
    // Skips the earlier rounds without playing them. Each pass fills the list with as many players
    // as may qualify, all marked as through, and SetTournamentData then moves on to the next
    // round, which is what ends the loop.
    while (tournament.roundNo < round) {
        tournament.currentRoundPlayersList.clear();
        for (int i = 0; i < tournament.currentRoundQualifyingLimit; ++i) {
            // Counts on from the player's own character and wraps round: with character 5 of 8
            // chosen, i = 4 gives 9 % 8 = 1. The entry for i = 0 is the player.
            const int character = (characters->CurrentCharacter->Value + i) % characters->GetCharactersCount();
            tournament.currentRoundPlayersList.Add({i == 0, characters->GetCharacterName(character), true});
        }
        tournament.SetTournamentData();
    }
    Utilities::currentGameName = name;
    game.Open(EnumName(name));
}

// Plays until there is an outcome, the limit is reached, the game quits or stop returns true; in
// the last three cases the outcome stays None. Idle still answers prompts and presses onward, but
// makes no moves. The monkey is never judged, so it goes on past wins and losses.
Played Autoplay(Driver& game, Style style, float limit, const std::function<bool()>& stop) {
    game.Boot();
    Played played;
    Hands hands(game);
    Monkey monkey;
    std::unique_ptr<GamePlayer> player;
    std::unique_ptr<career::Script> solution;
    Ref<MiniGame::GameManager> manager;
    std::string scene;
    const double began = game.Elapsed();
    for (int frame = 0; game.Elapsed() - began < limit && !game.HasQuit() && !(stop && stop()); ++frame) {
        // A scene loaded again keeps its name, so a vanished manager is the sign that a new player
        // is needed. The game is then listed once more in played.games.
        if (scene != Scenes::ActiveName() || (player && !manager)) {
            scene = Scenes::ActiveName();
            manager = Find<MiniGame::GameManager>();
            const auto maker = GamePlayers().find(ParseEnum<GameName>(scene).value_or(GameName::None));
            player = maker == GamePlayers().end() ? nullptr : maker->second();
            if (player) played.games.Add(maker->first);
            solution = career::SolutionForCurrentLevel();
            // A touch held in the old scene must not carry over into the new one.
            hands.LetGo();
        }
        // In a tournament a decided round still has no outcome, so this keeps the player from
        // acting until the next scene comes.
        const bool over =
            MiniGame::GameManager::IsDecided() || (InTournament() && TournamentManager::instance->IsRoundDecided());
        if (style == Style::Monkey) {
            monkey.Play(hands);
        } else if (played.outcome = CurrentOutcome(); played.outcome != Outcome::None) {
            // Leaves before another frame is stepped, so the caller finds the result screen
            // untouched.
            break;
        } else if (career::InLevel()) {
            if (style == Style::Win && solution) solution->Play(hands);
        } else if (player && !over) {
            player->Prompt(hands);
            if (style == Style::Win && player->InPlay()) player->Play(hands);
        } else {
            hands.LetGo();
        }
        if (style != Style::Monkey && frame % kFramesBetweenLooks == 0) PressOnward(hands);
        // With CAREER_FILM naming a folder, a picture of each 2.5 s of a career level is kept there (of each
        // CAREER_FILM_EVERY seconds, when that is set).
        if (static const char* const film = std::getenv("CAREER_FILM"); film && career::InLevel()) {
            static const char* const every = std::getenv("CAREER_FILM_EVERY");
            // At least 1, because atof gives 0 for text that is no number, and frame % 0 is
            // undefined. With 150 frames between pictures, frame 300 is kept as 002.png.
            static const int frames = std::max(1, int((every ? std::atof(every) : 2.5) * Driver::kFramesPerSecond));
            if (frame % frames == 0) game.Shot(std::filesystem::path(film) / fmt::format("{:03}.png", frame / frames));
        }
        career::FilmFrame(game);
        game.StepFrames();
    }
    played.seconds = game.Elapsed() - began;
    return played;
}
