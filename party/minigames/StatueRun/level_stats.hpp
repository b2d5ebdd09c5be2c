#pragma once

#include "engine/game.hpp"

// The doll's timings in one stage, in seconds, and the ranges that they are drawn from.
struct LevelStat {
    float lookTime = 0;              // she watches
    float neckInterval = 0;          // she looks away
    float neckRotationInterval = 0;  // she turns
    Vec2 neckLookTime_R, neckInterval_R, neckRotationInterval_R;
};
RECORD(LevelStat, neckLookTime_R, neckInterval_R, neckRotationInterval_R);

class LevelStatScriptable : public Asset {
public:
    List<LevelStat> _levelStat;

    // A fresh draw. Stages count from 1; one that the table lacks has zero timings.
    LevelStat GetCurrentLevelStats(int level) const;
    static LevelStat SetLevelStats(LevelStat stat);
};
