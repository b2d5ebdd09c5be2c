#include "career/content/prank_props.hpp"

#include "career/content/angry_animation.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"

// Props of the older interaction scheme that the player uses with the interaction button: a pin on a chair, bottles
// to mix, a window to jam, paper to cut, a key under the door mat, pictures to swap, a stone to throw.

namespace {

void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}

void AdvanceHint() {
    if (const auto hints = FindWithTag("Hint"))
        if (const auto manager = hints->Get<HintManager>()) manager->UpdateHint();
}

void SetWalkingSpeed(float speed) {
    if (const auto player = FindWithTag(Constant::TAG::PLAYER))
        if (const auto walker = player->GetInChildren<JoyStickNew::Controller3DExample>())
            walker->movementSpeed = speed;
}

void TurnLocal(const Ref<GameObject>& target, Vec3 degrees) {
    if (target) Glide::RotateTo(target, {.rotation = degrees, .time = 1, .islocal = true});
}

bool HasKey(const Ref<GameManager>& hub, int key) { return hub && hub->hasKey(key); }

// The box collider of every point of the first robber's patrol on.
void ArmFirstRobbersPoints() {
    const auto robber = Find<NeighbourController>();
    if (!robber || !robber->wayPointMovement) return;
    for (const auto& point : robber->wayPointMovement->wayPointsData)
        if (point)
            if (const auto box = point->Get<BoxCollider>()) box->SetEnabled(true);
}

}  // namespace

// A pin placed on a chair, the first level's lesson: coming near turns the view to the chair unless the key lesson
// is done, and the pin once placed sends the robber to sit on it.
class ChairWithPin : public Interactable {
public:
    int DependencyObjectId = -1;
    bool pinPlaced = false;
    Ref<GameObject> backwardArrows, ForwardArrows, hideBackTutorial, vandalizeEffect;
    Ref<WayPoint> DestinationWaypoint;

    void OnRotateComplete() { BindButton(true); }
    void OnInteraction() override {
        if (DependencyObjectId != -1 && (!HasKey(gameManager, DependencyObjectId) || pinPlaced)) return;
        Interactable::OnInteraction();
        SetWalkingSpeed(3);
        pinPlaced = true;
        if (Constant::CurrLevel == 1)
            Invoke(&ChairWithPin::RotateObject, 1.2f);
        else
            AdvanceHint();
        if (Constant::CurrLevel == 8) Show(vandalizeEffect, true);
        if (Constant::CurrLevel != 1) return;
        Constant::LogDesignEvent("Tutorial:Step5");
        if (DestinationWaypoint) ArmFirstRobbersPoints();
    }
    void RotateObject() {
        AdvanceHint();
        Show(backwardArrows, true);
        Show(ForwardArrows, false);
        Show(hideBackTutorial, true);
    }

private:
    void OnStart() override {
        Interactable::OnStart();
        if (const auto robber = FindWithTag(Constant::TAG::ENEMY)) neighbor = robber->Get<NeighbourController>();
    }
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("PlayerCam")) return;
        if (PreferenceManager::getKeyTutorialValue() != 0) {
            OnRotateComplete();
        } else {
            SetWalkingSpeed(0);
            const Vec3 eye = other.object->transform->Position();
            Glide::RotateTo(other.object, {.rotation = ToEuler(LookRotation(transform->Position() - eye)), .time = 1});
            Invoke(&ChairWithPin::OnRotateComplete, 0.5f);
        }
        if (Constant::CurrLevel == 1 && Constant::currentEpisode == 1) AdvanceHint();
    }

    Ref<NeighbourController> neighbor;
};
COMPONENT(ChairWithPin, Interactable,
          FIELDS(DependencyObjectId, pinPlaced, backwardArrows, ForwardArrows, hideBackTutorial, vandalizeEffect,
                 DestinationWaypoint),
          ACTIONS(OnRotateComplete, RotateObject));

void BottleMixing::OnInteraction() {
    if (anim)
        if (const auto animator = anim->Get<Animator>()) animator->SetEnabled(true);
    if (bottle)
        if (const auto drop = bottle->Get<DropScript>()) drop->SetEnabled(true);
    mixed = true;
    Show(enemyEnabledCollider, true);
    AdvanceHint();
    Invoke(&BottleMixing::DisableBottle, 3);
}
COMPONENT(DropScript, Component, FIELDS(drop, dropCont));
COMPONENT(BottleMixing, Interactable, FIELDS(anim, bottle, leftBottle, enemyEnabledCollider, mixed),
          ACTIONS(DisableBottle));

