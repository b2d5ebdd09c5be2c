/*
 * Opens locks when an item is applied to them, and boards up or traps windows. Padlocks and the
 * chock get a body so that they drop, have their swinging part turned and are switched off by a
 * coroutine a second later; those on doors and closets also clear the flag that held the door.
 * WindowLockManager works the other way: it turns a window's collider off, sets boards there and
 * gives them the window's PlankManager, through which WindowLocked turns that collider on again.
 */
#include "career/core/locks.hpp"

#include "career/core/doors.hpp"
#include "career/level/guides.hpp"
#include "services/sound/career_sound_manager.hpp"

using namespace Vantrel_5;

namespace {

// The first child of the lock's child `index`: the part that swings open.
void OpenShackle(const Transform& lock, int index, Vec3 angle) {
    // A lock with too few children is passed over: with one child, index 0 still swings its part
    // and index 1 returns here.
    if (index >= lock.ChildCount()) return;
    const auto part = lock.Child(index);
    if (part->ChildCount() > 0) part->Child(0)->SetLocalEulerAngles(angle);
}

void Fall(GameObject& lock) {
    if (!lock.Get<Rigidbody>()) lock.Add<Rigidbody>();
}

}  // namespace

void DoorLocked::ApplyItem(ItemCollection&, PlacementPoint*, bool) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::LOCKOPENSOUND);
    Fall(*object);
    OpenShackle(*transform, 0, LockOpenAngle);
    OpenShackle(*transform, 1, LockOpenAngle);
    // The door is looked up through the parents, so this has to come before the lock is detached
    // below.
    if (const auto door = GetInParent<DoorManual>()) door->isLocked = false;
    transform->SetParent(nullptr);
    Run(DisableLock());
}

Routine DoorLocked::DisableLock() {
    const auto tutorials = TutorialsHandler::instance;
    if (tutorials && tutorials->CurrentTutorialIs(TutorialType::USE_ITEM_TUTORIIAL))
        tutorials->CompleteCurrentTutorials();
    co_yield Seconds(1);
    object->SetActive(false);
}

// Turns one shackle, under child 0, where the door's padlock turns two, and clears no flag on a
// parent.
void CageLock::ApplyItem(ItemCollection&, PlacementPoint*, bool) {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::LOCKOPENSOUND);
    Fall(*object);
    OpenShackle(*transform, 0, LockOpenAngle);
    transform->SetParent(nullptr);
    Run(DisableLock());
}

Routine CageLock::DisableLock() {
    const auto tutorials = TutorialsHandler::instance;
    if (tutorials && tutorials->CurrentTutorialIs(TutorialType::USE_ITEM_TUTORIIAL))
        tutorials->CompleteCurrentTutorials();
    co_yield Seconds(1);
    object->SetActive(false);
}

void ChockeyLocked::ApplyItem(ItemCollection&, PlacementPoint*, bool UseOnInteraction) {
    if (UseOnInteraction) OnInteraction();
    Fall(*object);
    OpenShackle(*transform, 0, LockOpenAngle);
    if (const auto closet = GetInParent<ClosetDoorsOpen>()) closet->ChockeyLocked = false;
    Run(DisableLock());
}

Routine ChockeyLocked::DisableLock() {
    co_yield Seconds(1);
    // Without its body the chock does not fall by itself if it is switched on again; the next
    // ApplyItem adds a new one.
    if (const auto body = Get<Rigidbody>()) Destroy(body);
    object->SetActive(false);
}

