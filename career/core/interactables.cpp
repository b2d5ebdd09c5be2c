/*
 * Runs objects that respond when the player comes near, mostly through one shared button.
 * Interactable sets the pattern: the camera entering the trigger binds the button, a press runs
 * OnInteraction, and leaving or pressing unbinds it. Subclasses either extend that press by
 * calling the base first or replace it altogether, so check which before changing the base. Later
 * effects run as routines or Invoke calls, which look their objects up again or test them when
 * they fire. The small components towards the end need no button and act on start, on enable or on
 * touch.
 */
#include "career/core/interactables.hpp"

#include "career/content/angry_animation.hpp"
#include "career/core/doors.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/stored.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace {

bool IsPlayerCam(const Collider& other) { return other.object->tag == Constant::TAG::PLAYER_CAM; }

// An object without a delay of its own switches without waiting: three objects with the delays {2}
// wait 2, 0 and 0 seconds.
float DelayOf(const List<float>& delays, int index) { return delays.HasIndex(index) ? delays[index] : 0; }

// The rotation is the local angle to end at, not an amount to add, so repeating a call leaves the
// object where it is.
void TurnLocal(const Ref<GameObject>& object, Vec3 rotation) {
    if (object) Glide::RotateTo(object, {.rotation = rotation, .time = 1, .islocal = true});
}

}  // namespace

void Interactable::OnStart() {
    if (const auto manager = FindWithTag(Constant::TAG::MANAGER)) gameManager = manager->Get<GameManager>();
    // A button assigned in the level takes precedence over the HUD's.
    if (!interactionBtn && HUD::Instance) interactionBtn = HUD::Instance->interactionBtn;
}

void Interactable::BindButton(bool bound) {
    if (!interactionBtn) return;
    interactionBtn->SetActive(bound);
    const auto button = interactionBtn->Get<Button>();
    // bound_ keeps Add and Remove in pairs: entering twice still leaves one handler, so a press
    // runs once. The button's visibility is set before this test, so it is refreshed even when the
    // binding stays the same.
    if (!button || bound == bound_) return;
    if (bound)
        button->clicked.Add(this, &Interactable::OnInteraction);
    else
        button->clicked.Remove(this, &Interactable::OnInteraction);
    bound_ = bound;
}

void Interactable::OnTriggerEnter(Collider& other) {
    // The camera's tag counts here, not the player's body.
    if (IsPlayerCam(other)) BindButton(true);
}

void Interactable::OnTriggerExit(Collider& other) {
    if (IsPlayerCam(other)) BindButton(false);
}

void Interactable::OnInteraction() {
    if (objCol) objCol->SetEnabled(false);
    if (ShouldUpdateHintHere && GameManager::Instance && GameManager::Instance->hintManager)
        GameManager::Instance->hintManager->UpdateHint();
    // The press unbinds at once instead of waiting for the camera to leave, so a second press
    // can't run all this again.
    BindButton(false);
    // Each object gets its own routine, and all delays count from the press: {1, 3} means 1 and 3
    // seconds after it, not 1 and 4.
    for (int i = 0; i < objectsToEnable.Count(); ++i)
        Run(ObjectManipulation(objectsToEnable[i], DelayOf(objectsEnableTime, i), true));
    for (int i = 0; i < objectsToDisable.Count(); ++i)
        Run(ObjectManipulation(objectsToDisable[i], DelayOf(objectsDisableTime, i), false));
    // Scheduled on the game manager because the lists above may switch this very object off before
    // the time is up.
    if (showLevelComplete && GameManager::Instance)
        GameManager::Instance->Invoke(&GameManager::ShowLevelWin, waitForLevelComplete);
}

Routine Interactable::ObjectManipulation(Ref<GameObject> obj, float time, bool enableStatus) {
    co_yield Seconds(time);
    // Tested after the wait, since the object may have gone in the meantime.
    if (obj) obj->SetActive(enableStatus);
}

void ToolCollection::OnInteraction() {
    Interactable::OnInteraction();
    if (mObject) Run(CollectObject(mObject));
}

