#pragma once

#include "career/level/level_types.hpp"
#include "career/robbers/identity.hpp"

class AlertComponent;
class AnimationEvents;
class EnemyAnimationController;
class WayPointMovement;

// A robber: its hunting cycle of alert, chase, catch or loss, and the switches that others use on it.
class NeighbourController : public Component {
public:
    Ref<Animator> EnemyAnimator;
    Ref<EnemyAnimationController> animationController;
    SecondaryCameraOfRobber robberName = SecondaryCameraOfRobber::Parvo;
    Ref<engine::NavAgent> NavAgent;
    Ref<AudioSource> audioSource;
    Ref<AnimationEvents> enemyAnimationEvents;
    Ref<AlertComponent> alert;
    Ref<WayPointMovement> wayPointMovement;
    Ref<GameObject> secondaryCamera;
    bool isAlert = false;  // chasing or searching
    Ref<Renderer> ClothMesh, bodyMesh;
    Ref<Transform> myBodyForRotation;  // may be unset

    // Hands the level's tasks to the task manager and starts the patrol; `delay` has no effect.
    void SetEnemyTasksForLevel(const List<EnemyTasksInLevel>& tasks, float delay);
    void StopContinuousChase();
    void EnableLineOfSight();
    void DisableLineOfSight();
    void ToggleNavComponent(bool enabled);
    // Half a second after a catch: places and plays the catch cinematic.
    void PlayLevelFailCinematic();
    void onLevelFailed();
};

class ParvoController : public NeighbourController {};
class DunskController : public NeighbourController {};
