/*
 * Swings house doors for the player, for robbers and for remote calls. The look binds InterActDoor
 * to the interact button through Toggle_PlayerDoorActivity; a press then shakes a locked door or
 * goes through OpenDoor or CloseDoor, which add sound and side triggers to the swing. Robbers
 * arrive through the trigger callbacks instead. OpenDoorManually and CloseDoorManually turn the
 * leaves but leave `isOpen` to their callers. A level template that touches a house door hands
 * over its lists and is switched off.
 */
#include "career/core/doors.hpp"

#include "career/content/door_triggers.hpp"
#include "career/core/locks.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace {

using Sound = SoundManager::SoundEfect;

Ref<HUD> Hud() { return GameManager::Instance ? GameManager::Instance->mhud : HUD::Instance; }

void Play(Sound sound) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(sound);
}

void Swing(const Ref<Transform>& leaf, Vec3 rotation, float time) {
    if (leaf) Glide::RotateTo(leaf->object, {.rotation = rotation, .time = time, .islocal = true});
}

}  // namespace

void DoorManual::OnStart() {
    if (doorPivot) doorPivotCollider = doorPivot->object->Get<Collider>();
    if (doorPivot2) doorsecondPivotCollider = doorPivot2->object->Get<Collider>();
    // Inactive ones are included so that SideTriggers reaches them as well.
    opp = GetAllInChildren<OppositeSideDoorOpen>(Inactive::Include);
}

void DoorManual::InterActDoor() {
    // Tested here as well as on binding, since the door may have become unusable while it was
    // bound to the button.
    if (!isInteractable) return;
    // Returning from this branch keeps the single use of a `once` door: only a press that opens or
    // shuts it spends that.
    if (isLocked) {
        Play(Sound::DOORSHAKESOUND);
        if (const auto hud = Hud()) hud->ShowObjectInstruction("Unlock the door.", 0.2f);
        for (const auto& leaf : {doorPivot, doorPivot2})
            if (leaf) Tween::ShakePosition(leaf, {0, 0, 0.05f}, 0.5f);
        return;
    }
    if (isOpen) {
        CloseDoor(false);
    } else {
        // The open lists run here and not in OpenDoor, so a robber's opening does not set them
        // off. The close lists sit in CloseDoor and run for robbers too.
        Toggles(*objectsToEnableOnOpen, *timeForEnableObjectsOnOpen, true, true);
        Toggles(*objectsToDisableOnOpen, *timeForDisableObjectsOnOpen, false, true);
        OpenDoor(false, false);
        // The door that the lesson asked for stays open: the hand it pointed at, tapped again, would shut it in the
        // player's face.
        if (const auto lessons = Vantrel_5::TutorialsHandler::instance; lessons && lessons->DoorOpenedHandling()) {
            isInteractable = false;
            if (const auto hud = Hud()) hud->Toggle_Interact_Btn(false);
        }
    }
    if (once) isInteractable = false;
}

// The first argument is not read. The side triggers are toggled off for as long as the door is
// open, and CloseDoor toggles them back on.
void DoorManual::OpenDoor(bool, bool TeacherOpening) {
    if (!TeacherOpening && playOpenCloseSound) Play(isMainDoor ? Sound::MAINDOOROPENSOUND : Sound::OPEN_DOOR);
    isOpen = true;
    OpenDoorManually();
    SideTriggers(false);
}

void DoorManual::CloseDoor(bool TeacherOpening) {
    if (!TeacherOpening && playOpenCloseSound) Play(isMainDoor ? Sound::MAINDOORCLOSESOUND : Sound::CLOSE_DOOR);
    isOpen = false;
    CloseDoorManually();
    Toggles(*objectsToEnableOnClose, *timeForEnableObjectsOnClose, true, false);
    Toggles(*objectsToDisableOnClose, *timeForDisableObjectsOnClose, false, false);
    SideTriggers(true);
}

void DoorManual::OpenDoorManually() {
    Swing(doorPivot, doorOpeningValue, doorOpenTime);
    // With `doorOpenTime` 2 and `alternateDoorTiming` set, the first leaf takes 2 s and this one 6
    // s. Closing gives both leaves `doorCloseTime`.
    Swing(doorPivot2, door2OpeningValue, alternateDoorTiming ? 6.0f : doorOpenTime);
}

void DoorManual::CloseDoorManually() {
    Swing(doorPivot, doorClosingValue, doorCloseTime);
    // Restores a leaf collider that was switched off while the door stood open.
    if (doorPivotCollider) doorPivotCollider->SetEnabled(true);
    Swing(doorPivot2, door2ClosingValue, doorCloseTime);
    if (doorsecondPivotCollider) doorsecondPivotCollider->SetEnabled(true);
}