// The item rises half a unit in the first half second, then moves half the remaining way to the
// camera: from 2 units off it stops 1 unit away. It is hidden 1.5 seconds after the press. The
// reference is tested again after each wait.
Routine ToolCollection::CollectObject(Ref<GameObject> obj) {
    Glide::MoveTo(obj, {.y = obj->transform->Position().y + 0.5f, .time = 0.5f});
    co_yield Seconds(0.5f);
    if (!obj) co_return;
    const auto camera = GameManager::Instance ? GameManager::Instance->playerCam : Ref<GameObject>();
    const Vec3 from = obj->transform->Position();
    const Vec3 eye = camera ? camera->transform->Position() : from;
    const float distance = Distance(from, eye);
    // Avoids dividing by zero when the item is already at the eye. Without a camera the eye is
    // taken to be the item's own position, so the item simply stays put until it is hidden.
    const Vec3 direction = distance > 0 ? (eye - from) / distance : kZero;
    Glide::MoveTo(obj, {.position = from + direction * (distance / 2), .time = 0.5f});
    // The move takes half of this second; the item hangs in front of the player for the rest.
    co_yield Seconds(1);
    if (!obj) co_return;
    obj->SetActive(false);
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::CARD_COLLECTION);
}

void NecklaceCollection::OnEnable() {
    // Looked up at each enabling; if no object has the tag, the mObject already assigned stays.
    if (const auto necklace = FindWithTag("Necklace")) mObject = necklace;
}

void ToolPlacer::OnInteraction() {
    Interactable::OnInteraction();
    // The base press has hidden only the button itself; this hides the object two levels above it,
    // with everything inside.
    if (dependencyID >= 0 && interactionBtn)
        if (const auto panel = interactionBtn->transform->Parent())
            if (const auto above = panel->Parent()) above->object->SetActive(false);
    PlaceTool();
}

void ToolPlacer::PlaceTool() {
    const auto camera = GameManager::Instance ? GameManager::Instance->playerCam : Ref<GameObject>();
    // The camera's parent is turned, not the camera itself, and only in the first level of the
    // first episode.
    if (Constant::CurrLevel == 1 && Constant::currentEpisode == 1 && camera && mObject) {
        Constant::LogDesignEvent("PlacerTutorial:End");
        if (const auto pivot = camera->transform->Parent()) {
            const Quat look = LookRotation(mObject->transform->Position() - pivot->Position());
            Glide::RotateTo(pivot->object, {.rotation = ToEuler(look) + Vec3(0, 180, 0), .time = 1});
        }
    }
    // Outside the tutorial condition, so the tool appears in every level.
    if (mObject) mObject->SetActive(true);
}

namespace {
constexpr Stored<int> kCollectTutorial{"CollectTutorial", 0};

Ref<PlayerController> Player() {
    return GameManager::Instance ? GameManager::Instance->playerController : Ref<PlayerController>();
}

// Turns the camera's pivot, over a second, to look at a point, and further round by `yaw`.
void TurnPivotTo(Vec3 point, float yaw) {
    const auto camera = GameManager::Instance ? GameManager::Instance->playerCam : Ref<GameObject>();
    const auto pivot = camera ? camera->transform->Parent() : Ref<Transform>();
    if (!pivot) return;
    Glide::RotateTo(pivot->object,
                    {.rotation = ToEuler(LookRotation(point - pivot->Position())) + Vec3(0, yaw, 0), .time = 1});
}
}  // namespace

void ToolCollectionTutorial::OnStart() {
    // Must come before the base OnStart, which fills an empty interactionBtn with the HUD's
    // general button; in the other order this choice would never be made.
    if (!interactionBtn && HUD::Instance && HUD::Instance->interactButton)
        interactionBtn = HUD::Instance->interactButton->object;
    ToolCollection::OnStart();
}

void ToolCollectionTutorial::OnTriggerEnter(Collider& other) {
    Interactable::OnTriggerEnter(other);
    // The base call above has already bound the button, so once the stored value is not 0 the item
    // can still be collected, just without the lesson.
    if (!IsPlayerCam(other) || kCollectTutorial.Get() != 0) return;
    Constant::LogDesignEvent("CollectionTutorial:Start");
    if (sphere) sphere->radius = 9;
    // The camera turns to the first child of mObject, not to mObject itself; without a child there
    // is no turn.
    if (mObject && mObject->transform->ChildCount() > 0) TurnPivotTo(mObject->transform->Child(0)->Position(), 0);
    // ActionForRotateTutorial gives back only the rotation; movement returns in
    // ActionAfterRotateTutorial::PerformAction.
    if (const auto player = Player()) player->StopPlayerMovement();
}

