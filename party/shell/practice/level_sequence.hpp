#pragma once

#include "services/constants/utilities.hpp"

// The order of the practice games, one for each party level. Kept across scenes.
class LevelSequence : public Component {
public:
    static inline Ref<LevelSequence> instance;

    List<GameName> levelSequenceData;  // what the numbers of the stored sequence stand for
    bool isTestMode = false;           // every level plays levelSequenceData[levelIndex]
    int levelIndex = 0;

    int GetLevelsCount() const { return remoteLevels.Count(); }
    // Levels count from 0 here.
    GameName GetGameName(int value) const { return levelSequenceData[isTestMode ? levelIndex : remoteLevels[value]]; }
    // The party level is past the last game.
    bool IsFinished() const;
    // Reads the stored sequence again. One that cannot be played leaves the present one.
    void SetupLevelSequence();

private:
    void OnCreate() override;
    bool Adopt(std::string_view text);

    List<int> remoteLevels;
};

namespace Utilities {
// Points currentGameName and nextSceneToLoadPath at the party level's practice game, or the latter at the menu.
void CacheNextLevelToLoad();
}  // namespace Utilities
