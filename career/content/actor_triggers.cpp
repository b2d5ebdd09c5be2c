#include "career/core/doors.hpp"
#include "career/core/hands.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"

// Switches that level templates use on the actors: they alert, freeze or hide the robbers, hide the player's body,
// swing doors for the robbers, pull the player, raise its jump and drop things where it stands.

namespace {

Ref<GameManager> Hub() { return GameManager::Instance; }

template <class T>
Ref<T> At(const List<Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index] : Ref<T>();
}

void SetSightVolume(const Ref<AlertComponent>& alert, bool on) {
    if (alert && alert->lineOfSight)
        if (const auto volume = alert->lineOfSight->Get<Collider>()) volume->SetEnabled(on);
}

void HideChild(const Ref<GameObject>& parent, std::string_view name) {
    if (!parent) return;
    if (const auto child = parent->transform->FindChild(name)) child->object->SetActive(false);
}

Ref<JoyStickNew::Controller3DExample> Walker() {
    const auto hub = Hub();
    if (!hub || !hub->playerController) return nullptr;
    return hub->playerController->controller3DExample;
}

bool IsRobber(const Collider& other) { return other.HasTag(Constant::TAG::ENEMY); }
bool IsPlayer(const Collider& other) { return other.HasTag(Constant::TAG::PLAYER); }

}  // namespace

// The player walked in: both robbers look and give chase, and the instruction line moves on.
class AlertEnemyOnTrigger : public Component {
public:
    int hintToUpdate = 0;  // negative for none

private:
    void OnTriggerEnter(Collider& other) override {
        const auto hub = Hub();
        if (!IsPlayer(other) || !hub) return;
        for (std::size_t i = 0; i < 2; ++i) {
            const auto alert = At(hub->alertComponent, i);
            if (i == 0 || !Constant::HideDunsk()) SetSightVolume(alert, true);
            if (alert) alert->StartLookingForTarget();
            if (const auto robber = At(hub->neighbourController, i)) robber->EnableLineOfSight();
            if (alert) alert->Alert(alert->target);
        }
        if (hintToUpdate >= 0 && hub->mhud && hub->mhud->instructionManager)
            hub->mhud->instructionManager->ShowNextInstruction(hintToUpdate);
    }
};
COMPONENT(AlertEnemyOnTrigger, Component, FIELDS(hintToUpdate));

// At each enable, both robbers vanish and stop looking.
class HideRobbers : public Component {
    void OnEnable() override {
        const auto hub = Hub();
        if (!hub) return;
        for (std::size_t i = 0; i < 2; ++i) {
            const auto robber = At(hub->neighbor, i);
            HideChild(robber, i == 0 ? "ParvoBody" : "DunskBody");
            HideChild(robber, "Shadow");
            const auto alert = At(hub->alertComponent, i);
            SetSightVolume(alert, false);
            if (alert) alert->StopLookingForTarget();
            if (const auto controller = At(hub->neighbourController, i)) controller->DisableLineOfSight();
        }
    }
};
COMPONENT(HideRobbers, Component);

// At each enable, the player's body goes.
class HidePlayer : public Component {
    void OnEnable() override {
        if (const auto hub = Hub()) HideChild(hub->player, "Caracter");
    }
};
COMPONENT(HidePlayer, Component);

// The robbers stand still while this is enabled.
class stoprobbers : public Component {
public:
    bool EnableRobbersOnDisableObject = false;  // for authors; nothing reads it

protected:
    void OnEnable() override {
        if (const auto hub = Hub()) hub->DisableRobbers();
    }
    void OnDisable() override {
        if (const auto hub = Hub()) hub->EnableRobbers();
    }
};
COMPONENT(stoprobbers, Component, FIELDS(EnableRobbersOnDisableObject));

class NeighborsStopper : public stoprobbers {
public:
    bool enableAgentsOnDisable = true;  // for authors; nothing reads it
};
COMPONENT(NeighborsStopper, stoprobbers, FIELDS(enableAgentsOnDisable));

// As `stoprobbers`, and if asked the back key does not pause meanwhile.
class stopdunsk : public stoprobbers {
public:
    bool alterCanPause = false;

private:
    void OnEnable() override {
        if (alterCanPause) Constant::canPause = false;
        stoprobbers::OnEnable();
    }
    void OnDisable() override {
        if (alterCanPause) Constant::canPause = true;
        stoprobbers::OnDisable();
    }
};
COMPONENT(stopdunsk, stoprobbers, FIELDS(alterCanPause));

// Bound to a template event: listens to the first robber's arrivals at its tasks, which the mover then handles.
class DisableDetection : public Component {
public:
    void BindEvent() {
        const auto robber = FindWithTag(Constant::TAG::ENEMY);
        mover = robber ? robber->Get<WayPointMovement>() : nullptr;
        if (mover) mover->OnWayPointReached.Add(this, &DisableDetection::DisableNeighborDetection);
    }
    void DisableNeighborDetection() {}

private:
    void OnDisable() override {
        if (mover) mover->OnWayPointReached.Remove(this, &DisableDetection::DisableNeighborDetection);
    }

    Ref<WayPointMovement> mover;
};
COMPONENT(DisableDetection, Component, ACTIONS(BindEvent, DisableNeighborDetection));