void ToolCollectionTutorial::OnInteraction() {
    Constant::LogDesignEvent("CollectionTutorial:End");
    ToolCollection::OnInteraction();
    // Matches CollectObject, which hides the item after 0.5 + 1 seconds, so the next lesson starts
    // as the item disappears.
    Invoke(&ToolCollectionTutorial::ActionForRotateTutorial, 1.5f);
}

void ToolCollectionTutorial::ActionForRotateTutorial() {
    Constant::LogDesignEvent("RotateTutorial:Start");
    // ActionOnBecameVisible ignores a renderer that is off, so the target can't count as seen
    // before this point.
    if (target) target->SetEnabled(true);
    if (GameManager::Instance && GameManager::Instance->mhud) GameManager::Instance->mhud->ShowRotateTutorialScreen();
    if (const auto player = Player()) player->ResumePlayerRotation();
}

void ActionOnBecameVisible::OnStart() {
    if (const auto manager = FindWithTag(Constant::TAG::MANAGER)) gameManager = manager->Get<GameManager>();
}

// Seen means drawn: its own renderer is on and the middle of what it draws is inside the main camera's view.
void ActionOnBecameVisible::OnUpdate() {
    const auto camera = Camera::Main();
    const auto renderer = Get<Renderer>();
    // Without a main camera visible_ keeps its last value, so a short gap between cameras does not
    // count as leaving the view.
    if (!camera) return;
    bool visible = false;
    if (renderer && renderer->IsEnabled()) {
        // Only the centre of the bounds is tested, and nothing checks for walls in between. A
        // large object with its centre off screen is not seen, while one hidden behind a wall is.
        const Vec3 seen = camera->WorldToScreen(renderer->WorldBounds().Center());
        const Vec4 rect = camera->PixelRect();
        // A z above 0 means in front of the camera; without that test a point behind it could also
        // land inside the rectangle. In a 1920 by 1080 view at the origin (960, 540, 5) is seen
        // and (960, 540, -5) is not.
        visible = seen.z > 0 && seen.x >= rect.x && seen.x <= rect.x + rect.z && seen.y >= rect.y &&
                  seen.y <= rect.y + rect.w;
    }
    // Acts on the change from unseen to seen, not on every frame in view. Leaving the view and
    // coming back acts again, so PerformAction must stand being repeated.
    if (visible && !visible_) {
        if (shouldEnableTarget && target) target->SetActive(true);
        PerformAction();
    }
    visible_ = visible;
}

void ActionAfterRotateTutorial::PerformAction() {
    // The action can run again at a later sighting; the flag keeps the event from being logged
    // twice, while hiding the screen and resuming movement may repeat.
    if (!logSent) {
        Constant::LogDesignEvent("RotateTutorial:End");
        logSent = true;
    }
    if (GameManager::Instance && GameManager::Instance->mhud) GameManager::Instance->mhud->HideRotateTutorialScreen();
    if (const auto player = Player()) player->ResumePlayerMovement();
}

void AssignPosition::OnStart() {
    // The position is copied once; later moves of the other object are not followed.
    if (const auto target = FindWithTag(ObjectToFollow)) transform->SetPosition(target->transform->Position());
}

void InteractableAsDoor::OnStart() {
    Interactable::OnStart();
    // Values entered in the level are thrown away and the angles at start become the closed ones,
    // so the leaves must start shut. An empty leaf still adds an entry, which keeps the indexes in
    // line with door.
    doorCloseValue.clear();
    for (const auto& leaf : door) doorCloseValue.Add(leaf ? leaf->LocalEulerAngles() : kZero);
}

