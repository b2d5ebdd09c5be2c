/*
 * Guides the player through a level with tutorial steps, bought or free hints, a blinking hint
 * button and an item offered for watching an advert. `TutorialsHandler` runs one step at a time;
 * waypoints and game events complete the current step and start the next, until the handler
 * destroys itself. `HintManager` picks hints by the static `Constant::HintCount` and its own
 * `hintIndex`, and holds the robbers while its panel is open. Opening, revealing and closing that
 * panel also move the hint tutorial forward. `FlyinventoryHandler` follows the level's current
 * item index, which `UpdateCurrentItemIndex_Buddy` writes and announces.
 */
#include "career/level/guides.hpp"

#include "career/core/inventory.hpp"
#include "career/core/items.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/ui_widgets/toast.hpp"

namespace Vantrel_5 {

namespace {

::HUD* Hud() { return ::HUD::Instance.Pointer(); }

void ShowAll(const List<Ref<GameObject>>& objects, bool show) {
    for (const auto& shown : objects)
        if (shown) shown->SetActive(show);
}

// During a tutorial the countdown to the robbers' move towards the player is set to 20000, far out
// of the way; afterwards each mover gets its own `remainingTimeValue` back.
void SetRobbersCountdown(bool tutorial) {
    const GameManager* hub = GameManager::Instance.Pointer();
    if (!hub) return;
    for (const auto& mover : hub->wayPointMovement)
        if (mover) mover->remainingTimeToMoveToPlayer = tutorial ? 20000 : mover->remainingTimeValue;
}

}  // namespace

void TutorialsHandler::OnCreate() {
    // The newest handler wins: an older one is destroyed with its object before this one takes the
    // shared pointer.
    if (instance && instance.Pointer() != this) Destroy(instance->object);
    instance = this;
}

void TutorialsHandler::OnStart() {
    if (!PreferenceManager::AllTutorialsPerformed.Get()) StartTutorial(startingTutorial);
}

void TutorialsHandler::OnDestroy() {
    // A replaced handler may be destroyed after its successor has registered, so it clears the
    // pointer only if that is still its own.
    if (instance.Pointer() == this) instance = nullptr;
}

// Finds the first unfinished step of the given type and applies its logs, objects, HUD focus,
// player controls, text and camera turn. A type with no unfinished step shows nothing, so asking
// again for a completed one does not replay it.
void TutorialsHandler::StartTutorial(TutorialType tutorial) {
    if (tutorial == TutorialType::HINT_TUTORIAL) {
        const GameManager* hub = GameManager::Instance.Pointer();
        // Refused before anything is touched: the hint tutorial would point at a button with no
        // hint behind it.
        if (!hub || !hub->hintManager || !hub->hintManager->IsHintAvailable()) return;
    }
    SetRobbersCountdown(true);
    const auto found = std::ranges::find_if(
        tutorials, [&](const Tutorial& t) { return t.tutorialType == tutorial && !t.isCompleted; });
    if (found == tutorials.end()) return;
    Tutorial& step = *found;
    // A step can be started more than once before it is completed, as `TutorialWayPoints` does
    // with `startEvent`; the flag keeps its start event to one.
    if (!step.startLog.empty() && !step.isStartLogGiven) {
        step.isStartLogGiven = true;
        Constant::LogDesignEvent(step.startLog);
    }
    ShowAll(step.tutorialObjects, true);
    ::HUD* hud = Hud();
    if (hud) {
        hud->ShowUIElements(step.hudElementsToShow);
        hud->FocusElements(step.hudElementsToFocus);
    }
    const GameManager* hub = GameManager::Instance.Pointer();
    const auto player = hub ? hub->playerController : nullptr;
    // Both controls are written either way, so a step that does not stop them also releases what
    // the step before it had stopped.
    if (player && player->controller3DExample) player->controller3DExample->isActive = !step.stopPlayerMovement;
    if (player && player->cameraFollowExample) player->cameraFollowExample->isActive = !step.stopPlayerRotation;
    // `CompleteTutorial` marks the step at this index as done, so the running step has to be
    // completed before the next one is started.
    current_ = static_cast<int>(found - tutorials.begin());
    currentTutorial = step.tutorialType;
    if (hud && !step.tutorialText.empty()) {
        hud->HideInstructionPanels();
        hud->ShowInstruction(step.tutorialText, step.instructionMode);
    }
    // Ends a camera turn left from an earlier step; two turns would pull the same pivot towards
    // different targets.
    StopAllRoutines();
    // The turn is applied to the camera's parent, while the direction is measured from the camera
    // itself.
    const Ref<Transform> pivot = hub && hub->playerCam ? hub->playerCam->transform->Parent() : nullptr;
    if (step.objectToLookAt && pivot) {
        // Touch controls go away for a step that turns the view, and the branch below brings them
        // back at the next step that has no target.
        if (hud && hud->touchControls) hud->touchControls->SetActive(false);
        const Vec3 from = hub->playerCam->transform->Position();
        Run(TurnCamera(pivot, LookRotation(step.objectToLookAt->Position() - from)));
    } else if (hud && hud->touchControls) {
        hud->touchControls->SetActive(true);
    }
}

// Until the three angles differ by little, measured the short way round so that a view near north settles too.
Routine TutorialsHandler::TurnCamera(Ref<Transform> pivot, Quat target) {
    const Vec3 goal = ToEuler(target);
    while (pivot) {
        // Each frame covers a share of the angle that is left: at a `rotationSpeed` of 2 and a
        // frame of 0.02 seconds, 4 percent. The turn slows as it nears the target and may not land
        // on it exactly, hence the tolerance below.
        pivot->SetRotation(Slerp(pivot->Rotation(), target, rotationSpeed * Time::Delta()));
        const Vec3 now = pivot->EulerAngles();
        float off = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // From 359 to 1 degree this gives 2, adding 4 to the sum, where plain subtraction
            // would give 358 and keep the loop going.
            const float delta = DeltaAngle(now[axis], goal[axis]);
            off += delta * delta;
        }
        // The sum is of squared degrees. One axis off by 0.4 gives 0.16 and ends the turn; off by
        // 0.5 it gives 0.25 and the turn goes on.
        if (off <= 0.2f) break;
        co_yield EndOfFrame();
    }
}

