#pragma once

#include "engine/game.hpp"

// The places of the maze that clowns and kids go to.
class EnvironmentManager : public Component {
public:
    Ref<Transform> centerPoint;
    List<Ref<Transform>> playerSpawnPoints, clownPatrolPointsInsideMaze, clownPatrolPointsOutsideMaze, roomEntryPoint;
    List<Ref<Transform>> finishPoints;  // the free ones; there must be more than kids

    Ref<Transform> GetPlayerTransfromPoint() const { return Random::Pick(playerSpawnPoints); }
    Vec3 GetPatrolPointForClown(bool insideMaze) const;
    Vec3 GetRandomPointForNpcKids() const;
    // In turn, to all kids together.
    Vec3 GetRandomRoomEntryPointForKids();
    Vec3 GetFinishPointForNpcKids() const { return Random::Pick(finishPoints)->Position(); }
    void RemoveWinPoint(Vec3 winPt);
    // The origin itself when no ground is near.
    static Vec3 RandomNavSphere(Vec3 origin, float dist, int layermask);

private:
    int roomIndex = 0;
};