// Repeats parts of the base press instead of calling it, because the base always switches the
// collider off and unbinds. An iterative door keeps its button, collider and handler, so it can be
// pressed again without stepping away.
void InteractableAsDoor::OnInteraction() {
    if (interactionBtn) interactionBtn->SetActive(isIterative);
    if (objCol) objCol->SetEnabled(isIterative);
    if (Sound) Sound->Play();
    if (ShouldUpdateHintHere && GameManager::Instance && GameManager::Instance->hintManager)
        GameManager::Instance->hintManager->UpdateHint();
    if (showLevelComplete && GameManager::Instance)
        GameManager::Instance->Invoke(&GameManager::ShowLevelWin, waitForLevelComplete);
    for (int i = 0; i < objectsToEnable.Count(); ++i)
        Run(ObjectManipulation(objectsToEnable[i], DelayOf(objectsEnableTime, i), true));
    for (int i = 0; i < objectsToDisable.Count(); ++i)
        Run(ObjectManipulation(objectsToDisable[i], DelayOf(objectsDisableTime, i), false));
    if (!isIterative) BindButton(false);
    OpenCloseDoor();
}

void InteractableAsDoor::OpenCloseDoor() {
    // The shorter list sets the limit: with two leaves and one open angle, only the first leaf
    // moves.
    const auto& targets = isDoorOpen ? doorCloseValue : doorOpenValue;
    for (int i = 0; i < door.Count() && i < targets.Count(); ++i)
        if (door[i]) TurnLocal(door[i]->object, targets[i]);
    if (const auto clip = isDoorOpen ? closeDoorSound : openDoorSound; clip && SoundManager::instance)
        SoundManager::instance->PlaySingle(clip, 1);
    // Flipped last, as the angles and the sound above are both chosen by the old state. It changes
    // at once although the swing takes a second, so a press in mid-swing sends the leaves back.
    isDoorOpen = !isDoorOpen;
}

void DoorOpenByCrowBar::OnStart() { Interactable::OnStart(); }

void DoorOpenByCrowBar::OnTriggerEnter(Collider& other) {
    if (!IsPlayerCam(other) || !gameManager) return;
    // The game manager's camera is updated on any entry, with or without the key.
    gameManager->playerCam = other.object;
    if (!gameManager->hasKey(DependencyObjectId) || !interactionBtn) return;
    // The button's parent and first child are switched along with it, because BindButton shows
    // only the button itself. OnTriggerExit undoes the same set.
    if (const auto parent = interactionBtn->transform->Parent()) parent->object->SetActive(true);
    if (interactionBtn->transform->ChildCount() > 0) interactionBtn->transform->Child(0)->object->SetActive(true);
    BindButton(true);
}

void DoorOpenByCrowBar::OnTriggerExit(Collider& other) {
    if (!IsPlayerCam(other) || pinPlaced || !interactionBtn) return;
    if (const auto parent = interactionBtn->transform->Parent()) parent->object->SetActive(false);
    if (interactionBtn->transform->ChildCount() > 0) interactionBtn->transform->Child(0)->object->SetActive(false);
    BindButton(false);
}

void DoorOpenByCrowBar::OnInteraction() {
    // The key is tested again at the press. The base press is not called, so the collider, the
    // object lists and the hint are left alone, and the handler stays bound until the camera
    // leaves.
    if (!gameManager || !gameManager->hasKey(DependencyObjectId) || !interactionBtn) return;
    interactionBtn->SetActive(false);
    if (const auto parent = interactionBtn->transform->Parent()) parent->object->SetActive(false);
}

namespace {
// The default of 1 means no guided turn; only a stored 0 makes OnTriggerEnter hold the player and
// turn the camera.
constexpr Stored<int> kKeyTutorial{"KEYTUTORIAL", 1};
}  // namespace

void GhostPaperPlacement::OnStart() {
    Interactable::OnStart();
    if (const auto robber = FindWithTag(Constant::TAG::ENEMY)) neighbor = robber->Get<NeighbourController>();
}

bool GhostPaperPlacement::MayPlace() const {
    // Without a needed key the answer is yes before paperPlaced is looked at, so that flag limits
    // only spots that need a key.
    if (DependencyObjectId == -1) return true;
    return gameManager && gameManager->hasKey(DependencyObjectId) && !paperPlaced;
}