// The type chooses which completion events are logged and which preference is saved, while the
// step marked as done is the one at `current_`. The two agree as long as callers pass the type of
// the running step.
void TutorialsHandler::CompleteTutorial(TutorialType tut) {
    for (Tutorial& step : tutorials) {
        if (step.tutorialType != tut || step.completionLog.empty() || step.isCompleteLogGiven) continue;
        step.isCompleteLogGiven = true;
        Constant::LogDesignEvent(step.completionLog);
    }
    if (tutorials.HasIndex(current_)) {
        Tutorial& step = tutorials[current_];
        if (step.hideObjectsOnCompletion) ShowAll(step.tutorialObjects, false);
        step.isCompleted = true;
        const GameManager* hub = GameManager::Instance.Pointer();
        // A step flagged as the level's mark lets the spawner check the level's tutorial state,
        // after the step itself is marked as done.
        if (step.isLevelMarkTutorial && hub && hub->levelSpawner) hub->levelSpawner->CheckForTutorialLevel();
    }
    PreferenceManager::SetGivenTutorialPerformed(tut);
    if (::HUD* hud = Hud()) {
        hud->HideInstructionPanels();
        if (hud->instructionManager) hud->instructionManager->ShowTextAtInstruction("");
    }
}

// Ends the whole tutorial, not just a step: the HUD comes back in full, the robbers regain their
// countdowns and the handler's object is destroyed. Callers must not use the handler afterwards.
void TutorialsHandler::CompleteCurrentTutorials() {
    CompleteTutorial(currentTutorial);
    currentTutorial = TutorialType::NONE;
    if (::HUD* hud = Hud()) {
        hud->FocusElements({HUDElementsID::NONE});
        hud->ShowUIElements({HUDElementsID::ALL_ELEMENTS});
        if (hud->instructionManager) hud->instructionManager->ShowCurrentInstruction();
        if (hud->InstructionText) hud->InstructionText->SetActive(true);
    }
    SetRobbersCountdown(false);
    // Cleared here as well as in `OnDestroy`, so code that asks for `instance` right after this
    // call already finds none.
    if (instance.Pointer() == this) instance = nullptr;
    Destroy(object);
}

// Returns true only when this door finished the open-door step. A second door finds the step
// completed and returns false, as does a door opened during another step.
bool TutorialsHandler::DoorOpenedHandling() {
    const Tutorial* step = Current();
    if (!CurrentTutorialIs(TutorialType::INTERACT_OPEN_DOOR_TUTORIAL) || !step || step->isCompleted) return false;
    CompleteCurrentTutorial();
    if (::HUD* hud = Hud()) {
        hud->FocusElements({HUDElementsID::NONE});
        if (hud->instructionManager) hud->instructionManager->ShowCurrentInstruction();
    }
    const GameManager* hub = GameManager::Instance.Pointer();
    const auto player = hub ? hub->playerController : nullptr;
    // No next step is started here that would set the controls, so they are released by hand.
    if (player && player->controller3DExample) player->controller3DExample->isActive = true;
    if (player && player->cameraFollowExample) player->cameraFollowExample->isActive = true;
    return true;
}

// Called at each opening of the hint panel that has a hint to offer; the check lets it act only
// during the hint step.
void TutorialsHandler::HintTutorialStartHandling() {
    if (!CurrentTutorialIs(TutorialType::HINT_TUTORIAL)) return;
    CompleteCurrentTutorial();
    StartTutorial(TutorialType::REVEAL_HINT_TUTORIAL);
}

// A purchase counts whether the player was still at the store step or already at the purchase
// step. Purchases at other times leave the tutorial as it is.
void TutorialsHandler::HandlePostPurchaseTutorial() {
    if (!CurrentTutorialIs(TutorialType::STORE_TUTORIAL) && !CurrentTutorialIs(TutorialType::ITEM_PURCHASE_TUTORIAL))
        return;
    CompleteCurrentTutorial();
    StartTutorial(TutorialType::ITEM_EQUIP_TUTORIAL);
}

void TutorialsHandler::TidyStockInventory() {
    const GameManager* hub = GameManager::Instance.Pointer();
    if (hub && hub->stockInventory) hub->stockInventory->SetActive(false);
}

// No check of the current step is made here: whatever step is running is completed, so call it
// only when the lock pick step is the one on.
void TutorialsHandler::LockPickTutorialCompletionHandling() {
    CompleteCurrentTutorial();
    StartTutorial(TutorialType::USE_ITEM_TUTORIIAL);
    TidyStockInventory();
}

void TutorialsHandler::CameraTutorialHandling() {
    CompleteCurrentTutorial();
    StartTutorial(TutorialType::FOOTSTEP_TUTORIAL);
}

void TutorialsHandler::EnergyTutorialCompletionHandling() {
    if (!CurrentTutorialIs(TutorialType::ITEM_EQUIP_TUTORIAL) && !CurrentTutorialIs(TutorialType::STORE_TUTORIAL))
        return;
    // Saved before the handler goes, since `CompleteCurrentTutorials` destroys its object.
    PreferenceManager::IsEnergyTutorialPlayed.Set(true);
    TidyStockInventory();
    Logger::LogError("Energy Tutorial ");
    CompleteCurrentTutorials();  // the handler goes with it: nothing after this line
}