// A window jammed open with the right key; one that needs no key (-1) opens at the first press.
class JamWindow : public Interactable {
public:
    Ref<GameObject> doorleft, doorRigh;
    int DependencyObjectId = -1;
    Ref<GameObject> hiddenObject, tempObj;
    Ref<AudioSource> openWindowSound;

    void OnInteraction() override {
        if (DependencyObjectId != -1 && !HasKey(gameManager, DependencyObjectId)) return;
        Show(interactionBtn, false);
        openWindow();
        AdvanceHint();
        if (objCol) objCol->SetEnabled(false);
        Show(hiddenObject, true);
        Show(tempObj, false);
    }
    void openWindow() {
        if (openWindowSound) openWindowSound->Play();
        TurnLocal(doorleft, {0, 0, -90});
        TurnLocal(doorRigh, {0, 0, 90});
    }
};
COMPONENT(JamWindow, Interactable,
          FIELDS(doorleft, doorRigh, DependencyObjectId, hiddenObject, tempObj, openWindowSound), ACTIONS(openWindow));

// Scissors through paper, or, when there is nothing to cut, a door that swings.
class PaperCutting : public Interactable {
public:
    Ref<GameObject> scissor, GhostPaper, door;
    bool papercutting = false;
    Ref<AudioSource> cuttingSound;

    void OnInteraction() override {
        Show(interactionBtn, false);
        if (papercutting) {
            Run(Cut());
            AdvanceHint();
            return;
        }
        TurnLocal(door, {0, 90, 0});
        if (cuttingSound) cuttingSound->Play();
    }

private:
    Routine Cut() {
        if (objCol) objCol->SetEnabled(false);
        Show(scissor, true);
        const auto animator = scissor ? scissor->Get<Animator>() : nullptr;
        co_yield Seconds(animator ? animator->StateLength() : 1);
        Show(mObject, false);
        Show(scissor, false);
        Show(GhostPaper, true);
        if (objCol) objCol->SetEnabled(true);
    }
};
COMPONENT(PaperCutting, Interactable, FIELDS(scissor, GhostPaper, door, papercutting, cuttingSound));

// A door mat lifted aside, and the key beneath it. The mat keeps its own height and depth under its parent.
class KeyBeneathDoorMat : public Interactable {
public:
    Ref<GameObject> key;

    void OnInteraction() override {
        Show(interactionBtn, false);
        if (objCol) objCol->SetEnabled(false);
        if (mObject) {
            const Vec3 at = mObject->transform->LocalPosition();
            Glide::MoveTo(mObject, {.position = Vec3(3, at.y, at.z), .time = 1, .islocal = true});
        }
        EnableKeyObject();
    }
    void EnableKeyObject() { Show(key, true); }
};
COMPONENT(KeyBeneathDoorMat, Interactable, FIELDS(key), ACTIONS(EnableKeyObject));

// A freezer lid opened, and the pictures inside raised.
class FreezerScript : public Interactable {
public:
    Ref<GameObject> pics, door;

    void OnInteraction() override {
        if (objCol) objCol->SetEnabled(false);
        Show(interactionBtn, false);
        showPics();
    }
    void showPics() {
        TurnLocal(door, {-90, 0, 0});
        if (pics) Glide::MoveTo(pics, {.position = Vec3(0, 1.6f, 0), .time = 1, .islocal = true});
    }
};
COMPONENT(FreezerScript, Interactable, FIELDS(pics, door), ACTIONS(showPics));

// A side table's drawer that may hold the chock.
class sideTable : public Interactable {
public:
    Ref<GameObject> pics, door;
    bool targetChokey = false;
    Ref<AudioSource> chokeySound;

    void OnInteraction() override {
        Show(interactionBtn, false);
        if (targetChokey) showPics();
        if (objCol) objCol->SetEnabled(false);
    }
    void showPics() {
        Show(pics, true);
        TurnLocal(door, {0, 90, 0});
        if (chokeySound) chokeySound->Play();
    }
};
COMPONENT(sideTable, Interactable, FIELDS(pics, door, targetChokey, chokeySound), ACTIONS(showPics));

