#include "tests/players/career.hpp"

#include "career/frontend/episodes.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/level_end_screens.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tools/driver/command.hpp"

namespace career {

void MarkFirstRunDone() {
    PreferenceManager::SetIsGamePlayedFirstTime();
    PreferenceManager::IsObjectiveTutorialCleared.Set(true);
    PreferenceManager::AllTutorialsPerformed.Set(true);
    for (int type = 1; type <= static_cast<int>(Vantrel_5::TutorialType::GOT_POWERUP); ++type)
        PreferenceManager::SetGivenTutorialPerformed(static_cast<Vantrel_5::TutorialType>(type));
}

void OpenLevel(Driver& game, int episode, int level) {
    MarkFirstRunDone();
    game.StartUp(Driver::Game::Career);
    if (Scenes::ActiveName() != "Menu") game.Open("Menu");
    // A level that the player has not reached yet is opened as if the ones before had been won.
    if (PreferenceManager::getLevelLockingIndexEP(episode) < level) PreferenceManager::setLevelLockingIndexEP(episode, level);
    game.TapWhenReady("PlayButton");
    game.TapWhenReady(fmt::format("Episode{}", episode));
    if (level < 1 || level > EpisodeMetaManager::GetLevels(episode).Count())
        throw DriverError(fmt::format("episode {} has no level {}", episode, level));
    game.TapWhenReady(fmt::format("Level{}", level));
    if (!game.StepUntilScene("GamePlay", 60)) throw DriverError("the level did not load");
    game.TapWhenReady("Continue");
    if (!game.StepUntil([] { return Time::Scale() > 0; })) throw DriverError("the level did not start");
}

bool InLevel() { return Scenes::ActiveName() == "GamePlay" && GameManager::Instance; }

bool AtLevelComplete() {
    return Scenes::ActiveName() == Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail &&
           Find<LevelComplete>().Pointer() != nullptr;
}

bool AtLevelFail() {
    return Scenes::ActiveName() == Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail &&
           Find<LevelFail>().Pointer() != nullptr;
}

namespace {

const Command kCareer{"career EPISODE LEVEL", [](Driver& game, const Arguments& words, Answer&) {
                          OpenLevel(game, words.Whole(0), words.Whole(1));
                      }};

}  // namespace

}  // namespace career