// The refill and the closing of the store happen on each call. The tutorial ends only if the equip
// or store step is running, which the last call checks for itself.
void TutorialsHandler::EnergyStoreTutorialHandling() {
    if (::HUD* hud = Hud()) hud->FocusElements({HUDElementsID::NONE});
    if (EnergyManager::Instance) EnergyManager::Instance->RefillEnergyByDrink(false);
    if (StoreMenu::Instance) StoreMenu::Instance->HideStoreMenu();
    Logger::LogError("Energy Tutorial ");
    EnergyTutorialCompletionHandling();
}

// With `startEvent` set, the step starts at once and is asked for again by `StartEvent` after the
// wait, which also logs the event and switches the objects. Without it the waypoint waits for its
// trigger or an outside call.
void TutorialWayPoints::OnStart() {
    if (!startEvent) return;
    if (TutorialsHandler::instance) TutorialsHandler::instance->StartTutorial(tutorialToStart);
    Invoke(&TutorialWayPoints::StartEvent, waitBeforeTriggerEvent);
}

void TutorialWayPoints::StartEvent() {
    LogEventOnce();
    if (TutorialsHandler::instance) TutorialsHandler::instance->StartTutorial(tutorialToStart);
    ToggleObjects();
}

void TutorialWayPoints::OnTriggerEnter(Collider& other) {
    if (!useTrigger || !other.HasTag(Constant::TAG::PLAYER)) return;
    // A wait of zero runs the event within the collision itself; a positive one leaves it to a
    // delayed call.
    if (waitBeforeTriggerEvent > 0)
        Invoke(&TutorialWayPoints::TutorialPointTriggerEvent, waitBeforeTriggerEvent);
    else
        TutorialPointTriggerEvent();
}

// Enabling comes first, so an object named in both lists ends up disabled.
void TutorialWayPoints::ToggleObjects() {
    ShowAll(objectsToEnable, true);
    ShowAll(objectsToDisable, false);
}

void TutorialWayPoints::LogEventOnce() {
    // The trigger and the start event share this flag, so a waypoint using both still logs once.
    if (eventToLog.empty() || isEventLogged) return;
    isEventLogged = true;
    Constant::LogDesignEvent(eventToLog);
}

// The running step is completed before the new one starts, because completion works on the
// handler's current step. Panels are hidden in between, so that the new step's text is not wiped.
void TutorialWayPoints::TutorialPointTriggerEvent() {
    ToggleObjects();
    LogEventOnce();
    const auto handler = TutorialsHandler::instance;
    if (CompleteTutorial && handler) handler->CompleteCurrentTutorial();
    if (hideInstructionPanels)
        if (::HUD* hud = Hud()) hud->HideInstructionPanels();
    // The saved preference counts only when `checkPrefsBeforeStart` is set; otherwise the start is
    // asked for even if the tutorial was performed in an earlier session.
    const bool done = checkPrefsBeforeStart && PreferenceManager::IsGivenTutorialPerformed(tutorialToStart);
    if (handler && !done) handler->StartTutorial(tutorialToStart);
    // The waypoint switches itself off, so walking through it again does nothing unless something
    // enables it.
    SetActive(false);
}

void EnableRotation::OnTriggerEnter(Collider& other) {
    if (other.HasTag(Constant::TAG::PLAYER) && faceToward) faceToward->SetActive(true);
}

void EnableRotation::EnableRotate() {
    const auto hub = GameManager::Instance;
    const auto look = hub ? hub->PlayerCameraController() : nullptr;
    if (!look) return;
    if (look->RotateJoystick) look->RotateJoystick->SetEnabled(true);
    // The speed is read from the player's saved sensitivity, which replaces whatever value a guide
    // left there.
    look->RotationSpeed = PreferenceManager::GetSensitivityValue();
}

void EnableRotation::DisableJoystick() {
    if (::HUD* hud = Hud(); hud && hud->JoyStick) hud->JoyStick->SetActive(false);
}

COMPONENT(TutorialsHandler, Component,
          FIELDS(tutorialsHUD, startingTutorial, tutorials, currentTutorial, rotationSpeed, completeCurrentTutorial),
          ACTIONS(StartTutorial, CompleteCurrentTutorial, CompleteCurrentTutorials, NullifyTutorial,
                  HintTutorialStartHandling, HandlePostPurchaseTutorial, LockPickTutorialCompletionHandling,
                  CameraTutorialHandling, EnergyTutorialCompletionHandling, EnergyStoreTutorialHandling));
COMPONENT(TutorialWayPoints, Component,
          FIELDS(eventToLog, CompleteTutorial, tutorialToStart, useTrigger, startEvent, checkPrefsBeforeStart,
                 hideInstructionPanels, isEventLogged, waitBeforeTriggerEvent, objectsToEnable, objectsToDisable,
                 hideStore),
          ACTIONS(TutorialPointTriggerEvent, StartEvent));
COMPONENT(EnableRotation, Component, FIELDS(faceToward), ACTIONS(EnableRotate, DisableJoystick));
COMPONENT(IntractiveTutorial, Component);

}  // namespace Vantrel_5

namespace {

using Vantrel_5::InventoryItem;
using Vantrel_5::InventoryList;
using Vantrel_5::TutorialsHandler;
using Vantrel_5::TutorialType;

GameManager* Hub() { return GameManager::Instance.Pointer(); }
::HUD* Hud() { return ::HUD::Instance.Pointer(); }

// Level 3 with index 1 gives "3_Hint1". Indexes count from zero, so the first hint is reported as
// "Hint0".
std::string HintPoint(int hintIndex) { return fmt::format("{}_Hint{}", Constant::CurrLevel, hintIndex); }

}  // namespace

// `HintCount` chooses the group and `hintIndex` the hint within it. Running past the end of either
// gives no hint, which is how an exhausted group shows itself.
std::optional<Hint> HintManager::GetHintToReveal() const {
    if (!contexualHints.HasIndex(Constant::HintCount)) return std::nullopt;
    const List<Hint>& group = contexualHints[Constant::HintCount].hints;
    if (!group.HasIndex(hintIndex)) return std::nullopt;
    return group[hintIndex];
}

