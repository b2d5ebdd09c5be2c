/*
 * Picks the places where clowns and kids go and where the player returns to. Patrol points are
 * drawn at random, room entries are dealt in turn, and wander points are sampled on walkable
 * ground around the centre. Finish points are handed out as bare positions, so RemoveWinPoint has
 * to find a taken one by its position. The lists that are drawn from must not be empty.
 */
#include "party/minigames/HexaDoors/environment_manager.hpp"

Vec3 EnvironmentManager::GetPatrolPointForClown(bool insideMaze) const {
    return Random::Pick(insideMaze ? clownPatrolPointsInsideMaze : clownPatrolPointsOutsideMaze)->Position();
}

Vec3 EnvironmentManager::GetRandomPointForNpcKids() const {
    constexpr float kWanderRadius = 9;
    return RandomNavSphere(centerPoint->Position(), kWanderRadius, Navigation::kAllAreas);
}

Vec3 EnvironmentManager::RandomNavSphere(Vec3 origin, float dist, int layermask) {
    // The random point may hang in the air, so ground is sought within `dist` of it. The result
    // can thus lie up to twice `dist` from the origin, 18 for a radius of 9.
    return Navigation::SamplePosition(origin + Random::InsideUnitSphere() * dist, dist, layermask).value_or(origin);
}

Vec3 EnvironmentManager::GetRandomRoomEntryPointForKids() {
    // Moves on before it reads: with three entries the indexes run 1, 2, 0.
    roomIndex = (roomIndex + 1) % roomEntryPoint.Count();
    return roomEntryPoint[roomIndex]->Position();
}

void EnvironmentManager::RemoveWinPoint(Vec3 winPt) {
    // Positions are floats, so a match is a distance under 0.00001, whose square is 1e-10, and not
    // exact equality.
    finishPoints.RemoveIf([&](const Ref<Transform>& point) { return SqrLength(point->Position() - winPt) < 1e-10f; });
}

COMPONENT(EnvironmentManager, Component,
          FIELDS(centerPoint, playerSpawnPoints, clownPatrolPointsInsideMaze, clownPatrolPointsOutsideMaze,
                 roomEntryPoint, finishPoints));

// Puts the player back at a spawn point or at a checkpoint; with neither, the player stays.
class CheckpointManager : public Component {
public:
    bool respawnAtPlayerSpawnPoint = false;
    Ref<EnvironmentManager> environmentManager;
    Ref<Transform> checkpointRespawnPoint;
    Ref<GameObject> player;

    void RespawnPlayer() {
        const Ref<Transform> target =
            respawnAtPlayerSpawnPoint ? environmentManager->GetPlayerTransfromPoint() : checkpointRespawnPoint;
        if (target) player->transform->SetPose(target->Position(), target->Rotation());
    }
};
COMPONENT(CheckpointManager, Component,
          FIELDS(respawnAtPlayerSpawnPoint, environmentManager, checkpointRespawnPoint, player),
          ACTIONS(RespawnPlayer));
