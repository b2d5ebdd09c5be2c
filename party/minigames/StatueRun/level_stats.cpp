/*
 * Draws the doll's timings for a stage from the ranges in a table.
 */
#include "party/minigames/StatueRun/level_stats.hpp"

LevelStat LevelStatScriptable::GetCurrentLevelStats(int level) const {
    return _levelStat.HasIndex(level - 1) ? SetLevelStats(_levelStat[level - 1]) : LevelStat{};
}

// The entry is taken by value, so the table keeps its ranges and a later draw is independent of
// this one.
LevelStat LevelStatScriptable::SetLevelStats(LevelStat stat) {
    const auto draw = [](Vec2 range) { return Random::Range(range.x, range.y); };
    stat.lookTime = draw(stat.neckLookTime_R);
    stat.neckInterval = draw(stat.neckInterval_R);
    stat.neckRotationInterval = draw(stat.neckRotationInterval_R);
    return stat;
}

ASSET(LevelStatScriptable, Asset, FIELDS(_levelStat));