// A slot whose object is switched off is free. The search runs from the last slot down to 1, so
// index 0 is not handed out. With nine slots the hints take 8, 7, 6 and so on; `Reveal` allows
// scrolling once the number is below 7. With none left the result is -1.
int HintManager::FreeSlot() const {
    for (int i = hintSlots.Count() - 1; i > 0; --i)
        if (hintSlots[i] && !hintSlots[i]->ActiveSelf()) return i;
    return -1;
}

void HintManager::HoldRobbers(bool hold) {
    if (GameManager* hub = Hub()) hub->HoldRobbers(hold);
}

// Opens the panel, and first catches up with the instruction the player has reached. The robbers
// are held before that, and the player is stopped before the panel appears; `Close` undoes both.
void HintManager::ShowHintPanel() {
    ::HUD* hud = Hud();
    if (hud && hud->ChaseEffect) hud->ChaseEffect->SetActive(false);
    if (!IsOpen()) HoldRobbers(true);
    Constant::LogDesignEvent("Gameplay:Tap:HintButton:Level" + HintPoint(hintIndex));
    UpdateStarsCount();
    const auto tutorials = TutorialsHandler::instance;
    if (tutorials && IsHintAvailable()) {
        // While the tutorial teaches the reveal button, the other ways to get hints or stars are
        // taken off the panel.
        if (tutorials->CurrentTutorialIs(TutorialType::HINT_TUTORIAL))
            for (const auto& extra : {revealHintBtn1 ? revealHintBtn1->object : nullptr, freeStars, buyStars})
                if (extra) extra->SetActive(false);
        tutorials->HintTutorialStartHandling();
    } else {
        ShowBadge(false);
        if (buyStars) buyStars->SetActive(true);
    }
    // The player has moved on since the hints were last matched. With `HintCount` at 1 and
    // `InstructionsCount` at 3 the panel goes straight to group 3, starts at its first hint, and
    // group 2 is passed over. The old hints are cleared from the slots to make room.
    if (Constant::HintCount < Constant::InstructionsCount) {
        hintIndex = 0;
        Constant::HintCount = Constant::InstructionsCount;
        if (HintBaseOff) HintBaseOff->SetActive(true);
        for (const auto& slot : hintSlots)
            if (slot) slot->SetActive(false);
        SizeFitter();
    }
    GameManager* hub = Hub();
    if (hub && hub->playerController) hub->playerController->StopPlayerMovementRotation();
    // Comes after the catch-up above, as the buttons depend on the group and index set there.
    RefreshButtons();
    if (hud) hud->ToggleInventoryTrayCanvas(false);
    if (hintPanel) hintPanel->SetActive(true);
}

void HintManager::RefreshButtons() {
    // After a move to a new instruction `oldHint` still holds a hint of the earlier one. An index
    // of 0 means nothing has been revealed for the new one yet, so the old offer stays hidden.
    const bool offer = oldHint && oldHint->hasBuyOption && hintIndex != 0;
    const InventoryItem* item =
        offer && InventoryList::instance ? InventoryList::instance->GetItem(oldHint->itemToPurchase) : nullptr;
    // Stock decides between the two buttons: with none the item can be bought, with one or more it
    // can be used, and without an offer `item` is null and both are hidden.
    const bool inStock = item && PreferenceManager::GetItemCount(oldHint->itemToPurchase) > 0;
    if (item && itemThumbnail) itemThumbnail->sprite = item->itemTrayImage;
    if (item && UseitemThumbnail) UseitemThumbnail->sprite = item->itemTrayImage;
    if (item && costOfItemTOPurchase) costOfItemTOPurchase->text = std::to_string(item->price);
    if (instantBuyBtn) instantBuyBtn->SetActive(item && !inStock);
    if (instantUseBtn) instantUseBtn->SetActive(inStock);

    // The button is on only while a hint and a free slot are left for it.
    hintToReveal = GetHintToReveal();
    const bool more = hintToReveal && FreeSlot() >= 0;
    // Stays off during the star animation, when the hint being revealed has not yet moved the
    // index.
    if (revealbutton) revealbutton->interactable = more && !revealing_;
    if (revealHintBtn1) revealHintBtn1->interactable = false;
    if (!more) {
        ShowBadge(false);
        if (HintBaseOff) HintBaseOff->SetActive(false);
    }
}

void HintManager::ShowBadge(bool show) const {
    // The badge is found by the name of its child object, so renaming "Price" in the scene would
    // leave it unswitched without an error.
    const auto badge = revealHintBtn ? revealHintBtn->transform->FindChild("Price") : nullptr;
    if (badge) badge->object->SetActive(show);
}

void HintManager::SizeFitter() {
    if (myScrollRect) myScrollRect->SetVerticalPosition(1);
}

// Hints are free, so the advert's reveal is never offered; a tap on it is only counted.
void HintManager::RevealHints() { Constant::LogDesignEvent("HintPanel:HintForRAd:Tap"); }

void HintManager::BuyStars() {
    Constant::LogDesignEvent("HintPopup:Tap:BuyStars");
    if (StoreMenu::Instance) StoreMenu::Instance->ShowStoreMenu(MenuTab::STARS_MENU);
}

void HintManager::GetFreeStars() {
    Constant::LogDesignEvent("HintPopup:FreeStar:Tap");
    if (!AdsManager::Instance) return;
    AdsManager::Instance->ShowRewardedVideo({this, &HintManager::RewardAfterRad}, {this, &HintManager::OnAdNotshown},
                                            {this, &HintManager::OnAdShown}, true);
}