void GhostPaperPlacement::SetPlayerSpeed(float speed) {
    const auto player = FindWithTag(Constant::TAG::PLAYER);
    if (const auto moves = player ? player->Get<JoyStickNew::Controller3DExample>() : nullptr)
        moves->movementSpeed = speed;
}

void GhostPaperPlacement::OnTriggerEnter(Collider& other) {
    if (!IsPlayerCam(other)) return;
    camera_ = other.object;
    if (kKeyTutorial.Get() != 0) {
        // The button is bound even without the key; OnInteraction then does nothing. Only
        // targetBtn2 depends on MayPlace.
        OnRotateComplete();
    } else {
        // The player is held still, facing the spot, until the prank is set.
        SetPlayerSpeed(0);
        const Quat look = LookRotation(transform->Position() - camera_->transform->Position());
        Glide::RotateTo(camera_, {.rotation = ToEuler(look), .time = 1});
        // The button comes up halfway through the one-second turn.
        Invoke(&GhostPaperPlacement::OnRotateComplete, 0.5f);
    }
    if (targetBtn2 && MayPlace()) targetBtn2->SetActive(true);
}

void GhostPaperPlacement::OnRotateComplete() { BindButton(true); }

void GhostPaperPlacement::OnInteraction() {
    if (!MayPlace()) return;
    // Ends the hold from OnTriggerEnter, but sets the speed to 3 on every successful press,
    // whatever it was before.
    SetPlayerSpeed(3);
    paperPlaced = true;
    BindButton(false);
    if (interactionBtn)
        if (const auto parent = interactionBtn->transform->Parent()) parent->object->SetActive(false);
    if (paper) paper->SetActive(true);
    // Static, so one flag serves all spots, and nothing in this class sets it back.
    isVandalize = true;
    Invoke(&GhostPaperPlacement::RotateObject, 1.2f);
    if (const auto hint = FindWithTag("Hint"))
        if (const auto hints = hint->Get<HintManager>()) hints->UpdateHint();
    if (objCol) objCol->SetEnabled(false);
    // Any id not listed, including -1, shows the paper and has no further consequence. 49 also
    // hides the paper again after 2 seconds, and 51 makes the mower invisible while its object
    // stays active.
    switch (DependencyObjectId) {
        case 41: onPaperHang(); break;
        case 45: onSaltPlace(); break;
        case 46: onJelloMixing(); break;
        case 47: onPotionMixing(); break;
        case 48:
        case 50:
        case 52: BurnPapers(); break;
        case 49:
            BurnPapers();
            Run(DisableBottle());
            break;
        case 51:
            BurnPapers();
            if (const auto mower = FindWithTag("MowingMachine"))
                if (const auto renderer = mower->Get<Renderer>()) renderer->SetEnabled(false);
            break;
        default: break;
    }
}

void GhostPaperPlacement::onPaperHang() { ArmWaypoints(); }

void GhostPaperPlacement::onSaltPlace() {
    ArmWaypoints();
    SendRobber();
}

// Unlike onPotionMixing, this sends the robber without arming the waypoints.
void GhostPaperPlacement::onJelloMixing() {
    Run(DisableBottle());
    ShowCinematic();
    SendRobber();
    Invoke(&GhostPaperPlacement::LevelComplete, 25);
}

void GhostPaperPlacement::onPotionMixing() {
    Run(DisableBottle());
    ShowCinematic();
    ArmWaypoints();
    SendRobber();
}

void GhostPaperPlacement::BurnPapers() {
    ShowCinematic();
    ArmWaypoints();
    SendRobber();
}

void GhostPaperPlacement::ArmWaypoints() {
    if (!neighbor || !neighbor->wayPointMovement) return;
    // A point that lacks one of the two components still gets the other switched on.
    for (const auto& point : neighbor->wayPointMovement->wayPointsData) {
        if (!point) continue;
        if (const auto box = point->Get<BoxCollider>()) box->SetEnabled(true);
        if (const auto angry = point->Get<AngryAnimation>()) angry->SetEnabled(true);
    }
}

