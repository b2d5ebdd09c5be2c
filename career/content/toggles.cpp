#include "career/core/hands.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"

// Switches that level templates use to stage their props: objects on and off a while after a start or an enable, at
// the entry of the player or a robber, or while a robber gives chase. A wait belongs to the switch that started it and
// ends without effect when the switch's object goes inactive first.

namespace {

using Objects = List<Ref<GameObject>>;

void Show(const Objects& objects, bool shown) {
    for (const auto& shownObject : objects)
        if (shownObject) shownObject->SetActive(shown);
}

// Waits `time` seconds, of game time or of real time, then shows or hides `target`.
Routine ObjectManipulation(Ref<GameObject> target, float time, bool enableStatus, bool realTime = false) {
    co_yield realTime ? RealSeconds(time) : Seconds(time);
    if (target) target->SetActive(enableStatus);
}

// An object's delay is the one at its first place in the list; one without a delay goes at the next frame.
float DelayOf(const Objects& objects, const List<float>& delays, const Ref<GameObject>& target) {
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i] == target) return i < delays.size() ? delays[i] : 0.0f;
    return 0;
}

// Starts a wait of its own for every object of the list, all counting from now.
void ScheduleEach(Component& owner, const Objects& objects, const List<float>& delays, bool shown,
                  bool realTime = false) {
    for (const auto& target : objects)
        owner.Run(ObjectManipulation(target, DelayOf(objects, delays, target), shown, realTime));
}

void SwitchOffCollider(Component& owner) {
    if (const auto collider = owner.Get<Collider>()) collider->SetEnabled(false);
}

bool IsRobber(const Collider& other) { return other.HasTag(Constant::TAG::ENEMY); }
bool IsPlayer(const Collider& other) { return other.HasTag(Constant::TAG::PLAYER); }

}  // namespace

// ---- Timed ----

// Once, when it starts: its objects on, then its others off, each after its own delay.
class EnableObjectAfterDelay : public Component {
public:
    Objects ObjectsToEnable, ObjectsToDisable;
    List<float> timeToEnable, timeToDisable;

private:
    void OnStart() override {
        ScheduleEach(*this, ObjectsToEnable, timeToEnable, true);
        ScheduleEach(*this, ObjectsToDisable, timeToDisable, false);
    }
};
COMPONENT(EnableObjectAfterDelay, Component, FIELDS(ObjectsToEnable, timeToEnable, ObjectsToDisable, timeToDisable));

// Once, when it starts, in real time so that a stopped game does not hold it: animators on, objects off, objects on.
class EnableObjectComponentsAfterDelay : public Component {
public:
    Objects ObjectsAnimatorToEnable, ObjectsToDisable, ObjectsToEnable;
    List<float> timeToAnimatorEnable, timeToDisable, timeToEnable;

    // The animator of `target` on or off after `time` seconds.
    Routine ObjectManipulation(Ref<GameObject> target, float time, bool enableStatus) {
        co_yield RealSeconds(time);
        if (!target) co_return;
        if (const auto animator = target->Get<Animator>()) animator->SetEnabled(enableStatus);
    }
    Routine ObjectManipulation1(Ref<GameObject> target, float time, bool enableStatus) {
        return ::ObjectManipulation(std::move(target), time, enableStatus, true);
    }

private:
    void OnStart() override {
        for (const auto& target : ObjectsAnimatorToEnable)
            Run(ObjectManipulation(target, DelayOf(ObjectsAnimatorToEnable, timeToAnimatorEnable, target), true));
        for (const auto& target : ObjectsToDisable)
            Run(ObjectManipulation1(target, DelayOf(ObjectsToDisable, timeToDisable, target), false));
        for (const auto& target : ObjectsToEnable)
            Run(ObjectManipulation1(target, DelayOf(ObjectsToEnable, timeToEnable, target), true));
    }
};
COMPONENT(EnableObjectComponentsAfterDelay, Component,
          FIELDS(ObjectsAnimatorToEnable, timeToAnimatorEnable, ObjectsToDisable, timeToDisable, ObjectsToEnable,
                 timeToEnable));

// At each enable: all its objects on together after one delay; and, if asked, its own object off after another.
class EnableObjectsAfterDelay : public Component {
public:
    Objects objectsToEnable;
    float delay = 0;
    bool disableCurrentObject = false;
    float disableCurrentObjectDelay = 0;

private:
    void OnEnable() override {
        Run(ShowAll());
        if (disableCurrentObject) Run(::ObjectManipulation(object, disableCurrentObjectDelay, false));
    }
    Routine ShowAll() {
        co_yield Seconds(delay);
        Show(objectsToEnable, true);
    }
};
COMPONENT(EnableObjectsAfterDelay, Component,
          FIELDS(objectsToEnable, delay, disableCurrentObject, disableCurrentObjectDelay));

