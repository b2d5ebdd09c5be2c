#pragma once

#include "career/robbers/way_point_movement.hpp"

class LipSync;
namespace engine {
class Image;
}

// A level's closing scene: a double of a robber, with his own animator, agent and voice, walks a chain of points,
// says their lines, switches the scene's objects on cue and wins or fails the level at the last one.
class CinematicWaypointMovement : public Component {
public:
    Ref<Animator> endCineEnemyAnimator;
    Ref<NavAgent> endCineEnemyNavAgent;
    Ref<LipSync> lipSync;

    // Sets off toward the point: its walk, its pace, its start switches and lines.
    void SetOff(Ref<ChainedWayPoint> point);
    Routine MoveToNextWaypoint(Ref<ChainedWayPoint> point, float delay);
    void DoActionOnEndNavigation(Ref<ChainedWayPoint> point);
    Routine PlayDialogueWithWait(Ref<AudioClip> clip, float delay, bool isLoop);
    void lookAtTarget(Vec3 angle, float time, bool isLocal);
    void LevelComplete();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Bind();
    Routine HeadFor(Vec3 where);
};

// Starts a closing scene behind a fade: the double is put at his start, the live robbers go, and he sets off toward
// the point that goes with the first of the level's prank points that is on (else the first point).
class RuinHairEndCinematic : public Component {
public:
    Ref<GameObject> endCinematicEnemy;
    List<Ref<ChainedWayPoint>> chainedPointsList;
    List<Ref<GameObject>> redirectPointsList;
    Ref<Image> fadingImage;
    Ref<Transform> positionOnRedirectStart;
    List<Ref<GameObject>> enableObjectsDuringFading;
    Ref<ChainedWayPoint> chainedPointToReach;

    Routine FadingAndActions();

private:
    void OnEnable() override;
    void ActionsDuringFading();
};

// Takes the live robbers out of the scene when switched on: unseen, still, and lifted out of the way.
class OffOriginalCharacters : public Component {
public:
    static void TakeRobbersAway(bool hideHud);

private:
    void OnEnable() override;
};

// The same for the pool party's win, unless its fail or its detection is showing; it also hides the HUD.
class EndWinCinematicPoolParty : public Component {
public:
    Ref<GameObject> Failcinematic, PrankDetected;

private:
    void OnEnable() override;
};