void GhostPaperPlacement::SendRobber() {
    // Only the first waypoint is given as the destination, so an empty list sends nobody.
    if (!neighbor || !neighbor->wayPointMovement || neighbor->wayPointMovement->wayPointsData.empty()) return;
    const auto first = neighbor->wayPointMovement->wayPointsData[0];
    if (!first) return;
    const Vec3 target = first->transform->Position();
    if (neighbor->NavAgent) neighbor->NavAgent->SetDestination(target);
    // Turns the second child at once, while the agent is still on its way; the order of the
    // neighbour's children therefore matters.
    if (neighbor->transform->ChildCount() > 1) neighbor->transform->Child(1)->LookAt(target);
}

void GhostPaperPlacement::ShowCinematic() {
    if (CinematicCamera) CinematicCamera->SetActive(true);
}

Routine GhostPaperPlacement::DisableBottle() {
    co_yield Seconds(2);
    // This is the object that OnInteraction has just shown, so it is in view for about two
    // seconds.
    if (paper) paper->SetActive(false);
}

void CardState::OnTriggerEnter(Collider& other) {
    // A card already taken is ignored, so the sound plays once. Here the player's body counts, not
    // the camera.
    if (cardValue || other.object->tag != Constant::TAG::PLAYER) return;
    cardValue = true;
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::CARD_COLLECTION);
    // The card is switched off, not destroyed, because DoorState goes on reading cardValue from
    // it.
    SetActive(false);
}

void DoorState::OnStart() { Run(CheckCardState()); }

Routine DoorState::CheckCardState() {
    // Polls about 50 times a second and does not stop once the card is taken, so a collider
    // switched off elsewhere comes back on at the next pass. Nothing here switches it off.
    while (true) {
        co_yield Seconds(0.02f);
        const auto card = doorCard ? doorCard->Get<CardState>() : Ref<CardState>();
        if (card && card->cardValue)
            if (const auto box = Get<BoxCollider>()) box->SetEnabled(true);
    }
}

void DoorLiver::Bind(bool bound) {
    if (!interactionBtn) return;
    interactionBtn->SetActive(bound);
    const auto button = interactionBtn->Get<Button>();
    // Keeps handlers paired as Interactable::BindButton does; this class does not derive from
    // Interactable and needs its own flag.
    if (!button || bound == bound_) return;
    if (bound)
        button->clicked.Add(this, &DoorLiver::onCollection);
    else
        button->clicked.Remove(this, &DoorLiver::onCollection);
    bound_ = bound;
}

void DoorLiver::OnStart() {
    if (!interactionBtn && HUD::Instance) interactionBtn = HUD::Instance->interactionBtn;
}

void DoorLiver::OnTriggerEnter(Collider& other) {
    if (IsPlayerCam(other)) Bind(true);
}

void DoorLiver::OnTriggerExit(Collider& other) {
    if (IsPlayerCam(other)) Bind(false);
}

void DoorLiver::onCollection() {
    // Unbound first, so the lever can't be pulled again while the panel moves. The door starts
    // after 1 second, just as the panel's one-second turn ends.
    Bind(false);
    TurnLocal(panel, {-38, 0, 0});
    Invoke(&DoorLiver::openDoor, 1);
}

void DoorLiver::openDoor() { TurnLocal(secretDoor, {0, 90, 0}); }

void DisableDoor::OnTriggerEnter(Collider& other) {
    if (other.object->tag != Constant::TAG::KEYUNLOCKDOOR) return;
    // The door is looked for on the object that enters, not on the one carrying this component.
    if (const auto door = other.object->Get<DoorManual>()) door->isClosedDoor = true;
}

void DoorKnock::OnEnable() {
    if (const auto source = Get<AudioSource>()) source->Play();
    if (NextPoint) NextPoint->SetActive(true);
    // Started from OnEnable, so switching the object on again repeats the whole knock.
    Invoke(&DoorKnock::Disable, 1);
}

void DoorKnock::Disable() {
    const auto parent = transform->Parent();
    // Hides the object two levels up, which takes this one with it; with fewer levels above
    // nothing happens.
    const auto above = parent ? parent->Parent() : Ref<Transform>();
    if (above) above->object->SetActive(false);
}

