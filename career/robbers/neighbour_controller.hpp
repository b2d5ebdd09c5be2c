#pragma once

#include "career/level/level_types.hpp"
#include "career/robbers/animation_states.hpp"
#include "career/robbers/identity.hpp"

class AlertComponent;
class AnimationEvents;
class EnemyAnimationController;
class LineOfSight;
class LipSync;
class RedirectToMe;
class TaskManager;
class WayPointMovement;

// A robber's hunting cycle: when his sight reports the player he drops his patrol and runs at him, aiming anew every
// 0.2 s, until he catches him (2.0 or nearer) or stands where he last saw him with no line of sight; then he looks
// around and goes back to his task five seconds later. Everything runs in routines and delayed calls.
class NeighbourController : public Component {
public:
    static constexpr float kCatchDistance = 2.0f;
    static constexpr float kAimInterval = 0.2f;

    Ref<NeighbourController> otherRobber;
    SecondaryCameraOfRobber robberName = SecondaryCameraOfRobber::Parvo;
    Ref<Animator> EnemyAnimator;
    Ref<EnemyAnimationController> animationController;
    Ref<AnimationEvents> enemyAnimationEvents;
    Ref<Transform> myBodyForRotation;  // may be unset
    Ref<Renderer> bodyMesh, ClothMesh;
    Ref<GameObject> secondaryCamera;
    Ref<GameObject> cameraForFullScreenReaction;
    Ref<GameObject> face;             // the caught camera turns to it
    Ref<GameObject> lookAtPlayerCam;  // the player's camera turns to it at a catch
    List<Ref<GameObject>> RespawnPosition;

    bool isAlert = false;  // chasing
    Ref<GameObject> playerCam;
    Ref<GameObject> target;
    Ref<AlertComponent> alert;
    Ref<engine::NavAgent> NavAgent;
    Ref<TaskManager> taskManager;
    Ref<WayPointMovement> wayPointMovement;
    Ref<AudioSource> audioSource;

    Vec3 cameraAngleOnChase, cameraPositionOnChase;
    float fieldOfViewOnChase = 43.5f;
    List<Ref<AudioClip>> dialogueOnCatchPlayer;
    List<Ref<AudioClip>> dialoguesOnPlayerEscape;  // 0 when a chase starts, the others when the player gets away
    Ref<LipSync> lipSync3dReference;

    bool continuousChase = false;  // follows the player without needing to see him
    List<Ref<RedirectToMe>> closestSearchPoints;
    float searchPointDist = 10;
    bool canRegisterNearestSearchPoints = true;
    float CHASE_SPEED = 4;
    float navSpeed = 0;
    bool isAgentStopped = false;
    bool isPlayerSeeking = true;

    void Alert(Ref<GameObject> pTarget, bool _continuousChase);
    bool CanGetAlert() const;
    void StopContinuousChase();
    virtual void OnPlayerEscapeTheRange();
    virtual void OnPlayerEscapeTheRangeCustomized();
    virtual void EnemyActionsOnItemHitting(float resumeMovementTime);
    virtual bool CheckIfPlayerEscapeTheRange();
    void StopPlayerSeeking();
    void ResetToChangingSecondaryCam();
    void EnableSecondaryCamera();
    void DisableLineOfSight();
    void EnableLineOfSight();
    void ToggleNavComponent(bool enabled);
    void StopNavAgents(bool resume);
    void CheckAndAssignLayerWeights(AnimationLayerNames layer, float weight, float waitingDuration);
    Ref<RedirectToMe> SelectRandomSearchPoint() const;
    void SetEnemyTasksForLevel(const List<EnemyTasksInLevel>& enemyTasksInLevels, float _delay);
    bool isPlayerVisible() const;

    // The catch.
    void PlayLevelFailCinematic();
    void onLevelFailed();
    void RotateCamTowardsRobber();
    void StopOtherEnemyAfterPlayerCaught();
    void DisableOtherEnemy();
    void RespawnNeighbour();

    // Sets the animator state with the one-item hold.
    void Animate(Enemy_States state, float speed, Enemy_Face_States faceState);
    Ref<LineOfSight> Sight() const;

private:
    void OnStart() override;
    Routine chasePlayer();
    void Catch();
    void Say(const Ref<AudioClip>& clip);
    void SetSprinting(bool sprinting);

    RoutineHandle chase_;
};

// The gift-box heist's guard: the same hunt, but a player who gets away is looked for where he was last seen, and
// the guard then takes up his rounds again with no words and no reset of his sight.
class NeighbourControllerMultiplayer : public NeighbourController {
public:
    void OnPlayerEscapeTheRange() override;
    bool CheckIfPlayerEscapeTheRange() override;
};

class ParvoController : public NeighbourController {};
class DunskController : public NeighbourController {};
