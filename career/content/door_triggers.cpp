/*
 * When a player or enemy enters the trigger, its side's rotation becomes the parent door's opening
 * value, negated for a second leaf so the pair mirrors; the door itself is not started here.
 */
#include "career/content/door_triggers.hpp"

#include "career/core/doors.hpp"
#include "services/constants/constant.hpp"

void OppositeSideDoorOpen::ToggleCollider(bool enabled) {
    if (const auto collider = Get<Collider>()) collider->SetEnabled(enabled);
}

void OppositeSideDoorOpen::OnTriggerEnter(Collider& other) {
    if (!other.HasTag(Constant::TAG::PLAYER) && !other.HasTag(Constant::TAG::ENEMY)) return;
    const auto door = GetInParent<DoorManual>();
    if (!door) return;
    door->doorOpeningValue = doorOpen;
    if (door->doorPivot2) door->door2OpeningValue = -doorOpen;
}

COMPONENT(OppositeSideDoorOpen, Component, FIELDS(doorOpen));
