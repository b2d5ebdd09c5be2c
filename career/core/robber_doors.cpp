/*
 * Opens and shuts doors as robbers touch trigger volumes, with every leaf gliding for one second.
 * Hinged, sliding and fridge doors in EnemyDoorInteraction are sent to fixed local poses, so
 * repeating a call gives the same end. The double doors turn by an angle added to where they
 * stand, so a flag has to ensure that an opening turn and a closing turn take it in turns. Each
 * flag changes when the glide starts, not when it ends.
 */
#include "career/core/robber_doors.hpp"

#include "career/core/doors.hpp"
#include "services/constants/constant.hpp"

namespace {

bool IsRobber(const Collider& other) { return other.object->tag == Constant::TAG::ENEMY; }

void Slide(const Ref<Transform>& part, Vec3 position) {
    if (part) Glide::MoveTo(part->object, {.position = position, .time = 1, .islocal = true});
}

void Swing(const Ref<Transform>& part, Vec3 rotation, Callback<> done = {}) {
    if (part)
        Glide::RotateTo(part->object,
                        {.rotation = rotation, .time = 1, .islocal = true, .oncomplete = std::move(done)});
}

// Turns a leaf about the world's up axis by `degrees` from where it stands, in a second.
void TurnBy(const Ref<GameObject>& leaf, float degrees) {
    if (!leaf) return;
    // The target is worked out now from the current angle: a leaf at yaw 30 given -90 ends at -60,
    // and +90 later brings it back to 30. The two cancel out only if the leaf is at rest when each
    // is asked for.
    Glide::RotateTo(leaf, {.rotation = leaf->transform->EulerAngles() + Vec3(0, degrees, 0), .time = 1});
}

}  // namespace

void EnemyDoorInteraction::OnTriggerEnter(Collider& other) {
    if (IsRobber(other)) OpenDoor();
}

void EnemyDoorInteraction::OnTriggerExit(Collider& other) {
    if (IsRobber(other)) CloseDoor();
}

void EnemyDoorInteraction::OpenDoor() {
    if (isFridge) {
        Swing(doorPivot, {0, 0, -90});
        return;
    }
    if (!doorObj || doorObj->isOpen) return;
    if (isSlider) {
        Slide(doorPivot2, {-1.3f, 0, 0});
        Slide(doorPivot, {1.3f, 0, 0});
    } else {
        Swing(doorPivot, {0, 90, 0});
        Swing(doorPivot2, {0, -90, 0});
    }
    // Set while the leaves are still moving, so a second robber arriving in that second starts
    // nothing new.
    doorObj->isOpen = true;
}

void EnemyDoorInteraction::CloseDoor() {
    if (isFridge) {
        Swing(doorPivot, kZero);
        return;
    }
    if (!doorObj || !doorObj->isOpen) return;
    if (isSlider) {
        Slide(doorPivot2, kZero);
        Slide(doorPivot, kZero);
    } else {
        Callback<> done;
        if (doorPivot)
            done = {this, [leaf = doorPivot->object] {
                        // A second passes between the capture and this call, so the leaf is tested
                        // again before use.
                        if (!leaf) return;
                        for (const auto& callback : leaf->GetAll<CallbackDoor>()) callback->enableDoorCollider();
                    }};
        Swing(doorPivot, kZero, std::move(done));
        Swing(doorPivot2, kZero);
    }
    doorObj->isOpen = false;
}

void CallbackDoor::enableDoorCollider() {
    if (const auto collider = Get<Collider>()) collider->SetEnabled(true);
}

void DoorController::OnTriggerEnter(Collider& other) {
    if (!IsRobber(other) || DoorOpenState) return;
    DoorOpen();
    LeafColliders(false);
}

void DoorController::OnTriggerExit(Collider& other) {
    if (!IsRobber(other)) return;
    Invoke(&DoorController::DoorClose, 4);
    LeafColliders(true);
}

void DoorController::DoorOpen() {
    if (DoorOpenState) return;
    TurnBy(LeftDoor, -90);
    TurnBy(RightDoor, 90);
    DoorOpenState = true;
}

void DoorController::DoorClose() {
    // Several robbers leaving can lead to several calls. The later ones stop here; without this
    // test each would turn the leaves another 90 degrees past shut.
    if (!DoorOpenState) return;
    TurnBy(LeftDoor, 90);
    TurnBy(RightDoor, -90);
    DoorOpenState = false;
}

void DoorController::LeafColliders(bool enabled) {
    for (const auto& leaf : {LeftDoor, RightDoor})
        if (leaf)
            if (const auto collider = leaf->Get<Collider>()) collider->SetEnabled(enabled);
}

void OpenDoor::DoorTrigger() { Turn(-90, 90); }

void OpenDoor::DoorTriggerClose() { Turn(90, -90); }

// Turns without looking at `doorValue`, so callers must test it first and set it afterwards.
void OpenDoor::Turn(float left, float right) {
    TurnBy(leftDoor, left);
    TurnBy(RightDoor, right);
}

void OpenDoor::OnTriggerEnter(Collider& other) {
    if (!IsRobber(other)) return;
    if (doorValue != 0) {
        DoorTriggerCloseNeighbour();
        doorValue = 0;
    } else {
        DoorTriggerNeighbour();
        doorValue = 1;
    }
}

void OpenDoorBasement::OnTriggerEnter(Collider& other) {
    if (other.object->tag == "KeyUnlockBasement") doorObject = other.object;
}

void OpenDoorBasement::OpenDoor() {
    // Inside this class the plain name means the method, so `::` is needed to reach the component.
    const auto door = doorObject ? doorObject->Get<::OpenDoor>() : Ref<::OpenDoor>();
    if (!door || door->doorValue != 0) return;
    door->DoorTrigger();
    door->doorValue = 1;
}

COMPONENT(EnemyDoorInteraction, Component, FIELDS(doorObj, doorPivot, doorPivot2, isSlider, isFridge),
          ACTIONS(OpenDoor, CloseDoor));
COMPONENT(CallbackDoor, Component, ACTIONS(enableDoorCollider));
COMPONENT(DoorController, Component, FIELDS(LeftDoor, RightDoor, DoorOpenState), ACTIONS(DoorOpen, DoorClose));
COMPONENT(OpenDoor, Component, FIELDS(leftDoor, RightDoor, doorValue),
          ACTIONS(DoorTrigger, DoorTriggerClose, DoorTriggerNeighbour, DoorTriggerCloseNeighbour));
COMPONENT(OpenDoorBasement, Component, FIELDS(doorObject), ACTIONS(OpenDoor));