void DoorManual::CloseDoorInstantly() {
    // A glide still under way would go on turning the leaf after it has been snapped shut, so it
    // is stopped first.
    for (const auto& leaf : {doorPivot, doorPivot2})
        if (leaf) Glide::Stop(leaf->object);
    if (doorPivot) doorPivot->SetLocalEulerAngles(doorClosingValue);
    if (doorPivot2) doorPivot2->SetLocalEulerAngles(door2ClosingValue);
    if (doorPivotCollider) doorPivotCollider->SetEnabled(true);
    if (doorsecondPivotCollider) doorsecondPivotCollider->SetEnabled(true);
    isOpen = false;
}

// Flips the state instead of setting it. DoorManualScript calls this on enter and on exit, so a
// shut door opens for a robber and shuts behind him.
void DoorManual::CheckForTeacher(std::string_view Tag) {
    if (Tag != Constant::TAG::ENEMY) return;
    isOpen = !isOpen;
    if (isOpen)
        OpenDoorManually();
    else
        CloseDoorManually();
}

// Passes over `isLocked` and `isInteractable`, and makes no sound and runs no lists.
void DoorManual::InterActDoorRemoteCall() {
    isOpen = !isOpen;
    if (isOpen)
        OpenDoorManually();
    else
        CloseDoorManually();
}

void DoorManual::Toggle_PlayerDoorActivity(bool active) {
    // Only switching on is refused; a door that has become unusable can still be released from the
    // button.
    if (active && !isInteractable) return;
    const auto hud = Hud();
    if (hud) hud->Toggle_Interact_Btn(active);
    const auto button = hud ? hud->interactButton : Ref<Button>();
    if (active) {
        // The look repeats this call while the door stays in view. Without the flag, handlers
        // could pile up and one press would open and shut the door in turn.
        if (!isDetected && button) button->clicked.Add(this, &DoorManual::InterActDoor);
        isDetected = true;
    } else {
        isDetected = false;
        if (button) button->clicked.Remove(this, &DoorManual::InterActDoor);
    }
}

void DoorManual::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.object->tag;
    CheckForTeacher(tag);
    if (tag == Constant::TAG::ENEMY) {
        // Comes after the flip and settles it: for a door that was already open, `isOpen` goes
        // from true to false in CheckForTeacher and back to true here.
        if (!isTotallyClosed) OpenDoor(false, true);
        return;
    }
    const auto level = other.object->Get<DoorManual>();
    // Lists pass one way, from template to house door. The template's own callback ends here
    // because it is itself a level trigger.
    if (!level || !level->IsLevelTrigger || IsLevelTrigger || level.Pointer() == this) return;
    TakeOpenCloseLists(*this, *level);
    level->object->SetActive(false);
}

void DoorManual::OnTriggerExit(Collider& other) {
    if (other.object->tag == Constant::TAG::ENEMY) CloseDoor(true);
}

// With `byFirstPlace` an object listed twice takes the delay of its first place each time, as the open lists do.
void DoorManual::Toggles(const List<Ref<GameObject>>& objects, const List<float>& delays, bool enable,
                         bool byFirstPlace) {
    // Copied so that the loop walks a fixed list even if the door's own list changes while the
    // routines are being started.
    const List<Ref<GameObject>> listed = objects;
    for (int i = 0; i < listed.Count(); ++i) {
        // Take objects {A, B, A} with delays {1, 2, 5}. By first place the third entry looks up
        // place 0 and waits 1 s; otherwise it uses place 2 and waits 5 s. A place without a delay
        // waits 0 s.
        const int place = byFirstPlace ? listed.IndexOf(listed[i]) : i;
        Run(ObjectManipulationOnDoor(listed[i], delays.HasIndex(place) ? delays[place] : 0, enable));
    }
}

Routine DoorManual::ObjectManipulationOnDoor(Ref<GameObject> obj, float time, bool enableStatus) {
    co_yield Seconds(time);
    // Tested after the wait, since the object may be gone by then.
    if (obj) obj->SetActive(enableStatus);
}

void DoorManual::SideTriggers(bool enabled) {
    for (const auto& side : opp)
        if (side) side->ToggleCollider(enabled);
}

COMPONENT(DoorManual, Component,
          FIELDS(isInteractable, once, isTotallyClosed, alternateDoorTiming, doorOpenTime, doorCloseTime, isOpen,
                 isLocked, isClosedDoor, playOpenCloseSound, isMainDoor, trapPlacingPoint, doorPivot, doorPivot2,
                 doorOpeningValue, door2OpeningValue, doorClosingValue, door2ClosingValue, LockOnDoor, LockPosition,
                 IsLevelTrigger, objectsToEnableOnOpen, objectsToDisableOnOpen, timeForEnableObjectsOnOpen,
                 timeForDisableObjectsOnOpen, objectsToEnableOnClose, objectsToDisableOnClose,
                 timeForEnableObjectsOnClose, timeForDisableObjectsOnClose),
          ACTIONS(InterActDoor, CloseDoorInstantly, OpenDoorManually, CloseDoorManually, InterActDoorRemoteCall));
COMPONENT(DoorManualScript, DoorManual);
