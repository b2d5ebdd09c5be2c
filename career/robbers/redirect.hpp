#pragma once

#include "career/robbers/way_point_movement.hpp"

// A prank's lure: when enabled, it draws its robber away from his task and plays his reaction.
class RedirectToMe : public WayPoint {
public:
    int redirectNeighborIndex = 0;  // 0 Parvo, 1 Dunsk
    bool redirectForFinalCinematic = false;
    bool shouldLevelComplete = false;
};

// A level's opening cinematic piece that removes itself at its end.
class AutoDestroyUpdated : public Component {
public:
    void DestroyMyself();
};