// At each enable, shuts its door at once, or opens it when it is not to close.
class DoorCloser : public Component {
public:
    Ref<DoorManual> doorToAlter;
    bool shouldClose = true;

private:
    void OnEnable() override {
        if (!doorToAlter) return;
        if (shouldClose && doorToAlter->IsOpenDoor()) doorToAlter->CloseDoorInstantly();
        if (!shouldClose && !doorToAlter->IsOpenDoor()) doorToAlter->OpenDoor(false, false);
    }
};
COMPONENT(DoorCloser, Component, FIELDS(doorToAlter, shouldClose));

// Its own object swings as a door for the robbers: open a moment after one walks in, in its levels, and shut a
// moment after one walks out, in any level. Each entry and exit starts a swing of its own.
class InteractAsDoorOnNeighbour : public Component {
public:
    List<int> levelsForActivation;
    Vec3 openValue, closeValue;
    float openTime = 1, closeTime = 1;

private:
    void OnTriggerEnter(Collider& other) override {
        if (IsRobber(other) && std::ranges::find(levelsForActivation, Constant::CurrLevel) != levelsForActivation.end())
            Run(Swing(0.8f, openValue, openTime));
    }
    void OnTriggerExit(Collider& other) override {
        if (IsRobber(other)) Run(Swing(1, closeValue, closeTime));
    }
    Routine Swing(float wait, Vec3 rotation, float time) {
        co_yield Seconds(wait);
        Glide::RotateTo(object, {.rotation = rotation, .time = time, .islocal = true});
    }
};
COMPONENT(InteractAsDoorOnNeighbour, Component,
          FIELDS(levelsForActivation, openValue, closeValue, openTime, closeTime));

// The player jumps twice as high while standing on it.
class Trampoline : public Component {
    void OnTriggerEnter(Collider& other) override { Spring(other, 30); }
    void OnTriggerExit(Collider& other) override { Spring(other, 15); }
    static void Spring(const Collider& other, float force) {
        if (CentralVariables::GAME_TYPE != CentralVariables::gType::single || !IsPlayer(other)) return;
        if (const auto walker = Walker()) walker->jumpForce = force;
    }
};
COMPONENT(Trampoline, Component);

ENUM(ActionsToPlayer, SLIP);

// At each enable, the player slides towards the target for a second, the faster the farther it is.
class AddActionsToPlayer : public Component {
public:
    ActionsToPlayer actionToPlayer = ActionsToPlayer::SLIP;
    Ref<Transform> targetTransform;
    float speed = 1;

private:
    void OnEnable() override {
        done = false;
        Run(Done());
    }
    Routine Done() {
        co_yield Seconds(1);
        done = true;
    }
    void OnUpdate() override {
        const auto walker = Walker();
        if (done || !walker || !targetTransform || actionToPlayer != ActionsToPlayer::SLIP) return;
        const auto body = walker->GetCharacterController();
        if (!body) return;
        body->Move((targetTransform->Position() - body->transform->Position()) * Time::Delta() * speed);
    }

    bool done = true;
};
COMPONENT(AddActionsToPlayer, Component, FIELDS(actionToPlayer, targetTransform, speed));

// While the player holds the item, copies of an object keep dropping where it stands; once the item is gone from its
// hands, this hides itself.
class InstantiateObjectAtPlayerPosition : public Component {
public:
    ItemName itemName = ItemName::NONE;
    Ref<GameObject> ObjectToInstantiate;
    bool isContinuous = false;
    float delay = 1;

    void InstantiateObject() {
        isContinuous = true;
        Drop();
    }
    void CheckInHandObject() {
        const auto holder = Holder();
        if (!holder || handItem >= holder->handItems.size()) return;
        const auto& objects = holder->handItems[handItem].itemObjects;
        if (objects.empty() || !objects.front() || !objects.front()->IsActive()) object->SetActive(false);
    }

private:
    void OnEnable() override {
        CancelInvoke(&InstantiateObjectAtPlayerPosition::InstantiateObject);
        CancelInvoke(&InstantiateObjectAtPlayerPosition::CheckInHandObject);
        Drop();
        handItem = 0;
        if (const auto holder = Holder())
            for (std::size_t i = 0; i < holder->handItems.size(); ++i)
                if (holder->handItems[i].itemName == itemName) handItem = i;
    }
    void OnUpdate() override {
        Invoke(&InstantiateObjectAtPlayerPosition::CheckInHandObject, 3);
        if (!isContinuous) return;
        isContinuous = false;
        Invoke(&InstantiateObjectAtPlayerPosition::InstantiateObject, delay);
    }
    void Drop() {
        const auto player = FindWithTag(Constant::TAG::PLAYER);
        if (!player || !ObjectToInstantiate) return;
        const auto copy = Instantiate(ObjectToInstantiate, player->transform->Position(), player->transform->Rotation(),
                                      player->transform);
        copy->transform->SetParent(nullptr);
    }
    static Ref<Vantrel_5::ItemsHolder> Holder() {
        const auto hub = Hub();
        return hub && hub->playerController ? hub->playerController->itemsHolder : nullptr;
    }

    std::size_t handItem = 0;
};
COMPONENT(InstantiateObjectAtPlayerPosition, Component, FIELDS(itemName, ObjectToInstantiate, isContinuous, delay),
          ACTIONS(InstantiateObject, CheckInHandObject));