// Two pictures taken down, the other two left to hang.
class SwapPictures : public Interactable {
public:
    Ref<GameObject> pictureThree, pictureFour;

    void OnInteraction() override {
        Interactable::OnInteraction();
        Show(pictureThree, false);
        Show(pictureFour, false);
    }
};
COMPONENT(SwapPictures, Interactable, FIELDS(pictureThree, pictureFour));

// A stone thrown at its mark.
class Thorw_Stone : public Interactable {
public:
    Ref<GameObject> Rock, RockHighlighter;

    void OnInteraction() override {
        Interactable::OnInteraction();
        Show(interactionBtn, false);
        if (objCol) objCol->SetEnabled(false);
        Show(RockHighlighter, false);
        if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::CARD_COLLECTION);
        if (Rock)
            if (const auto animator = Rock->Get<Animator>()) animator->SetEnabled(true);
    }
};
COMPONENT(Thorw_Stone, Interactable, FIELDS(Rock, RockHighlighter));

// Chalk on the floor. The painted look waits on the paint spray, which no level hands out; in episode 1 level 7 the
// robber's points are armed so that he is angry when he finds it.
class VandalizeFloor : public Interactable {
public:
    Ref<GameObject> vandelize, gorwenReaction;
    bool ShouldUpdateHint = false;

    void OnInteraction() override {
        const bool levelSeven = Constant::CurrLevel == 7 && Constant::currentEpisode == 1;
        if (PreferenceManager::paintSpray) {
            Show(vandelize, true);
            if (Constant::currentEpisode == 1 && !levelSeven) Show(gorwenReaction, true);
        }
        if (ShouldUpdateHint) Show(interactionBtn, false);
        if (!levelSeven) return;
        const auto robber = Find<NeighbourController>();
        if (!robber || !robber->wayPointMovement) return;
        for (const auto& point : robber->wayPointMovement->wayPointsData) {
            if (!point) continue;
            if (const auto box = point->Get<BoxCollider>()) box->SetEnabled(true);
            if (const auto angry = point->Get<AngryAnimation>()) angry->SetEnabled(true);
        }
    }
};
COMPONENT(VandalizeFloor, Interactable, FIELDS(vandelize, gorwenReaction, ShouldUpdateHint));

// Buttons that do nothing when pressed, and a door of the base behaviour alone.
class ControlTerminal : public Interactable {
public:
    void OnInteraction() override {}
};
COMPONENT(ControlTerminal, Interactable);
class FreeCat : public Interactable {
public:
    void OnInteraction() override {}
};
COMPONENT(FreeCat, Interactable);
class LockedDoor : public Interactable {};
COMPONENT(LockedDoor, Interactable);

// A key for the hub's key ring.
class Collectable : public Component {
public:
    int ObjectID = 0;

    virtual void onCollection() {
        if (gameManager) gameManager->AddKeyToInventory(ObjectID);
    }

protected:
    void OnCreate() override {
        if (const auto hub = FindWithTag("Manager")) gameManager = hub->Get<GameManager>();
    }

    Ref<GameManager> gameManager;
};
COMPONENT(Collectable, Component, FIELDS(ObjectID), ACTIONS(onCollection));

// A wall switch: its button is offered in reach, and each flick turns the lights and the switch's paddle.
class LightInteraction : public Collectable {
public:
    List<Ref<GameObject>> lights;
    Ref<GameObject> panel, interactionBtn;
    bool isOn = false;

    void onCollection() override { Show(interactionBtn, false); }
    void lightOnOff() {
        isOn = !isOn;
        for (const auto& light : lights) Show(light, isOn);
        TurnLocal(panel, isOn ? Vec3(-38, 0, 0) : Vec3(30, 0, 0));
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("PlayerCam")) Show(interactionBtn, true);
    }
    void OnTriggerExit(Collider& other) override {
        if (other.HasTag("PlayerCam")) Show(interactionBtn, false);
    }
};
COMPONENT(LightInteraction, Collectable, FIELDS(lights, panel, interactionBtn, isOn), ACTIONS(lightOnOff));