// One part of a cinematic: shown for its time at each enable, then it hands over to the next part.
class StartNextCinematicPart : public Component {
public:
    float currentPartTime = 0;
    Ref<GameObject> nextPart;

private:
    void OnEnable() override { Run(HandOver()); }
    Routine HandOver() {
        co_yield Seconds(currentPartTime);
        const auto next = nextPart;  // this component's object goes inactive first
        object->SetActive(false);
        if (next) next->SetActive(true);
    }
};
COMPONENT(StartNextCinematicPart, Component, FIELDS(currentPartTime, nextPart));

// Hides its own object a while after each enable.
class DisableMeWithDelay : public Component {
public:
    float delayBeforeDisable = 0;

private:
    void OnEnable() override { Run(::ObjectManipulation(object, delayBeforeDisable, false)); }
};
COMPONENT(DisableMeWithDelay, Component, FIELDS(delayBeforeDisable));

// Shown for a moment: hides itself `visibilityDuration` after an enable, one pending hide at a time.
class ShortVisibilityObjects : public Component {
public:
    float visibilityDuration = 1;

    void Disable() { object->SetActive(false); }

private:
    void OnEnable() override {
        if (!IsInvoking(&ShortVisibilityObjects::Disable)) Invoke(&ShortVisibilityObjects::Disable, visibilityDuration);
    }
};
COMPONENT(ShortVisibilityObjects, Component, FIELDS(visibilityDuration), ACTIONS(Disable));

// Once, a while after it starts: shows the model of the active object of that name, wherever it is in the scene.
class EnableLevelObject : public Component {
public:
    std::string LevelObjectName;
    float WaitToEnableObject = 0;

private:
    void OnStart() override { Run(Later()); }
    Routine Later() {
        co_yield Seconds(WaitToEnableObject);
        if (const auto found = FindObject(LevelObjectName))
            if (const auto renderer = found->Get<Renderer>()) renderer->SetEnabled(true);
    }
};
COMPONENT(EnableLevelObject, Component, FIELDS(LevelObjectName, WaitToEnableObject));

// ---- On entry ----

// Once, at the entry of the player (or of a robber, when so set): its lists on and off, each object after its delay.
class EnableObjectsOnPlayerTrigger : public Component {
public:
    bool triggerForEnemy = false;
    Objects ObjectsToEnable, ObjectsToDisable;
    List<float> timeToEnable, timeToDisable;

private:
    void OnStart() override { tag = triggerForEnemy ? Constant::TAG::ENEMY : Constant::TAG::PLAYER; }
    void OnTriggerEnter(Collider& other) override {
        if (tag.empty() || !other.HasTag(tag)) return;
        ScheduleEach(*this, ObjectsToEnable, timeToEnable, true);
        ScheduleEach(*this, ObjectsToDisable, timeToDisable, false);
        SwitchOffCollider(*this);
    }

    std::string tag;
};
COMPONENT(EnableObjectsOnPlayerTrigger, Component,
          FIELDS(triggerForEnemy, ObjectsToEnable, timeToEnable, ObjectsToDisable, timeToDisable));

// At every entry of the player: the robber cameras out of full screen if asked, its lists switched as above, and the
// models of one item in the player's hands hidden.
class ActionsOnPlayerInteraction : public Component {
public:
    bool ShouldDisableHUD = false;
    Objects objectsToEnable, objectsToDisable;
    List<float> timeForEnableObjects, timeForDisableObjects;
    ItemName itemToOff = ItemName::NONE;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsPlayer(other)) return;
        const auto hub = GameManager::Instance;
        if (ShouldDisableHUD && hub)
            for (const auto& mover : hub->wayPointMovement)
                if (mover) mover->ActionForFullScreenCinematics(true);
        ScheduleEach(*this, objectsToEnable, timeForEnableObjects, true);
        ScheduleEach(*this, objectsToDisable, timeForDisableObjects, false);
        if (itemToOff == ItemName::NONE || !hub || !hub->playerController || !hub->playerController->itemsHolder)
            return;
        for (const auto& item : hub->playerController->itemsHolder->handItems)
            if (item.itemName == itemToOff) {
                Show(item.itemObjects, false);
                return;
            }
    }
};
COMPONENT(ActionsOnPlayerInteraction, Component,
          FIELDS(ShouldDisableHUD, objectsToEnable, timeForEnableObjects, objectsToDisable, timeForDisableObjects,
                 itemToOff));

