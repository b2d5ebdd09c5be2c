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

// A level's opening cinematic piece that removes itself at its end, handing over to the booster panel.
class AutoDestroyUpdated : public Component {
public:
    float destroyTime = 4;

    void DestroyMyself();

private:
    void OnEnable() override;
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
