#pragma once

#include "career/robbers/redirect.hpp"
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
    void SetOff(Ref<WayPoint> point);
    Routine MoveToNextWaypoint(Ref<WayPoint> point, float delay);
    virtual void DoActionOnEndNavigation(Ref<WayPoint> point);
    Routine PlayDialogueWithWait(Ref<AudioClip> clip, float delay, bool isLoop);
    void lookAtTarget(Vec3 angle, float time, bool isLocal);
    void LevelComplete();

protected:
    // The reach of a point: its pose, as many of its end lines, the snap onto it, the level's end and its switches.
    void Arrive(WayPoint& point, int lines);
    virtual Ref<WayPoint> PointIn(GameObject& entered);
    virtual void AfterReach(const Ref<WayPoint>&) {}

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Bind();
    Routine HeadFor(Vec3 where);
};

class ItchingPowderEndCinematic;

// The bathing scene's double: he walks prank points rather than a chain, says one line at each, and at the first he
// reaches hands the way on to his director; his clips put him in the tub and let steam from his mouth.
class BathingWayPointMovement : public CinematicWaypointMovement {
public:
    Ref<Transform> TeacherPositionInTub;
    Ref<GameObject> steamFromMouth;
    Ref<RedirectToMe> NextTask;
    Ref<ItchingPowderEndCinematic> endCinematic;

    void DoActionOnEndNavigation(Ref<WayPoint> point) override { Arrive(*point, 1); }
    void SetTeacherTransformInBathTub();
    void EnableSteamFromMouth();
    void DisableSleepingState() {}

protected:
    Ref<WayPoint> PointIn(GameObject& entered) override;
    void AfterReach(const Ref<WayPoint>& point) override;
};

// Starts a closing scene behind a fade: the double is put at his start, the live robbers go, and he sets off.
class EndCinematicDirector : public Component {
public:
    Ref<GameObject> endCinematicEnemy;
    Ref<Image> fadingImage;
    Ref<Transform> positionOnRedirectStart;
    List<Ref<GameObject>> enableObjectsDuringFading;

    Routine FadingAndActions();

protected:
    virtual void SetOffFirst(CinematicWaypointMovement& mover) = 0;

private:
    void ActionsDuringFading();
};

// A closing scene toward the point that goes with the first of the level's prank points that is on (else the first).
class RuinHairEndCinematic : public EndCinematicDirector {
public:
    List<Ref<ChainedWayPoint>> chainedPointsList;
    List<Ref<GameObject>> redirectPointsList;
    Ref<ChainedWayPoint> chainedPointToReach;

private:
    void OnEnable() override;
    void SetOffFirst(CinematicWaypointMovement& mover) override { mover.SetOff(chainedPointToReach); }
};

// The bathing scene: the double sets off for the first point, and from the first he reaches on to the second; the game
// may be sped up or slowed for it.
class ItchingPowderEndCinematic : public EndCinematicDirector {
public:
    List<Ref<RedirectToMe>> chainedPointsList;
    Ref<RedirectToMe> chainedPointToReach;
    bool ShouldIncreaseTimeScale = false;
    float TimeScaleValue = 1;

    Routine SetNewDestination(float time);

private:
    void OnEnable() override;
    void SetOffFirst(CinematicWaypointMovement& mover) override { mover.SetOff(chainedPointToReach); }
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

// Wins the level when the player walks into it, once; a camera may flash on a second later.
class CheckPoint : public Component {
public:
    Ref<GameObject> flashCam;

    void EnableCam();

private:
    void OnTriggerEnter(Collider& other) override;
};

// Receives a cinematic's animation events: objects shown and hidden by index, and the game's pace.
class CinematicAnimationEvents : public Component {
public:
    List<Ref<AudioClip>> cinematicSounds;
    List<Ref<GameObject>> objectsToShowAndHideDuringCinematic;
    bool delayAudiosWithTimeScale = true;
    Ref<AudioSource> sfxAudioSource;

    void ShowObject(int index) { ToggleCinematicObject(index, true); }
    void HideObject(int index) { ToggleCinematicObject(index, false); }
    // An index that the list does not have, negative ones too, is passed over.
    void ToggleCinematicObject(int index, bool shown);
    void SetTimeScale(float value);
};

// Plays a cinematic's sounds by index, on its own source.
class CinematicSoundPlayer : public Component {
public:
    List<Ref<AudioClip>> audioClips;
    Ref<AudioSource> audioSource;

    void PlaySound(int index);
};

// Shows a cinematic's hit, with its sound.
class CinematicEvents : public Component {
public:
    Ref<GameObject> hitEffect;
    Ref<AudioSource> cinematicAudios;
    Ref<AudioClip> hitSound;

    void ShowHitEffect();
};

// Brings a cinematic piece in from the game's resources when it starts, under a given point if there is one.
class ObjectSpawnUtility : public Component {
public:
    std::string objectAddressToSpawn = "Cinematics\\";
    Ref<Transform> parentHeadToAssign;
    bool isAsyncSpawn = true;  // on the next frame, so that the scene's first frame is not held up

    void SpawnObject();
    void OnObjectSpawned(Ref<GameObject> spawned);

private:
    void OnStart() override { SpawnObject(); }
    Routine SpawnLater();
    Ref<GameObject> Spawn();
};

// A level's opening cinematic piece that removes itself at its end, handing over to the booster panel.
class AutoDestroyUpdated : public Component {
public:
    float destroyTime = 4;

    void DestroyMyself();

private:
    void OnEnable() override;
    void OnDestroy() override;
};

// Hides its message two seconds after each time it is shown.
class DisableMessage : public Component {
public:
    Ref<Text> ToastMessage;

    void HideMessage();

private:
    void OnEnable() override;
};

// Says a line in a robber's voice each time it is switched on.
class DialoguePlayer : public Component {
public:
    Ref<AudioClip> dialogueToPlay;
    int robberIndex = 0;

private:
    void OnEnable() override;
};

// Says a line through the voice it is given each time it is switched on.
class BantaDialoguePlayer : public Component {
public:
    Ref<LipSync> lipSync;
    Ref<AudioClip> Dialogue;

private:
    void OnEnable() override;
};
