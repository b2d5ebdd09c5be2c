/*
 * Moves windows, closets and drawers between an open pose and the pose they had at the start. A
 * player's use arrives in OnInteraction, which handles the collider and sound and then calls
 * OpenCloseDoor or OpenCloseDrawer; these choose their targets by the open flag and flip it last.
 * Robbers swing windows and closets through the trigger callbacks, and a chocked one is not opened
 * for them. Level copies of windows and closets pass their values to the house piece they touch
 * and are then switched off.
 */
#include "career/core/doors.hpp"
#include "career/core/locks.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"

using namespace Vantrel_5;

namespace {

using Sound = SoundManager::SoundEfect;

// The shorter list sets the limit: two leaves with one rotation swing only the first. An empty
// leaf is skipped but keeps its index, so the leaves after it still get their own rotation.
void Swing(const List<Ref<Transform>>& leaves, const List<Vec3>& rotations) {
    for (int i = 0; i < leaves.Count() && i < rotations.Count(); ++i)
        if (leaves[i]) Glide::RotateTo(leaves[i]->object, {.rotation = rotations[i], .time = 1, .islocal = true});
}

// A window or a cabinet has the house's own sound; anything else its clip.
void Play(ItemName name, bool opening, const Ref<AudioClip>& clip) {
    if (!SoundManager::instance) return;
    if (name == ItemName::WINDOWS)
        SoundManager::instance->PlaySound(opening ? Sound::WINDOWOPENSOUND : Sound::WINDOWCLOSESOUND);
    else if (name == ItemName::CABIN)
        SoundManager::instance->PlaySound(opening ? Sound::CABINOPENSOUND : Sound::CABINCLOSESOUND);
    else if (clip)
        SoundManager::instance->PlaySingle(clip, 1);
}

List<Vec3> RestingRotations(const List<Ref<Transform>>& leaves) {
    List<Vec3> rotations;
    // An empty leaf still adds an entry, which keeps the indices in step: for {A, empty, B}, the
    // rotation of B stays at index 2.
    for (const auto& leaf : leaves) rotations.Add(leaf ? leaf->LocalEulerAngles() : kZero);
    return rotations;
}

bool IsRobber(const Collider& other) { return other.object->tag == Constant::TAG::ENEMY; }

}  // namespace

void InteractableDoor::OnStart() {
    EnvironmentInteractable::OnStart();
    // Whatever rotation the leaves have now becomes the shut one, so they must stand shut when
    // this runs.
    doorCloseValue = RestingRotations(door);
}

void InteractableDoor::OnDetected(bool detected) {
    if (!ChockeyLocked) EnvironmentInteractable::OnDetected(detected);
}

void InteractableDoor::OnInteraction() {
    InteractableItem::OnInteraction();
    // The flag still holds the state before the swing, so a shut window runs its open lists. This
    // has to stay ahead of OpenCloseDoor, which flips the flag.
    if (isDoorOpen)
        ManipulationOnClose();
    else
        ManipulationOnOpen();
    // A window that is not iterative loses this collider on its first use, which takes it out of
    // reach of the player's ray.
    if (objectCollider) objectCollider->SetEnabled(isIterative);
    if (Sound) Sound->Play();
    if (!ChockeyLocked) OpenCloseDoor();
}

void InteractableDoor::ManipulationOnOpen() {
    ToggleObjects(*objectsToEnableOnOpen, *timeForEnableObjectsOnOpen, true);
    ToggleObjects(*objectsToDisableOnOpen, *timeForDisableObjectsOnOpen, false);
}

void InteractableDoor::ManipulationOnClose() {
    ToggleObjects(*objectsToEnableOnClose, *timeForEnableObjectsOnClose, true);
    ToggleObjects(*objectsToDisableOnClose, *timeForDisableObjectsOnClose, false);
}

void InteractableDoor::OpenCloseDoor() {
    // For a shut window this plays the opening sound, swings to `doorOpenValue` and then sets the
    // flag. Flipping the flag earlier would pick the wrong sound and the wrong rotation.
    Play(itemName, !isDoorOpen, isDoorOpen ? closeDoorSound : openDoorSound);
    Swing(door, isDoorOpen ? doorCloseValue : doorOpenValue);
    isDoorOpen = !isDoorOpen;
}

