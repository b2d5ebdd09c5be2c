#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

// Carries why the last level was lost into the level-end scene.
class LevelFailCaseManager : public Component {
public:
    static inline Ref<LevelFailCaseManager> instance;

    LevelFailCase levelFailCase = LevelFailCase::PrankFailed;

private:
    void OnStart() override;
};
