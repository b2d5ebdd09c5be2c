/*
 * Carries a tournament's bookkeeping forward, with no minigame played, to the round asked for,
 * then opens the elimination scene on the result. The driver's result command is a thin way in to
 * the same function.
 */
#include "tests/players/round_result.hpp"

#include "party/characters/catalogue/characters_data.hpp"
#include "tests/players/autoplay.hpp"
#include "tools/driver/command.hpp"

namespace {

// Any second word but "through" counts here as out.
const Command kResult{"result 1|2|3 through|out [LIVES]", [](Driver& game, const Arguments& words, Answer&) {
                          OpenRoundResult(game, words.Whole(0), words[1] == "through",
                                          words.Count() > 2 ? words.Whole(2) : 3);
                      }};

}  // namespace

void OpenRoundResult(Driver& game, int round, bool playerPasses, int lives) {
    OpenMenu(game);
    game.StepFrames();
    PreferenceHandler::IsTournamentMode.Set(true);
    TournamentManager& tournament = *TournamentManager::instance;
    tournament.StartTournament();
    const auto characters = Resources::Load<CharactersData>("Party/Characters");
    for (int i = 0; i < tournament.currentRoundNPCs; ++i)
        tournament.currentRoundPlayersList.Add({i == 0, characters->GetCharacterName(i)});
    // Rounds before the asked one count as passed, so playerPasses decides the last alone. Leaving
    // before SetTournamentData keeps the tournament on that round.
    for (;; tournament.SetTournamentData()) {
        tournament.currentRoundPlayersList[0].IsQualified = playerPasses || tournament.roundNo < round;
        tournament.AddRemainingQualifiers();
        if (tournament.roundNo == round) break;
    }
    PreferenceHandler::PlayerTournamentLives.Set(lives);
    game.Open(EnumName(SceneNames::Elimination));
}
