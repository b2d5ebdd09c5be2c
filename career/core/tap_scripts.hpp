#pragma once

#include "engine/game.hpp"

class HUD;

// Collects by tapping on screen, in the scenes that work so: a tapped collectable near the player flies toward the
// camera and is gone; a puppet comes back to life; a double door opens; the last collectable shows a question card.
class DetectionScript : public Component {
public:
    Ref<GameObject> player;
    Ref<::HUD> gameHUD;
    Ref<GameObject> playerCam;
    Ref<GameObject> puppetEnableObject, questionMarkCard;
    bool puppetReLife = false;
    float value = 0.15f;  // the puppet's growing scale
    Ref<GameObject> magicObject, doorObject;
    bool checkQuestionMarkCard = false;
    bool locked = false;

    void ReLifeAction() { puppetReLife = true; }
    void ShowLevelWin();
    void OpenDoor();
    void CloseDoor();

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine CollectObject(Ref<GameObject> obj);
    List<Ref<GameObject>> collecting_;  // in flight: further taps on them are ignored
};

// A cup of coffee that wins the level when the player, close by, taps it.
class CoffeeDrink : public Component {
protected:
    void OnUpdate() override;

private:
    bool drunk_ = false;
};

// A marker of the tap-to-collect scenes.
class CollectAbleObjects : public Component {};

ENUM(Banta_Enemy_States, Sit, Eating, ScaredOfWorms, GivingCompliments, GivingFlowers, ScaredOfTeacher,
     CrawlAfterBlast);

// The Banta character's animation: an integer "BantaState" and a playback speed.
class BantaAnimationController : public Component {
public:
    Ref<Animator> animator;

    void ChangeAnimationState(int newState, float animationSpeed);
};

// Switched on: sets Banta's state.
class ChangeBantaAnimation : public Component {
public:
    Ref<BantaAnimationController> bantaController;
    Banta_Enemy_States newState = Banta_Enemy_States::Sit;

protected:
    void OnEnable() override;
};

// Switched on: after `time`, Banta walks to `point`.
class BantaSetDestination : public Component {
public:
    Ref<NavAgent> agent;
    Ref<Transform> point;
    float time = 0;

    void SetDest();

protected:
    void OnEnable() override;
};

// What an older level kept of the hiding button; only the position it is given is stored.
class HideManager : public Component {
public:
    Ref<Image> hideBtn;
    Sprite hide, unHide;
    Ref<Text> HideText;
    Ref<GameObject> hideMode;
    bool tutorialBasedHide = false;
    Vec3 previousPosition, movingPosition;
    bool clicked = false;
    bool ActionCompleted = true;

    void GetPosition(Vec3 position) { movingPosition = position; }
    void HidePlayer() {}
    void UnHideTutorial() {}
};

class BottumBar : public Component {};
class testscript : public Component {};