// The new balance is stored before `UpdateStarsCount` reads it back for the labels.
void HintManager::RewardAfterRad() {
    PreferenceManager::CurrentStarsBalance.Set(PreferenceManager::CurrentStarsBalance.Get() + 1);
    Constant::LogResourceEvent(ResourceFlow::Source, "Stars", 1, "RewardedVid", "RewardedVid");
    Constant::LogDesignEvent("HintPopup:FreeStar:rAdDisplayed");
    Constant::LogDesignEvent("HintPopup:FreeStar:1StarRecieved");
    if (Toast::current) Toast::current->Show("1 star has been awarded to you.", 1.5f);
    UpdateStarsCount();
}

// Asks for another video, so that a later tap has a chance of finding one loaded.
void HintManager::OnAdNotshown() {
    Constant::LogDesignEvent("HintPopup:FreeStar:rAdNotLoaded");
    Constant::LogDesignEvent("HintPopup:FreeStar:rAdLoad");
    if (AdsManager::Instance) AdsManager::Instance->LoadRewardedVideo();
}

void HintManager::OnAdShown() { Constant::LogDesignEvent("HintPopup:FreeStar:DisplayRad"); }

void HintManager::RevealHint() {
    // A second tap during the animation, an exhausted group and a full list all end here, before
    // the tap is logged.
    if (revealing_ || !IsHintAvailable() || FreeSlot() < 0) return;
    Constant::LogDesignEvent("HintPopup:HintReveal:Tap:Level" + HintPoint(hintIndex));
    Run(Reveal());
}

Routine HintManager::Reveal() {
    revealing_ = true;
    if (revealbutton) revealbutton->interactable = false;
    if (RevealHintSound) RevealHintSound->Play();
    if (starsAnimation) starsAnimation->SetActive(true);
    co_yield Seconds(0.8f);
    // Cleared before either call to `RefreshButtons`, which would otherwise leave the reveal
    // button off.
    revealing_ = false;
    if (starsAnimation) starsAnimation->SetActive(false);
    if (::HUD* hud = Hud(); hud && hud->hintBlinking) hud->hintBlinking->ResetHintBlinking();
    // Looked up again after the 0.8 seconds, as the instruction or the slots may have changed
    // since the tap. If nothing is left, the buttons are refreshed and no hint is used up.
    const auto hint = GetHintToReveal();
    const int slot = FreeSlot();
    if (!hint || slot < 0) {
        RefreshButtons();
        co_return;
    }
    Constant::LogDesignEvent("HintPopup:HintReveal:Success_Free:Level" + HintPoint(hintIndex));
    if (const auto label = hintSlots[slot]->transform->FindChild("Label"))
        if (const auto text = label->Get<Text>()) text->text = hint->hint;
    hintSlots[slot]->SetActive(true);
    // A list that fits its panel keeps still; a longer one scrolls.
    if (myScrollRect) myScrollRect->vertical = slot < 7;
    // The hint shown last feeds the buy and use buttons and becomes the instruction text when the
    // panel is closed.
    oldHint = hint;
    // Moved on after the event above is logged and before the refresh below. For the first hint it
    // goes from 0 to 1, which lets the hint's item be offered and points to the next hint.
    ++hintIndex;
    Invoke(&HintManager::SizeFitter, 0.1f);
    RefreshButtons();
    if (const auto tutorials = TutorialsHandler::instance;
        tutorials && tutorials->CurrentTutorialIs(TutorialType::REVEAL_HINT_TUTORIAL)) {
        tutorials->CompleteCurrentTutorial();
        tutorials->StartTutorial(TutorialType::USE_HINT_TUTORIAL);
        // Gives the player 4.5 seconds with the hint before the step that asks to close the panel;
        // closing it sooner cancels the call.
        Invoke(&HintManager::nextTut, 4.5f);
    }
}

void HintManager::nextTut() {
    const auto tutorials = TutorialsHandler::instance;
    if (!IsActive() || !tutorials) return;
    tutorials->CompleteCurrentTutorial();
    tutorials->StartTutorial(TutorialType::CLOSE_HINT_TUTORIAL);
}

// Buys the item the last hint speaks of and puts it into the player's inventory. Every check comes
// before the balance is touched, and a failed hand-over costs nothing.
void HintManager::BuyInstantItem() {
    if (!oldHint || !oldHint->hasBuyOption || !InventoryList::instance) return;
    const ItemName item = oldHint->itemToPurchase;
    const InventoryItem* entry = InventoryList::instance->GetItem(item);
    GameManager* hub = Hub();
    if (!entry || !hub || !hub->inventoryManager) return;
    const int price = entry->price;
    // A balance equal to the price is enough: 50 coins buy an item of 50 and leave 0.
    if (PreferenceManager::currentBalance() < price) {
        Constant::LogDesignEvent("HintPopup:NotEnoughCoins:" + std::string(EnumName(item)));
        if (StoreMenu::Instance)
            StoreMenu::Instance->SpawnCoinsMenu();
        else if (Toast::current)
            Toast::current->Show("Not enough coins.", 1.5f);
        return;
    }
    if (hub->inventoryManager->IsInventoryFull()) return;
    // The bought one passes through the stock: it is paid for only once it is in the hand.
    const int stock = PreferenceManager::GetItemCount(item);
    // With a stock of 0 the count goes to 1, and a successful hand-over brings it back to 0, so
    // payment follows. If it is still 1, which is more than 0, the hand-over failed: the count is
    // reset to 0 and the coins stay.
    PreferenceManager::SetItemCountInStock(item, stock + 1);
    hub->inventoryManager->GetItemFromStock(item);
    if (PreferenceManager::GetItemCount(item) > stock) {
        PreferenceManager::SetItemCountInStock(item, stock);
        return;
    }
    PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() - price);
    if (::HUD* hud = Hud()) hud->updateCoinsValue();
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency, static_cast<float>(price), "InventoryItem",
                               EnumName(item));
    // A context index of 0 or less means the hint has no context to reveal.
    if (oldHint->contextIndex > 0) ContextsQueue::Reveal(oldHint->contextIndex);
    Constant::LogDesignEvent(
        fmt::format("HintPopup:HintReveal:ItemPurchased:{}:Level{}", EnumName(item), HintPoint(hintIndex)));
    if (instantBuyBtn) instantBuyBtn->SetActive(false);
    Close(true);
}

