#pragma once

#include "engine/game.hpp"

// One way across: the first point is on the near shore, the others are stones in the order of crossing.
struct WayPoints {
    List<Ref<Transform>> wayPoints;
};
RECORD(WayPoints, wayPoints);

// The ways across that the bots take, and the free places on the far shore where they land.
class StoneJump_Env_Manager : public Component {
public:
    static inline Ref<StoneJump_Env_Manager> instance;

    List<Ref<Transform>> winPoints;  // those still free
    List<WayPoints> wayPoints;
    int pathCount = -1;  // the path handed out last
    int previousPathIndex = 0;

    // The paths in turn, one for each bot as it starts.
    List<Ref<Transform>> GetInitialPath();
    // Any path, the first with lower odds.
    List<Ref<Transform>> GetRandomPath();
    // Takes the nearest free place; none when all are taken.
    Ref<Transform> GetNearestWinPoint(Ref<Transform> bot);

private:
    void OnCreate() override {
        if (!instance) instance = this;
    }
};