// At a robber's entry, while its watched collider is on: one object on after a wait, and the collider off unless it
// is to go again.
class EnableObjectOnTrigger : public Component {
public:
    Ref<GameObject> ObjectToEnable;
    float WaitToEnableObject = 0;
    bool IsRepititive = false;
    Ref<Collider> ColliderToDetect;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsRobber(other) || (ColliderToDetect && !ColliderToDetect->IsEnabled())) return;
        if (ObjectToEnable) Run(::ObjectManipulation(ObjectToEnable, WaitToEnableObject, true));
        if (!IsRepititive && ColliderToDetect) ColliderToDetect->SetEnabled(false);
    }
};
COMPONENT(EnableObjectOnTrigger, Component, FIELDS(ObjectToEnable, WaitToEnableObject, IsRepititive, ColliderToDetect));

// While the player is inside: its objects on at every entry, its others off at every exit.
class EnableObjectOnTrgger : public Component {
public:
    Objects ObjectsToEnable, ObjectsToDisable;

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other)) Show(ObjectsToEnable, true);
    }
    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other)) Show(ObjectsToDisable, false);
    }
};
COMPONENT(EnableObjectOnTrgger, Component, FIELDS(ObjectsToEnable, ObjectsToDisable));

// Its objects on at every robber's entry.
class EnableObjectsOnRobberTrigger : public Component {
public:
    Objects ObjectsToEnable;

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsRobber(other)) Show(ObjectsToEnable, true);
    }
};
COMPONENT(EnableObjectsOnRobberTrigger, Component, FIELDS(ObjectsToEnable));

// Counts the robbers' entries, which never uncount; from the second on, any entry shows its objects after a wait.
class EnableObjectsOnBothRobbersTrigger : public Component {
public:
    Objects objectsToEnable;
    float delay = 0;
    int robberCount = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsRobber(other)) ++robberCount;
        if (robberCount >= 2) Run(ShowAll(objectsToEnable, delay));
    }
    static Routine ShowAll(Objects objects, float delay) {
        co_yield Seconds(delay);
        Show(objects, true);
    }
};
COMPONENT(EnableObjectsOnBothRobbersTrigger, Component, FIELDS(objectsToEnable, delay));

// The same with one object.
class EnableObjectOnBothRobbersTrigger : public Component {
public:
    Ref<GameObject> objectToEnable;
    float delay = 0;
    int robberCount = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsRobber(other)) ++robberCount;
        if (robberCount >= 2) Run(ObjectManipulation(objectToEnable, delay, true));
    }
};
COMPONENT(EnableObjectOnBothRobbersTrigger, Component, FIELDS(objectToEnable, delay));

// Once, at a robber's entry: a collider on, objects off and on, and its own collider off.
class ActionOnEnemyTrigger : public Component {
public:
    Ref<Collider> colliderToEnable;
    Objects objectToDisable, objectsToEnable;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!IsRobber(other)) return;
        if (colliderToEnable) colliderToEnable->SetEnabled(true);
        Show(objectToDisable, false);
        Show(objectsToEnable, true);
        SwitchOffCollider(*this);
    }
};
COMPONENT(ActionOnEnemyTrigger, Component, FIELDS(colliderToEnable, objectToDisable, objectsToEnable));

// A warning shown while the player stands in a trap; anything that leaves hides it.
class TrapWarning : public Component {
public:
    Ref<GameObject> WarningCanvas;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player") && WarningCanvas) WarningCanvas->SetActive(true);
    }
    void OnTriggerExit(Collider&) override {
        if (WarningCanvas) WarningCanvas->SetActive(false);
    }
};
COMPONENT(TrapWarning, Component, FIELDS(WarningCanvas));

// A mirror's view, on while the player or a robber stands before it.
class MirrorEffect : public Component {
public:
    Ref<GameObject> camEye;

private:
    void OnEnable() override { Look(false); }
    void OnTriggerEnter(Collider& other) override {
        if (IsPlayer(other) || IsRobber(other)) Look(true);
    }
    void OnTriggerExit(Collider& other) override {
        if (IsPlayer(other) || IsRobber(other)) Look(false);
    }
    void Look(bool shown) {
        if (camEye) camEye->SetActive(shown);
    }
};
COMPONENT(MirrorEffect, Component, FIELDS(camEye));

// ---- Continuous ----

// Its objects on while either robber gives chase, off once both are calm.
class EnableObjectsOnRobberAlert : public Component {
public:
    Objects gameObjects;
    bool isEnabled = false;

private:
    void OnUpdate() override {
        const auto hub = GameManager::Instance;
        if (!hub) return;
        bool alert = false;
        for (std::size_t i = 0; i < 2 && i < hub->neighbourController.size(); ++i)
            if (const auto& robber = hub->neighbourController[i]) alert = alert || robber->isAlert;
        if (alert == isEnabled) return;
        Show(gameObjects, alert);
        isEnabled = alert;
    }
};
COMPONENT(EnableObjectsOnRobberAlert, Component, FIELDS(gameObjects));