void HintManager::UseInstantItem() {
    // The stock is read again at the tap, because it may have changed since the button was shown.
    if (!oldHint || PreferenceManager::GetItemCount(oldHint->itemToPurchase) <= 0) return;
    GameManager* hub = Hub();
    if (hub && hub->inventoryManager) hub->inventoryManager->GetItemFromStock(oldHint->itemToPurchase);
    if (instantUseBtn) instantUseBtn->SetActive(false);
    Close(true);
}

// Undoes what opening did to the robbers and the player. With `showControls` false the tray and
// joystick are not brought back. Instruction text and tutorial steps are left to `HideHintPanel`.
void HintManager::Close(bool showControls) {
    HoldRobbers(false);
    ::HUD* hud = Hud();
    GameManager* hub = Hub();
    if (hub && hub->playerController) hub->playerController->ResumePlayerMovementRotation();
    if (hud && showControls) {
        hud->ToggleInventoryTrayCanvas(true);
        if (hud->JoyStick) hud->JoyStick->SetActive(true);
    }
    if (hintPanel) hintPanel->SetActive(false);
}

// Many events close the panel to be sure; when it is not open there is nothing to give back.
void HintManager::HideHintPanel() {
    if (!IsOpen()) return;
    // A pending `nextTut` would otherwise start the step about closing a panel that is already
    // closed.
    CancelInvoke(&HintManager::nextTut);
    GameManager* hub = Hub();
    // With the index at 0 the last hint belongs to an earlier instruction and must not replace the
    // present text.
    if (oldHint && hintIndex > 0)
        if (::HUD* hud = Hud(); hud && hud->instructionManager)
            hud->instructionManager->ChangeInstructionText(oldHint->hint);
    // The tray and joystick return unless the level is at its quick end, where they would show
    // over the ending.
    Close(!hub || !hub->isQuickEnd);
    const auto tutorials = TutorialsHandler::instance;
    // Closing the panel at either of the last two hint steps finishes the tutorial and destroys
    // its handler, so this comes last.
    if (tutorials && (tutorials->CurrentTutorialIs(TutorialType::USE_HINT_TUTORIAL) ||
                      tutorials->CurrentTutorialIs(TutorialType::CLOSE_HINT_TUTORIAL)))
        tutorials->CompleteCurrentTutorials();
}

// Makes way for an advert: the controls stay away, the instruction text is kept and the tutorial
// remains at its step, unlike in `HideHintPanel`.
void HintManager::HideHinePanelForOpenAd() {
    if (!IsOpen()) return;
    CancelInvoke(&HintManager::nextTut);
    Close(false);
}

void HintManager::UpdateStarsCount() {
    if (::HUD* hud = Hud()) hud->UpdateStarsText();
    if (totalStarsCount) totalStarsCount->text = std::to_string(PreferenceManager::CurrentStarsBalance.Get());
}

void HintManager::OnCreate() {
    if (revealHintBtn) revealbutton = revealHintBtn->Get<Button>();
}

void HintManager::OnStart() {
    // A second try for a button that was not found at creation.
    if (!revealbutton && revealHintBtn) revealbutton = revealHintBtn->Get<Button>();
}

void HintManager::OnDisable() {
    // The joystick comes back with the panel's manager gone, except after the level has ended,
    // when the end screens are up.
    if (::HUD* hud = Hud(); hud && hud->JoyStick && !hud->LevelEnded()) hud->JoyStick->SetActive(true);
}

COMPONENT(HintManager, Component,
          FIELDS(hintSlots, hintPanel, instantBuyBtn, instantUseBtn, starsAnimation, HintBaseOff, itemThumbnail,
                 UseitemThumbnail, costOfItemTOPurchase, totalStarsCount, myScrollRect, revealHintBtn, revealHintBtn1,
                 buyStars, freeStars, revealHintBtnComp, closeBtnComp, RevealHintSound, contexualHints),
          ACTIONS(ShowHintPanel, HideHintPanel, RevealHint, RevealHints, BuyInstantItem, UseInstantItem, BuyStars,
                  GetFreeStars, UpdateHint));

void HintBlinking::OnEnable() {
    // Enabling the object again must not leave two polling loops running side by side.
    checking_.Stop();
    checking_ = Run(Check());
}

// Returns the button to its resting look, since blinking may have been stopped on the second
// picture. An inactive object starts no new check here; `OnEnable` does that when it comes back.
void HintBlinking::ResetHintBlinking() {
    checking_.Stop();
    blinking_.Stop();
    transform->SetLocalScale(1);
    Show(hintSprite1);
    if (IsActive()) checking_ = Run(Check());
}

void HintBlinking::Show(const Sprite& sprite) {
    if (!hintBtnImage) return;
    hintBtnImage->sprite = sprite;
    hintBtnImage->color = Color::kWhite;
}

// Waits first and asks afterwards, again and again until a hint is available; then it hands over
// to `Blink` and ends.
Routine HintBlinking::Check() {
    for (;;) {
        co_yield Seconds(static_cast<float>(timetoWaitBeforeCheck));
        const GameManager* hub = Hub();
        isHintAvailable = hub && hub->hintManager && hub->hintManager->IsHintAvailable();
        if (isHintAvailable) break;
    }
    blinking_ = Run(Blink());
}

// With a delay of 0.5 seconds, a round of six blinks takes 11 waits, or 5.5 seconds, and is
// followed by a rest of 150 delays, or 75 seconds. The delay is copied at the start, so changing
// the field affects the next run only.
Routine HintBlinking::Blink() {
    const float delay = timeForBlinkingDelay;
    co_yield Seconds(delay);
    for (;;) {
        for (int blink = 1; blink <= 6; ++blink) {
            Show(hintSprite1);
            co_yield Seconds(delay);
            if (hintBlinkingAudioSource) hintBlinkingAudioSource->Play();
            Show(hintSprite2);
            if (blink < 6) co_yield Seconds(delay);
        }
        Show(hintSprite1);
        co_yield Seconds(150 * delay);
        if (!isHintAvailable) co_return;
        co_yield Seconds(delay);
    }
}

