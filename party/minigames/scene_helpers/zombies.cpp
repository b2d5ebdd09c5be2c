#include "engine/game.hpp"

class ZombieAILocomotion;

// Sends a crowd of followers after the player from the scene's spawn points.
class ZombieHandler : public Component {
public:
    float speed = 3.5f;
    Ref<GameObject> _playerRef;
    Ref<GameObject> _zombiePrefab;
    List<Ref<Transform>> spawnPoints;
    List<Ref<ZombieAILocomotion>> zombies;

    void SpawnZombies(int numOfZombies);
};

// A follower: walks to where its target stood, looks again a tenth of a second later, and stops once it is close.
class ZombieAILocomotion : public ZombieHandler {
public:
    Ref<NavAgent> _aiAgent;
    Ref<Animator> _aiAnimator;

    void FollowTarget(Ref<Transform> target, float followSpeed) {
        speed = followSpeed;
        _aiAgent->SetDestination(target->Position());
        _aiAgent->speed = followSpeed;
        Run(CheckIfReachedTarget(target));
    }

    void StopAI() { _aiAgent->speed = 0; }

private:
    void OnEnable() override {
        _aiAgent = Get<NavAgent>();
        _aiAnimator = Get<Animator>();
    }

    // Measured in the world, so that a target inside a moving group is still found.
    Routine CheckIfReachedTarget(Ref<Transform> target) {
        co_yield Seconds(0.1f);
        if (Distance(transform->Position(), target->Position()) > _aiAgent->stoppingDistance)
            FollowTarget(target, speed);
        else
            StopAI();
    }
};

void ZombieHandler::SpawnZombies(int numOfZombies) {
    if (spawnPoints.Count() == 0) {
        Log::Warning("{}: there is nowhere to spawn followers", Describe());
        return;
    }
    for (int i = 0; i < numOfZombies; ++i) {
        const Ref<Transform> point = Random::Pick(spawnPoints);
        const Ref<GameObject> zombie = Instantiate(_zombiePrefab, point->LocalPosition(), point->LocalRotation());
        zombie->Get<ZombieAILocomotion>()->FollowTarget(_playerRef->transform, speed);
    }
    zombies = FindAll<ZombieAILocomotion>();
}
COMPONENT(ZombieHandler, Component, FIELDS(speed, _playerRef, _zombiePrefab, spawnPoints, zombies),
          ACTIONS(SpawnZombies));
COMPONENT(ZombieAILocomotion, ZombieHandler, FIELDS(_aiAgent, _aiAnimator));
