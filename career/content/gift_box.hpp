#pragma once

#include "engine/game.hpp"

class HUD;
class SoundManager;

// The gift-box heist's body animation: the animator's "State" is the walk's state, and "BoxCollected" raises the arms
// that carry the box.
class AnimController : public Component {
public:
    MEMBER_ENUM(AnimState, IDLE, WALK, RUN, SIT, ATTACK, DIE, DOUBLE_HANDED);

    Ref<Animator> mAnimator;
    AnimState currAnim = AnimState::IDLE;
    AnimState prevAnim = AnimState::IDLE;
    Ref<GameObject> runAudio;  // on while running

    // Remembers the state it leaves; a seated body ignores a request to idle.
    void setAnim(AnimState state);
    void ChangeAnimation(AnimState state);
    void setHandAnim(bool carrying);
    void ChangeHandAnimation(bool carrying);

private:
    void OnCreate() override;
};

// A gift box of the heist: the look hands it its detection while the crosshair rests on it, and its collect button
// takes it. Only the first collection of a match counts.
class InteractableMultiplayer : public Component {
public:
    Ref<GameObject> interactionBtn;  // the collect button
    Ref<Text> AssistantText;
    bool alreadyDetected = false;
    Ref<GameObject> playerCam, player;
    Ref<::HUD> mHud;
    Ref<SoundManager> soundObject;
    Actions collected;  // the first collection of the match

    void GiftBoxDetected(bool isDetected);
    void onCollection();
    void ObjectCollected();
    void GetPlayerReference();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

// The heist's house layout: where the boxes go and what can be stolen. Each way of laying it out returns the first
// objective.
class LevelDataMultiplayer : public Component {
public:
    List<Ref<GameObject>> relocatePositions;  // one group of candidate spots for each box, numbered by its children
    Ref<GameObject> relocatePositionsForTutorial1, relocatePositionsForTutorial2;
    List<Ref<GameObject>> StealObj;
    Ref<GameObject> StealObjForTutorialLevel1;
    List<Ref<GameObject>> StealObjForTutorialLevel2;
    List<Ref<GameObject>> mCollectable;
    Ref<GameObject> mCollectableForTutorialLevel1;
    List<Ref<GameObject>> mCollectablesForTutorialLevel2;
    List<Ref<GameObject>> RoomEnterCollider;
    Ref<GameObject> FootStepsForTutorialLevel1;
    List<std::string> Objective;

    // One spot drawn for the match, every box at that spot of its own group.
    std::string SpawnLevel();
    std::string SpawnLevelForTutorialLevel1();
    std::string SpawnLevelForTutorialLevel2();

private:
    std::string FirstObjective() const;
};

// The choice of alarm plates: up to `maxTrap` of the ten, until the time runs out or OK; the panel goes a second
// later.
class TrapSelect : public Component {
public:
    float maxTrap = 3;
    int counter = 0;  // plates chosen
    int mTimer = 15;
    Ref<Text> mtimerText;
    Ref<GameObject> Hand;
    bool HideHand = false;
    std::array<bool, 10> mtraps{};

    void OKBtnPressed() { mTimer = 0; }
    void onTrapSelected(int trapId, bool state);

private:
    void OnStart() override;
    Routine Count();
};

// One plate of the choice: on or off, shown by which of its two looks is up. Past the maximum a plate stays off.
class ToggleButton : public Component {
public:
    int id = 0;
    bool state = false;
    Ref<GameObject> enableState, disableState;
    Ref<TrapSelect> mTrapSelect;

    void onTap();
};

// The heist's end: got away or caught, with a rematch that is offered for `disableTimer` seconds and the way home.
class LevelCompleteFailMultiplayer : public Component {
public:
    Ref<GameObject> Cinematic;
    Ref<Transform> Filler;  // the rematch offer's time bar
    Ref<GameObject> RematchBtn, disabledFormRematchBtn, SendingInviteText;
    float disableTimer = 10;
    bool isInternetAvailable = false;
    Ref<GameObject> ErrorPanel;
    Ref<Text> errorText;
    std::string connectivityAddress;  // the public page of the connectivity check; none counts as online

    const std::string& errorMessage() const { return errorMessage_; }
    void errorMessage(std::string message);

    // Two requests before the game counts as offline: then the error panel says so.
    void InternetConnectionDoubleCheck();
    void DisableRematchBtn();
    // While offered, a rematch is a new match in the same house, once the connection holds.
    void Rematch();
    void Home();

private:
    void OnEnable() override;
    void OnDisable() override;
    std::optional<std::string> RequestError() const;
    Routine DoubleCheck();
    Routine RematchWhenOnline();

    std::string errorMessage_;
};