void InteractableDoor::OnTriggerEnter(Collider& other) {
    // While a robber climbs through, the window is not offered to the player. Switching its collider off would end
    // the very contact that tells when he is through, so it is held unusable instead.
    if (IsRobber(other) && !isOpen && !ChockeyLocked) {
        // `isOpen` marks a robber passing through, while `isDoorOpen` tells how the leaves stand.
        // While it is set, another robber's entry neither swings the window nor overwrites the
        // saved value with the false written below.
        isOpen = true;
        // Saved so that a window that was already unusable before the robber came stays so after
        // he leaves.
        interactableBeforeRobber_ = isInteractable;
        isInteractable = false;
        if (!SwungForRobbersBeside()) OpenCloseDoor();
    }
    const auto level = other.object->Get<InteractableDoor>();
    // Values pass only from a level copy to a window that is not one, so the copy's own callback
    // stops here.
    if (!level || isLevelObject || !level->isLevelObject || level.Pointer() == this) return;
    _TakeValuesFrom(*level);
    TakeOpenCloseLists(*this, *level);
    level->SetActive(false);
}

void InteractableDoor::OnTriggerExit(Collider& other) {
    // Without a recorded entry, as when the window was chocked on his arrival, leaving changes
    // nothing.
    if (!IsRobber(other) || !isOpen) return;
    isOpen = false;
    isInteractable = interactableBeforeRobber_;
    if (!SwungForRobbersBeside()) OpenCloseDoor();
}

// A window that opens for a robber and shuts behind him leaves the swinging to that; were both to swing it, he would
// find it shut, or leave it open.
bool InteractableDoor::SwungForRobbersBeside() const { return static_cast<bool>(Get<OpenWindowsByTeacher>()); }

void OpenWindowsByTeacher::OnTriggerEnter(Collider& other) {
    if (!IsRobber(other) || isTeacherOpenedDoor) return;
    if (const auto window = Get<InteractableDoor>(); window && window->ChockeyLocked) return;
    // Set even when the window already stands open. It is then not swung on entry, but
    // OnTriggerExit still shuts it behind him.
    isTeacherOpenedDoor = true;
    if (const auto window = Get<InteractableDoor>(); window && !window->isDoorOpen) window->OpenCloseDoor();
}

void OpenWindowsByTeacher::OnTriggerExit(Collider& other) {
    if (!IsRobber(other) || !isTeacherOpenedDoor) return;
    isTeacherOpenedDoor = false;
    if (const auto window = Get<InteractableDoor>()) window->OpenCloseDoor();
}

void ClosetDoorsOpen::OnStart() {
    EnvironmentInteractable::OnStart();
    doorCloseValue = RestingRotations(door);
}

void ClosetDoorsOpen::OnDetected(bool detected) {
    if (!ChockeyLocked) EnvironmentInteractable::OnDetected(detected);
}

void ClosetDoorsOpen::OnInteraction() {
    InteractableItem::OnInteraction();
    // Only shutting has lists here; opening a closet switches no objects. The flag is read before
    // OpenCloseDoor flips it.
    if (isDoorOpen) {
        ToggleObjects(*objectsToEnableOnClose, *timeForEnableObjectsOnClose, true);
        ToggleObjects(*objectsToDisableOnClose, *timeForDisableObjectsOnClose, false);
    }
    if (objectCollider) objectCollider->SetEnabled(isIterative);
    if (Sound) Sound->Play();
    if (!ChockeyLocked) OpenCloseDoor();
}

void ClosetDoorsOpen::OpenCloseDoor() {
    // Every name but CABIN is passed as NONE, so a closet that carries the name WINDOWS plays its
    // own clip and not the window sound.
    const ItemName sounds = itemName == ItemName::CABIN ? ItemName::CABIN : ItemName::NONE;
    Play(sounds, !isDoorOpen, isDoorOpen ? closeDoorSound : openDoorSound);
    Swing(door, isDoorOpen ? doorCloseValue : doorOpenValue);
    isDoorOpen = !isDoorOpen;
}

