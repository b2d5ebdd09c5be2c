#include "party/minigames/SkyJump/game_manager_sky_dive.hpp"
#include "party/minigames/SkyJump/player_sky_dive_controller.hpp"

class ObstacleParent : public Component {
public:
    float obstacleFallSpeed = 2;

private:
    void OnUpdate() override { GameManager_SkyDive::instance->Sink(*transform, obstacleFallSpeed); }
};
COMPONENT(ObstacleParent, Component, FIELDS(obstacleFallSpeed));

// Pushes the player to one side when touched.
class FallingObstacles : public Component {
public:
    bool isRight = false;
    float pushDuration = 0.5f;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("Player")) return;
        const Vec3 pushDirection = isRight ? kRight : kLeft;
        Run(other.Get<PlayerSkyDiveController>()->ObstacleResistance(pushDirection, pushDuration));
        Tween::PunchScale(transform, 0.25f, 0.4f);
    }
};
COMPONENT(FallingObstacles, Component, FIELDS(isRight, pushDuration));

// An obstacle that flies at its target.
class EagleObstacle : public FallingObstacles {
public:
    Ref<Transform> targetTransform;
    float speed = 5;

    EagleObstacle() { pushDuration = 1.5f; }

private:
    void OnUpdate() override {
        if (!MiniGame::GameManager::IsGameplay()) return;
        const Vec3 position = transform->Position(), target = targetTransform->Position();
        // Once the diver has dropped past it, it wheels off sideways and away from the camera that rides above
        // the diver, instead of chasing the diver up into the lens.
        const bool dodged = position.y > target.y + 1;
        const Ref<Camera> camera = Camera::Main();
        Vec3 way = Normalized(target - position);
        if (dodged && camera) way = Normalized(WithY(position - camera->transform->Position(), 0));
        if (way == Vec3(0)) return;
        transform->Translate(way * speed * (dodged ? 2.0f : 1.0f) * Time::Delta());
        transform->SetRotation(RotateTowards(transform->Rotation(), LookRotation(WithY(way, 0)), 180 * Time::Delta()));
    }
};
COMPONENT(EagleObstacle, FallingObstacles, FIELDS(targetTransform, speed));

class EagleSpawn : public Component {
public:
    Ref<GameObject> eagle;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) eagle->SetActive(true);
    }
};
COMPONENT(EagleSpawn, Component, FIELDS(eagle));