void KnockableDoor::OnEnable() {
    const auto door = Get<DoorManual>();
    if (!door) return;
    // Switched on first, so a door left off earlier recovers everywhere but in the one case below:
    // a knockable door in episode 5 is on in level 3 and off in level 4.
    door->SetEnabled(true);
    if (Constant::currentEpisode == 5 && Constant::CurrLevel == 4 && IsDoorKnockable) door->SetEnabled(false);
}

void door_op::open() { TurnLocal(door, {0, 90, 0}); }

void OpenBasementDoor::OnStart() {
    // Only the level number is compared, so this applies to level 7 of any episode.
    if (Constant::CurrLevel != 7) return;
    // Its leaf stands 75 degrees open, the way its door swings, whichever way the door's frame is turned.
    const float swing = basementDoor && basementDoor->doorOpeningValue.y < 0 ? -75.0f : 75.0f;
    // The sign follows the door's own opening angle: -90 gives -75, while 90, 0 or no door at all
    // gives 75.
    transform->SetLocalEulerAngles({0, swing, 0});
    // Keeps the door's own record in agreement with the leaf, which was turned here without going
    // through the door.
    if (basementDoor) basementDoor->isOpen = true;
}

void SecretDoor::OnTriggerEnter(Collider& other) {
    // The match is by exact name, so renaming either object in the level stops this from working.
    if (other.object->name == object->name) other.object->SetActive(false);
}

void SecretDoorEnable::OnStart() {
    if (Constant::CurrLevel == 5) SetActive(false);
}

COMPONENT(Interactable, Component,
          FIELDS(waitForLevelComplete, showLevelComplete, ShouldUpdateHintHere, objCol, interactionBtn, mObject,
                 objectsToEnable, objectsEnableTime, objectsToDisable, objectsDisableTime),
          ACTIONS(OnInteraction));
COMPONENT(ToolCollection, Interactable, FIELDS(inventoryID, isInventoryItem));
COMPONENT(NecklaceCollection, ToolCollection);
COMPONENT(ToolPlacer, Interactable, FIELDS(dependencyID), ACTIONS(PlaceTool));
COMPONENT(ToolCollectionTutorial, ToolCollection, FIELDS(target, sphere), ACTIONS(ActionForRotateTutorial));
COMPONENT(ActionOnBecameVisible, Component, FIELDS(shouldEnableTarget, target), ACTIONS(PerformAction));
COMPONENT(ActionAfterRotateTutorial, ActionOnBecameVisible, FIELDS(logSent));
COMPONENT(AssignPosition, Component, FIELDS(ObjectToFollow));
COMPONENT(AddItemToInventory, Component, FIELDS(inventoryId));
COMPONENT(InteractableAsDoor, Interactable,
          FIELDS(isIterative, openDoorSound, closeDoorSound, door, doorOpenValue, doorCloseValue, isDoorOpen, Sound),
          ACTIONS(OpenCloseDoor));
COMPONENT(DoorOpenByCrowBar, Interactable, FIELDS(DependencyObjectId, pinPlaced));
COMPONENT(GhostPaperPlacement, Interactable,
          FIELDS(DependencyObjectId, paper, paperPlaced, SaunaWaypoint, CinematicCamera, targetBtn2),
          ACTIONS(OnRotateComplete, RotateObject, levelWinSituation, LevelComplete));
COMPONENT(CardState, Component, FIELDS(cardValue));
COMPONENT(DoorState, Component, FIELDS(doorCard));
COMPONENT(DoorLiver, Component, FIELDS(secretDoor, panel, interactionBtn), ACTIONS(onCollection, openDoor));
COMPONENT(DisableDoor, Component);
COMPONENT(DoorKnock, Component, FIELDS(NextPoint), ACTIONS(Disable));
COMPONENT(KnockableDoor, Component, FIELDS(IsDoorKnockable));
COMPONENT(door_op, Component, FIELDS(door), ACTIONS(open));
COMPONENT(DoorOpenTutorial, Component);
COMPONENT(OpenBasementDoor, Component, FIELDS(basementDoor));
COMPONENT(SecretDoor, Component);
COMPONENT(SecretDoorEnable, Component);