void ClosetDoorsOpen::OnTriggerEnter(Collider& other) {
    const auto level = other.object->Get<ClosetDoorsOpen>();
    // The names must match too, so that a level copy does not overwrite a neighbouring closet of
    // another kind that it happens to touch.
    if (level && level.Pointer() != this && !isLevelObject && level->isLevelObject && level->itemName == itemName) {
        _TakeValuesFrom(*level);
        level->SetActive(false);
    }
    // A chocked closet stays shut for the robbers too, until its chock is taken off.
    if (IsRobber(other) && !isTeacherOpenedDoor && !ChockeyLocked) {
        isTeacherOpenedDoor = true;
        // OpenCloseDoor flips, so without this test a closet the player had left open would be
        // shut in the robber's face.
        if (!isDoorOpen) OpenCloseDoor();
    }
}

void ClosetDoorsOpen::OnTriggerExit(Collider& other) {
    // Only a fridge door is swung again as a robber leaves; other closets stay as they are.
    if (IsRobber(other) && isFridgeDoor && !ChockeyLocked) OpenCloseDoor();
}

void InteractableDrawer::OnStart() {
    EnvironmentInteractable::OnStart();
    // Emptied first, since entries already in the list would push the recorded positions to the
    // wrong indices.
    drawerCloseValue.clear();
    for (const auto& each : drawer) drawerCloseValue.Add(each ? each->LocalPosition() : kZero);
}

void InteractableDrawer::OnInteraction() {
    InteractableItem::OnInteraction();
    if (objectCollider) objectCollider->SetEnabled(isIterative);
    if (Sound) Sound->Play();
    OpenCloseDrawer();
}

void InteractableDrawer::OpenCloseDrawer() {
    // A shut drawer takes the open positions and an open one the recorded ones. With two drawers
    // and one target only the first slides. The flag must flip last, because the choice of clip
    // below reads it as well.
    const auto& targets = isDrawerOpen ? drawerCloseValue : drawerOpenValue;
    for (int i = 0; i < drawer.Count() && i < targets.Count(); ++i)
        if (drawer[i]) Glide::MoveTo(drawer[i]->object, {.position = targets[i], .time = 1, .islocal = true});
    if (const auto clip = isDrawerOpen ? closeDrawerSound : openDrawerSound; clip && SoundManager::instance)
        SoundManager::instance->PlaySingle(clip, 1);
    isDrawerOpen = !isDrawerOpen;
}

// A `doorCloseValue` set through these fields does not last: OnStart replaces it with the resting
// rotations.
COMPONENT(InteractableDoor, EnvironmentInteractable,
          FIELDS(openDoorSound, closeDoorSound, door, doorOpenValue, doorCloseValue, isDoorOpen, Sound, LockOnWindow,
                 ChockeyLocked, CatPosition, trapPlacingPoint, objectsToEnableOnClose, objectsToDisableOnClose,
                 objectsToEnableOnOpen, objectsToDisableOnOpen, timeForEnableObjectsOnClose,
                 timeForDisableObjectsOnClose, timeForEnableObjectsOnOpen, timeForDisableObjectsOnOpen, isOpen),
          ACTIONS(OpenCloseDoor));
COMPONENT(OpenWindowsByTeacher, Component, FIELDS(isTeacherOpenedDoor));
COMPONENT(ClosetDoorsOpen, EnvironmentInteractable,
          FIELDS(openDoorSound, closeDoorSound, door, doorOpenValue, doorCloseValue, isDoorOpen, Sound, ChockeyLocked,
                 LockOnChockey, CatPosition, objectsToEnableOnClose, objectsToDisableOnClose,
                 timeForEnableObjectsOnClose, timeForDisableObjectsOnClose, isTeacherOpenedDoor, isFridgeDoor),
          ACTIONS(OpenCloseDoor));
// `drawerCloseValue` is likewise refilled by OnStart, so where a drawer stands at the start
// decides where it shuts.
COMPONENT(InteractableDrawer, EnvironmentInteractable,
          FIELDS(openDrawerSound, closeDrawerSound, drawer, drawerOpenValue, drawerCloseValue, isDrawerOpen, Sound),
          ACTIONS(OpenCloseDrawer));
