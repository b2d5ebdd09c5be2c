/*
 * Hands out ways across and landing places, and a place once given is gone from the list for later
 * bots.
 */
#include "party/minigames/StoneJump/env_manager.hpp"

List<Ref<Transform>> StoneJump_Env_Manager::GetInitialPath() {
    if (wayPoints.empty()) return {};
    if (pathCount >= wayPoints.Count()) return GetRandomPath();
    // Counting starts at -1, so three paths go out as 0, 1, 2 and then 0 again.
    pathCount = (pathCount + 1) % wayPoints.Count();
    return wayPoints[pathCount].wayPoints;
}

List<Ref<Transform>> StoneJump_Env_Manager::GetRandomPath() {
    if (wayPoints.empty()) return {};
    int path = Random::Range(0, wayPoints.Count());
    if (path == previousPathIndex) path = Random::Range(0, wayPoints.Count());
    return wayPoints[path].wayPoints;
}

Ref<Transform> StoneJump_Env_Manager::GetNearestWinPoint(Ref<Transform> bot) {
    if (winPoints.empty()) return nullptr;
    // Searched from the back, so of two places equally near the later in the list wins.
    const auto nearest = std::ranges::min_element(winPoints.rbegin(), winPoints.rend(), {}, [&](Ref<Transform> point) {
        return Distance(point->Position(), bot->Position());
    });
    // Copied out first, because Remove makes the iterator invalid.
    const Ref<Transform> point = *nearest;
    winPoints.Remove(point);
    return point;
}

COMPONENT(StoneJump_Env_Manager, Component, FIELDS(winPoints, wayPoints));
