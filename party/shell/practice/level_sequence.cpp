/*
 * Turns the stored, comma-separated sequence into the list of practice games and picks the game
 * for the current party level. The sequence is read at creation and again when the remote
 * configuration arrives.
 */
#include "party/shell/practice/level_sequence.hpp"

#include "services/services.hpp"

void LevelSequence::OnCreate() {
    if (!instance) instance = this;
    object->Keep();
    SetupLevelSequence();
    GAHandler::OnGAConfigsLoaded_Event.Add(this, &LevelSequence::SetupLevelSequence);
}

// Party levels count from 1: with 10 games, level 10 is the last one and level 11 is finished.
bool LevelSequence::IsFinished() const { return GetLevelsCount() < PreferenceHandler::CurrentLevel.Get(); }

void LevelSequence::SetupLevelSequence() {
    const std::string text = PreferenceHandler::remoteLevelSequence.Get();
    if (text.empty() || Adopt(text)) return;
    Log::Warning("the practice sequence '{}' cannot be played", text);
    // The fallback is needed just when no earlier sequence was adopted.
    if (remoteLevels.empty()) Adopt(PreferenceHandler::remoteLevelSequence.fallback);
}

bool LevelSequence::Adopt(std::string_view text) {
    List<int> levels;
    for (const std::string& part : Split(text, ',')) {
        // Text that is not a number becomes -1, which is no valid index. The list is built aside,
        // so a bad entry leaves remoteLevels as it was.
        levels.Add(ParseInt(part).value_or(-1));
        if (!levelSequenceData.HasIndex(levels.back())) return false;
    }
    remoteLevels = levels;
    return true;
}

void Utilities::CacheNextLevelToLoad() {
    currentSelectedLevel = std::max(PreferenceHandler::CurrentLevel.Get(), 1);
    // The menu stands unless a game is found. Past the last game, currentGameName keeps its old
    // value.
    nextSceneToLoadPath = EnumName(SceneNames::MainMenu);
    if (LevelSequence::instance->GetLevelsCount() < currentSelectedLevel) return;
    currentGameName = LevelSequence::instance->GetGameName(currentSelectedLevel - 1);
    nextSceneToLoadPath = EnumName(currentGameName);
}

COMPONENT(LevelSequence, Component, FIELDS(levelSequenceData, isTestMode, levelIndex));