COMPONENT(HintBlinking, Component,
          FIELDS(timetoWaitBeforeCheck, timeForBlinkingDelay, hintBtnImage, hintSprite1, hintSprite2,
                 hintBlinkingAudioSource, isHintAvailable),
          ACTIONS(ResetHintBlinking));
COMPONENT(BlinkInRadar, Component, FIELDS(One, two, speed));
COMPONENT(HintObjectsDisableOnInapp, Component);

void FlyinventoryHandler::OnCreate() { instance = this; }

void FlyinventoryHandler::OnStart() {
    // The offer depends on an advert, so without a connection no wait is started here.
    if (Network::IsReachable()) ShowflyingInventory();
}

void FlyinventoryHandler::OnEnable() {
    // The event is static and outlives this object, so `OnDisable` has to remove the handler added
    // here.
    UpdateCurrentItemIndex_Buddy::OnCurrentLevelItemStatusUpdatedEvent.Add(
        this, &FlyinventoryHandler::UpdateCurrentItemIndex_Buddy_OnCurrentLevelItemStatusUpdatedEvent);
}

void FlyinventoryHandler::OnDisable() {
    UpdateCurrentItemIndex_Buddy::OnCurrentLevelItemStatusUpdatedEvent.Remove(
        this, &FlyinventoryHandler::UpdateCurrentItemIndex_Buddy_OnCurrentLevelItemStatusUpdatedEvent);
}

void FlyinventoryHandler::OnDestroy() {
    if (instance.Pointer() == this) instance = nullptr;
}

// Stopping the old wait keeps a single one running; each call begins the 15 seconds anew.
void FlyinventoryHandler::ShowflyingInventory() {
    waiting_.Stop();
    waiting_ = Run(Wait());
}

// Null when no level is loaded or its item index lies outside the list, so callers have to check
// it.
Ref<Vantrel_5::ItemCollection> FlyinventoryHandler::CurrentItem() const {
    const GameManager* hub = Hub();
    const auto level = hub && hub->levelSpawner ? hub->levelSpawner->currentLevelObject : nullptr;
    if (!level || !level->levelItems.HasIndex(level->currentLevelItemIndex)) return nullptr;
    return level->levelItems[level->currentLevelItemIndex];
}

// With no current item, a tap in chapter 1, level 4 is reported as
// "FlyingInventory:Chap1Level4:NONE:Tap".
void FlyinventoryHandler::Log(Ref<Vantrel_5::ItemCollection> item, std::string_view step) const {
    Constant::LogDesignEvent(fmt::format("FlyingInventory:Chap{}Level{}:{}:{}", Constant::currentEpisode,
                                         Constant::CurrLevel, item ? EnumName(item->itemName) : "NONE", step));
}

bool FlyinventoryHandler::PlayerHas(const Vantrel_5::ItemCollection& item) {
    const GameManager* hub = Hub();
    const auto inventory = hub ? hub->inventoryManager : nullptr;
    // An item on its way to the player counts even when there is no inventory to ask.
    if (item.IsBeingCollected()) return true;
    if (!inventory) return false;
    return inventory->IsItemInInventory(item.itemName) ||
           (inventory->currentItem && inventory->currentItem->itemName == item.itemName);
}

// The offer waits while a robber gives chase or the controls are away (a cinematic, the pause screen).
Routine FlyinventoryHandler::Wait() {
    if (!Constant::shouldShowFlyingInventory) co_return;
    co_yield RealSeconds(15);
    // The level, item and robbers are read after the wait, so the offer fits the state at that
    // moment and not the one 15 seconds earlier.
    const GameManager* hub = Hub();
    const auto item = CurrentItem();
    const Sprite picture =
        item && InventoryList::instance ? InventoryList::instance->GetItemImage(item->itemName) : Sprite{};
    bool busy = false;
    if (hub)
        for (int i = 0; i < 2 && i < hub->neighbourController.Count(); ++i)
            busy = busy || (hub->neighbourController[i] && hub->neighbourController[i]->isAlert);
    const ::HUD* hud = Hud();
    busy = busy || (hud && hud->HUDITems && !hud->HUDITems->IsActive());
    // The offer runs until the player has the item: one in the hands, in the tray or on its way to them is never
    // brought out again, which would be a second copy.
    if (item && PlayerHas(*item)) co_return;
    if (item && picture) {
        // The item's object is switched on even if the button has to wait for a calmer moment.
        if (!item->object->ActiveSelf()) item->object->SetActive(true);
        if (!busy) {
            if (inventoryImage) inventoryImage->sprite = picture;
            Log(item, "Show");
            if (flyingInventoryButton) flyingInventoryButton->SetActive(true);
        }
    }
    // Only a busy moment leads to another try from here. Once the button is shown, the reward or a
    // change of the level's item starts the next wait.
    if (busy) ShowflyingInventory();
}

void FlyinventoryHandler::FlyingInventoryTap() {
    const auto item = CurrentItem();
    Log(item, "Tap");
    if (!AdsManager::Instance) return;
    // A missing advert is logged and a load is requested, and the request to show one still goes
    // out.
    if (!AdsManager::Instance->IsRewardedAdReady()) {
        Log(item, "AdNotAvailable");
        AdsManager::Instance->LoadRewardedVideo();
    }
    AdsManager::Instance->ShowRewardedVideo({this, &FlyinventoryHandler::Reward},
                                            {this, &FlyinventoryHandler::OnAdNotShown},
                                            {this, &FlyinventoryHandler::OnAdShown}, true);
}

