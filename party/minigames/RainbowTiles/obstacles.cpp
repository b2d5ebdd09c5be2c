/*
 * Sets moving obstacles in the player's way, one patch at a time. Each patch spawns a random
 * obstacle at its start, and when the player reaches its trigger it hides that obstacle and tells
 * the manager, which turns on the next patch. A separate trigger lets animals fall under physics.
 */
#include "party/minigame.hpp"

class ObstacleMovement : public Component {
public:
    // The distance is subtracted: from x 4 with a distance of 8, it moves to -4 and back without
    // end, taking moveDuration each way.
    void MoveObstacle(Vec3 obstacleDistance, float moveDuration) {
        Tween::Position(transform, transform->Position() - obstacleDistance, moveDuration)
            .Ease(Ease::Linear)
            .Forever(LoopType::PingPong)
            .OnPhysicsStep();
    }
};
COMPONENT(ObstacleMovement, Component);

// Keeps one patch active: the next that the player has to pass.
class ObstaclesManager : public Component {
public:
    List<Ref<Transform>> obstaclePatches;

    // The list must hold at least one patch.
    void EnableFirstPatch() { obstaclePatches.front()->SetActive(true); }

    void ObstaclesManager_PatchEnableDisable(Ref<Transform> passed) {
        passed->SetActive(false);
        // With five patches, passing index 1 turns on 2; passing index 4 gives 5, which doesn't
        // exist, so none follows.
        const int next = obstaclePatches.IndexOf(passed) + 1;
        if (obstaclePatches.HasIndex(next)) obstaclePatches[next]->SetActive(true);
    }

private:
    void OnStart() override { MiniGame::GameManager::onGameplay.Add(this, &ObstaclesManager::EnableFirstPatch); }
};
COMPONENT(ObstaclesManager, Component, FIELDS(obstaclePatches));

// One moving obstacle, and the trigger behind it that tells when the player is past.
class ObstaclePatch : public Component {
public:
    List<Ref<ObstacleMovement>> obstacles;
    Ref<Transform> spawnPoint;
    Vec3 ObstacleMoveDistance;
    float ObstacleMoveDuration = 3;

    void SpawnRandomObstacle() {
        // A child of the patch, so it is hidden and shown along with it.
        obstacleObj = Instantiate(Random::Pick(obstacles), spawnPoint->Position(), Euler(0, 180, 0), transform);
        obstacleObj->MoveObstacle(ObstacleMoveDistance, ObstacleMoveDuration);
    }

private:
    void OnStart() override { SpawnRandomObstacle(); }

    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Player")) return;
        Particles::Spawn("Effects/Puff", obstacleObj->transform->Position() + kUp);
        obstacleObj->SetActive(false);
        // The patch must sit below an ObstaclesManager in the scene.
        GetInParent<ObstaclesManager>()->ObstaclesManager_PatchEnableDisable(transform);
    }

    Ref<ObstacleMovement> obstacleObj;
};
COMPONENT(ObstaclePatch, Component, FIELDS(obstacles, spawnPoint, ObstacleMoveDistance, ObstacleMoveDuration));

// Hands an animal that walks in over to physics.
class TriggerChecker : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("AnimalBot")) return;
        Log::Info("Checking Collider on enter trigger");
        // The agent goes off first, so that it doesn't steer the body while physics moves it.
        other.Get<NavAgent>()->SetEnabled(false);
        other.Get<Rigidbody>()->kinematic = false;
    }
};
COMPONENT(TriggerChecker, Component);