void WindowLocked::ApplyItem(ItemCollection&, PlacementPoint*, bool) {
    if (const auto box = Get<BoxCollider>()) box->SetEnabled(false);
    // Each board runs on timers that start now: its halves get their bodies at 0.5 s, its nails
    // slide until 1.5 s and then vanish, and the board goes at 2.5 s.
    for (const auto& board : WindowPlanks) {
        if (!board || board->ChildCount() < 2) continue;
        // The next board overwrites these two fields, which is why the coroutine below receives
        // its halves as arguments.
        frontPlank = board->Child(0);
        backPlank = board->Child(1);
        // The nails come out of the wood along their own axis; they stay where they are across it.
        for (const auto& half : {frontPlank, backPlank})
            for (int k = 0; k < 2 && k < half->ChildCount(); ++k) {
                const auto nail = half->Child(k);
                Tween::LocalPosition(nail, WithZ(nail->LocalPosition(), 0), 1.5f);
                loose_.Add(nail);
            }
        Run(EnablePlankGravity(frontPlank, backPlank));
        // Scheduled once per board, but the first call to come hides the nails of all the boards
        // and empties the list, so the later ones find nothing.
        Invoke(&WindowLocked::DisableNails, 1.5f);
        if (plankManager)
            if (const auto box = plankManager->Get<BoxCollider>()) box->SetEnabled(true);
        Run(DisablePlank(board));
    }
}

Routine WindowLocked::EnablePlankGravity(Ref<Transform> frontP, Ref<Transform> backP) {
    co_yield Seconds(0.5f);
    for (const auto& half : {frontP, backP})
        if (half) Fall(*half->object);
}

void WindowLocked::DisableNails() {
    for (const auto& nail : loose_)
        if (nail) nail->object->SetActive(false);
    loose_.clear();
}

Routine WindowLocked::DisablePlank(Ref<Transform> windowPlank) {
    co_yield Seconds(2.5f);
    if (windowPlank) windowPlank->object->SetActive(false);
}

void PlankManager::CheckPlankCount() {
    // The old count is tested: starting from 3, the calls see 3, 2 and 1, and the third turns the
    // collider on. Later calls see 0 or less and change nothing but the count.
    if (ActivePlankCount-- == 1)
        if (const auto box = Get<BoxCollider>()) box->SetEnabled(true);
}

void WindowLockManager::LockWindows(const List<WindowLockInfo>& windowsToLock) {
    for (const WindowLockInfo& info : windowsToLock) {
        if (!allWindows.HasIndex(info.windowIndex) || !allWindows[info.windowIndex] || !LockObjectToInstantiate)
            continue;
        const auto window = allWindows[info.windowIndex];
        if (const auto box = window->Get<BoxCollider>()) box->SetEnabled(false);
        tempPlankManager = window->Get<PlankManager>();
        const auto parent = tempPlankManager ? tempPlankManager->LockParent : Ref<Transform>();
        const auto boards = parent ? Instantiate(LockObjectToInstantiate, parent->Position(), parent->Rotation())
                                   : Instantiate(LockObjectToInstantiate, window->transform->Position());
        // The boards are given a pose, not a parent, so the parent's world scale has to be copied
        // as well.
        if (parent) boards->transform->SetLocalScale(parent->WorldScale());
        if (parent && parent->object->name == "3" && boards->transform->ChildCount() > 2)
            boards->transform->Child(2)->object->SetActive(true);
        for (const auto& lock : boards->GetAllInChildren<WindowLocked>(Inactive::Include))
            lock->plankManager = tempPlankManager;
    }
}

void WindowLockManager::PlaceTrapsNearWindows(const List<WindowLockInfo>& windowsForTrap) {
    for (const WindowLockInfo& info : windowsForTrap) {
        // An entry counts only with its trap flag set; a window without a placing point is passed
        // over inside LayArmed.
        if (!info.isPlaceTrap || !allWindows.HasIndex(info.windowIndex) || !allWindows[info.windowIndex]) continue;
        TrapPlacement::LayArmed(trapToPlace, allWindows[info.windowIndex]->trapPlacingPoint);
    }
}

COMPONENT(DoorLocked, ItemPlacer, FIELDS(LockOpenAngle));
COMPONENT(CageLock, ItemPlacer, FIELDS(LockOpenAngle));
COMPONENT(ChockeyLocked, ItemPlacer, FIELDS(LockOpenAngle));
COMPONENT(WindowLocked, ItemPlacer, FIELDS(plankManager, WindowPlanks), ACTIONS(DisableNails));
COMPONENT(PlankManager, Component, FIELDS(Planks, LockParent, ActivePlankCount, isInteractAlready),
          ACTIONS(CheckPlankCount));
COMPONENT(WindowLockManager, Component, FIELDS(allWindows, trapToPlace, LockObjectToInstantiate));
