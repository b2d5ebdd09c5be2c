/*
 * Keeps one done flag per tutorial level under a key built at each call, so
 * Utilities::currentSelectedLevel must be set first.
 */
#include "services/prefs/preference_handler.hpp"

#include "services/constants/utilities.hpp"

namespace PreferenceHandler {
namespace {

std::string LevelTutorialKey() { return fmt::format("TutorialLevel{}", Utilities::currentSelectedLevel); }

}  // namespace

bool isTutorialCompleted() { return Stored<bool>{LevelTutorialKey()}.Get(); }

void SetTutorialCompleted(bool completed) { Stored<bool>{LevelTutorialKey()}.Set(completed); }

void ClearTutorialPrefs() {
    // The per-level flags and TutorialStep are not in this list and keep their values.
    for (const auto& step : {BuyCharacterTutorial, CarnivalCharacterPanel, TournamentTutorial,
                             StatueRunGamePlayTutorial, DailyRewardTutorialShown})
        step.Set(1);
}

}  // namespace PreferenceHandler
