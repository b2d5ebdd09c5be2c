#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

// Carries why the last level was lost into the level-end scene.
class LevelFailCaseManager : public Component {
public:
    static inline Ref<LevelFailCaseManager> instance;

    LevelFailCase levelFailCase = LevelFailCase::PrankFailed;

    // The reason of the last failure, also once the level's scene is gone.
    static LevelFailCase LastFailCase();

private:
    void OnStart() override { instance = this; }
    void OnDisable() override;

    static inline LevelFailCase carried = LevelFailCase::PrankFailed;
};