// One advert gives one item: the button goes before the item is collected, and the event names the item given.
void FlyinventoryHandler::Reward() {
    // The visible button stands for one unpaid reward: a second callback, or one arriving after
    // the offer was withdrawn, finds it hidden and gives nothing.
    if (!flyingInventoryButton || !flyingInventoryButton->ActiveSelf()) return;
    // Kept from before the collection, because looking it up again for the log could give the
    // level's next item.
    const auto item = CurrentItem();
    flyingInventoryButton->SetActive(false);
    if (item) item->OnInteraction();
    ShowflyingInventory();
    Log(item, "Reward");
}

void FlyinventoryHandler::OnAdShown() { Constant::LogDesignEvent("FlyingInventory:rAdButton:rAdDisplayed"); }
void FlyinventoryHandler::OnAdNotShown() { Constant::LogDesignEvent("FlyingInventory:rAdButton:rAdNotAvailable"); }

// The offer on screen was for the earlier item, so it is withdrawn and a new wait begins. If no
// button is showing, a running wait is left alone, as it reads the current item when it ends.
void FlyinventoryHandler::UpdateCurrentItemIndex_Buddy_OnCurrentLevelItemStatusUpdatedEvent() {
    if (!flyingInventoryButton || !flyingInventoryButton->ActiveSelf()) return;
    flyingInventoryButton->SetActive(false);
    ShowflyingInventory();
}

COMPONENT(FlyinventoryHandler, Component, FIELDS(flyingInventoryButton, inventoryImage),
          ACTIONS(ShowflyingInventory, FlyingInventoryTap));

// Enabling this object makes its item the level's current one. The index is written before the
// event is raised, because `FlyinventoryHandler` looks items up by it.
void UpdateCurrentItemIndex_Buddy::OnEnable() {
    const GameManager* hub = Hub();
    if (hub && hub->levelSpawner && hub->levelSpawner->currentLevelObject)
        hub->levelSpawner->currentLevelObject->currentLevelItemIndex = levelItemIndex;
    OnCurrentLevelItemStatusUpdatedEvent();
}

void UpdateCurrentItemIndex_Buddy::FlyingObject() { Logger::Log("Flying object " + object->name); }

COMPONENT(UpdateCurrentItemIndex_Buddy, Component, FIELDS(levelItemIndex), ACTIONS(FlyingObject));

namespace {

// The cover is a child found by name; a button without one is passed over.
void ShowCover(const Ref<Button>& button, bool show) {
    const auto cover = button ? button->transform->FindChild("Cover") : nullptr;
    if (cover) cover->object->SetActive(show);
}

void ShowObjects(std::initializer_list<Ref<GameObject>> objects, bool show) {
    for (const auto& shown : objects)
        if (shown) shown->SetActive(show);
}

}  // namespace

// The coins tutorial appears when it has not been cleared yet, except at level 1 of episode 1.
void ObjectiveTutorialHandler::OnEnable() {
    if (PreferenceManager::IsObjectiveTutorialCleared.Get()) return;
    if (Constant::currentEpisode == 1 && Constant::CurrLevel == 1) return;
    SetActiveFalse();
}

void ObjectiveTutorialHandler::OnStart() { Run(RevealOffers()); }

// The first button appears after half a second and the second a second later, at 1.5 seconds in
// all.
Routine ObjectiveTutorialHandler::RevealOffers() {
    co_yield RealSeconds(0.5f);
    if (buttons.HasIndex(0) && buttons[0]) buttons[0]->SetActive(true);
    co_yield RealSeconds(1);
    if (buttons.HasIndex(1) && buttons[1]) buttons[1]->SetActive(true);
}

// Locks and covers every button, then frees the first one, so that it is the one the pointing hand
// leads to. The loop has to come first, or it would lock that button again.
void ObjectiveTutorialHandler::SetActiveFalse() {
    for (const auto& button : buttons) {
        if (!button) continue;
        button->SetEnabled(false);
        ShowCover(button, true);
    }
    ShowObjects({tooltipText}, true);
    Constant::LogDesignEvent("ObjectiveScreenBoosters:CoinsTutorial:Step1");
    ShowObjects({BackGroundOverlayImageCoin, UpperStrip, CoinTutorialHand, Image}, true);
    if (buttons.HasIndex(0) && buttons[0]) {
        buttons[0]->SetEnabled(true);
        if (const auto animator = buttons[0]->Get<Animator>()) animator->SetEnabled(true);
        ShowCover(buttons[0], false);
    }
    if (buttons.HasIndex(1) && buttons[1])
        if (const auto animator = buttons[1]->Get<Animator>()) animator->SetEnabled(false);
    // Uncovered after the loop, which would cover it again if it is also in `buttons`.
    ShowCover(infiniteenergy, false);
}

// Ends the coins tutorial. The buttons are enabled and uncovered but accept no taps, apart from
// index 2, which is released afterwards. The saved preference makes later calls return at once and
// keeps `OnEnable` from starting the tutorial again.
void ObjectiveTutorialHandler::SetActiveTrue() {
    if (PreferenceManager::IsObjectiveTutorialCleared.Get()) return;
    for (const auto& button : buttons) {
        if (!button) continue;
        button->SetEnabled(true);
        button->interactable = false;
        ShowCover(button, false);
    }
    ShowObjects({tooltipText, Image, BackGroundOverlayImageCoin, UpperStrip, CoinTutorialHand}, false);
    if (buttons.HasIndex(2) && buttons[2]) buttons[2]->interactable = true;
    PreferenceManager::IsObjectiveTutorialCleared.Set(true);
}

COMPONENT(ObjectiveTutorialHandler, Component,
          FIELDS(buttons, Image, tooltipText, BackGroundOverlayImageCoin, UpperStrip, CoinTutorialHand, infiniteenergy),
          ACTIONS(SetActiveFalse, SetActiveTrue));
