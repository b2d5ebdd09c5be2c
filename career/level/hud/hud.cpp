/*
 * Runs the in-level screen: it shows and hides controls, passes button presses on to the player,
 * the inventory, the doors and the robbers' cameras, and carries a win or a fail through to the
 * end of the level. Methods reach the rest of the game through Hub(), Player() and Hints(), which
 * may return null, so callers test the result. ShowLevelWin and LevelFailed share the flag ended_,
 * so the first outcome shuts out the other, and both finish in EndLevel. From there a gift-box
 * match gets its own end screen, while other games go through LeaveLevel to the next scene.
 * Tutorials and adverts stop time by setting its scale to 0, and each needs its closing call to
 * start it again.
 */
#include "career/level/hud/hud.hpp"

#include "career/content/level_fail_case_manager.hpp"
#include "career/core/detection.hpp"
#include "career/core/doors.hpp"
#include "career/core/hands.hpp"
#include "career/core/inventory.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/hud/level_screens.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/assistant.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/helpers/utility_methods.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace {

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::BUTTONCLICKSOUND);
}

// Accepts a null element, so callers can pass optional fields without a check of their own.
void ShowObject(const Ref<GameObject>& element, bool show) {
    if (element) element->SetActive(show);
}

// Shows or hides the whole object that carries the button. To keep it visible but unpressable, use
// its interactable flag, as Toggle_Interact_Btn does.
void ShowButton(const Ref<Button>& button, bool show) {
    if (button) button->object->SetActive(show);
}

// Switches only the pulsing component; the element it sits on stays as visible as it was.
void Pulse(const Ref<Component>& pulse, bool on) {
    if (pulse) pulse->SetEnabled(on);
}

bool SingleGame() { return CentralVariables::GAME_TYPE == CentralVariables::gType::single; }

}  // namespace

// The energy manager is looked up once, here. CloseGamePlayStore reads a null one as "energy is
// not low".
void HUD::OnCreate() {
    Instance = this;
    energyManager = Vantrel_5::EnergyManager::Instance;
}

// Listens for adverts only while enabled. OnDisable must remove what is added here, or the next
// enable would register the handlers twice and each advert would run them twice.
void HUD::OnEnable() {
    if (auto ads = AdsManager::Instance) {
        ads->onAdDisplay.Add(this, &HUD::OnAdDisplay);
        ads->onAdClose.Add(this, &HUD::OnAdClose);
    }
}

void HUD::OnDisable() {
    if (auto ads = AdsManager::Instance) {
        ads->onAdDisplay.RemoveAll(this);
        ads->onAdClose.RemoveAll(this);
    }
}

// Prepares the HUD for a new level. The outcome flags on Constant and CentralVariables are static
// and outlive this object, so a value left by the last level has to be cleared here.
void HUD::OnStart() {
    if (!gameManager) gameManager = GameManager::Instance;
    if (!playerCam) playerCam = Find<JoyStickNew::CameraFollowExample>();
    if (inventoryAnimator) inventoryAnimator->SetBool("Up", true);  // the tray starts out open
    isBoosterPanelShown = false;
    audioSource = Get<AudioSource>();
    // Only a stored 0 is replaced, by 2; another value is kept.
    if (PreferenceManager::GetEnergyRefillFlow_Rad() == 0) PreferenceManager::SetEnergyRefillFlow_Rad(2);
    if (SingleGame()) {
        UpdateStarsText();
        // Whatever state the joystick began in, it ends up active, having been switched off once
        // on the way.
        if (JoyStick) {
            JoyStick->SetActive(false);
            JoyStick->SetActive(true);
        }
    }
    if (PreferenceManager::GetFunctionStatus("FirstTimeGiftPopUpShown") == 0)
        PreferenceManager::SetFunctionPerformed("FirstTimeGiftPopUpShown", 1);
    isLevelCompleted = false;
    // Opens the level for one outcome: until this is false, ShowLevelWin, LevelFailed and
    // OnPausePressed all return early.
    ended_ = false;
    Constant::LevelWinFailDone = false;
    CentralVariables::isLocalMultiplayer = false;
    updateCoinsValue();
    // In a level without the second robber, his view and the switch between views never show.
    if (Constant::HideDunsk()) {
        // The second robber's view must be the third entry of secondaryCameraElements;
        // ToggleSecondaryCameraFromHud relies on the same position.
        if (secondaryCameraElements.Count() > 2) ShowObject(secondaryCameraElements[2], false);
        ShowObject(switchSecondaryCamBtn, false);
    }
    buttonEvent.Add(this, &HUD::DummyEvent);
    // The button's press goes to ButtonEvent first, which decides between placing the held item
    // and calling the handlers in buttonEvent.
    if (SingleGame() && interactButton) interactButton->clicked.Add(this, &HUD::ButtonEvent);
    Run(PreloadAdvert());
}

// Waits five seconds in all, then asks for a rewarded video only if none is ready. The ads manager
// is looked up after the wait, so one that appears in the meantime is still used.
Routine HUD::PreloadAdvert() {
    co_yield Seconds(3);
    co_yield Seconds(2);
    if (auto ads = AdsManager::Instance; ads && !ads->IsRewardedAdReady()) ads->LoadRewardedVideo();
}

// The argument is ignored; a call just starts the same delayed preload as OnStart.
void HUD::LoadAdInGameplay(bool) { Run(PreloadAdvert()); }

void HUD::DummyEvent() { Logger::Log("Dummy Event"); }

// Falls back to the global instance, so the methods here also work before OnStart has filled in
// gameManager.
Ref<GameManager> HUD::Hub() const { return gameManager ? gameManager : GameManager::Instance; }

Ref<PlayerController> HUD::Player() const { return Hub() ? Hub()->playerController : nullptr; }

Ref<HintManager> HUD::Hints() const { return Hub() ? Hub()->hintManager : nullptr; }

// Without a switch manager nothing forbids the robbers' cameras, so the answer is yes.
bool HUD::RobberCamerasAllowed() const {
    const auto cameras = Hub() ? Hub()->secondaryCamSwitchManager : nullptr;
    return !cameras || cameras->CanEnableSecondaryCamera();
}

// A missing perks manager counts as limited energy, which keeps the refill button available.
bool HUD::EnergyUnlimited() const {
    const auto perks = Vantrel_5::TimeBasedPerksManager::instance;
    return perks && perks->isUnlimitedEnergyMode;
}

// Hides its set of controls first and then shows what the list names, so the result doesn't depend
// on what was visible before. For example, {JOYSTICK, PAUSE_BTN} leaves the stick and the pause
// button, lets the player walk again, and sets hudMode to JOYSTICK.
void HUD::ShowUIElements(List<HUDElementsID> elements) {
    using enum HUDElementsID;
    ToggleInventoryTrayCanvas(false);
    ShowButton(interactButton, false);
    ShowButton(dropItemBtn, false);
    ShowObject(JoyStick, false);
    ShowObject(touchControls, false);
    // Movement and turning are both stopped here and given back separately: JOYSTICK resumes
    // movement, TOUCH_PAD resumes rotation. A list with just one of them returns just that half.
    if (auto player = Player()) player->StopPlayerMovementRotation();
    if (hudEnergyMeter) ShowButton(hudEnergyMeter->refillBtn, false);
    ShowObject(pauseBtn, false);
    ShowButton(crouchBtn, false);
    ShowButton(jumpBtn, false);
    ShowObject(energyPanel, false);
    ShowObject(economystarspanel, false);
    ShowButton(hintsBtn, false);
    const auto hints = Hints();
    // The two hint buttons belong to the hint manager, so they are reached through it and skipped
    // when there is none.
    const auto showHintButtons = [&](bool reveal, bool close) {
        if (!hints) return;
        if (reveal) ShowObject(hints->revealHintBtn, true);
        if (close && hints->closeBtnComp) ShowObject(hints->closeBtnComp->object, true);
    };
    if (hints) ShowObject(hints->revealHintBtn, false);
    if (hints && hints->closeBtnComp) ShowObject(hints->closeBtnComp->object, false);
    // An empty list means "hide": the player stays stopped and hudMode keeps its last value. The
    // return also protects the call to front() at the end, which needs at least one entry.
    if (elements.empty()) return;

    for (const HUDElementsID element : elements) {
        // ALL_ELEMENTS makes every shows() test below true, so one pass does the work and the loop
        // can break; entries after it would add nothing.
        const bool all = element == ALL_ELEMENTS;
        const auto shows = [&](HUDElementsID row) { return all || element == row; };
        if (shows(INVENTORY_TRAY)) ToggleInventoryTrayCanvas(true);
        if (shows(INTERACTION_BTN)) ShowButton(interactButton, true);
        if (shows(DROP_BTN)) ShowButton(dropItemBtn, true);
        if (shows(TOUCH_PAD)) {
            if (auto player = Player()) player->ResumePlayerRotation();
            ShowObject(touchControls, true);
        }
        if (shows(PAUSE_BTN)) ShowObject(pauseBtn, true);
        // Under unlimited energy the refill button stays hidden, even when ALL_ELEMENTS is asked
        // for.
        if (shows(ENERGYREFILLBUTTON) && hudEnergyMeter && !EnergyUnlimited())
            ShowButton(hudEnergyMeter->refillBtn, true);
        if (shows(ENENRGYBAR)) ShowObject(energyPanel, true);
        if (shows(STORE_BUTTON)) ShowObject(economystarspanel, true);
        if (shows(JOYSTICK)) {
            if (auto player = Player()) player->ResumePlayerMovement();
            ShowObject(JoyStick, true);
        }
        if (shows(JUMP_BTN)) ShowButton(jumpBtn, true);
        if (shows(HINTS_BTN)) ShowButton(hintsBtn, true);
        showHintButtons(shows(REVEAL_HINT), shows(CLOSE_HINTS));
        if (all) break;
    }
    // Only the first entry is remembered as the mode, so the order of the caller's list matters.
    hudMode = elements.front();
}

// Maps an id to the object that stands for it on screen. It returns null for an id without a case
// here, such as ALL_ELEMENTS, and for an element that isn't assigned; ShowPointer then does
// nothing.
Ref<GameObject> HUD::ElementObject(HUDElementsID element) const {
    using enum HUDElementsID;
    const auto of = [](const auto& component) { return component ? component->object : nullptr; };
    switch (element) {
        case INTERACTION_BTN: return of(interactButton);
        case DROP_BTN: return of(dropItemBtn);
        case CROUCH_BTN: return of(crouchBtn);
        case JUMP_BTN: return of(jumpBtn);
        case INVENTORY_TRAY: return InventoryTray;
        case HINTS_BTN: return of(hintsBtn);
        case JOYSTICK: return JoyStick;
        case TOUCH_PAD: return touchControls;
        case PAUSE_BTN: return pauseBtn;
        case ENENRGYBAR: return energyPanel;
        case STARPANEL: return economystarspanel;
        case ENERGYREFILLBUTTON: return hudEnergyMeter ? of(hudEnergyMeter->refillBtn) : nullptr;
        case REVEAL_HINT: return Hints() ? Hints()->revealHintBtn : nullptr;
        case CLOSE_HINTS: return Hints() ? of(Hints()->closeBtnComp) : nullptr;
        default: return nullptr;
    }
}

// A focused element pulses where it can and shows its pointing hand, the child "Pointer".
void HUD::FocusElements(List<HUDElementsID> elements) {
    using enum HUDElementsID;
    // Old focus is cleared before the new one is set, so just the elements in this list stay
    // marked. An empty list therefore removes the focus altogether.
    Pulse(interactionButtonScale, false);
    Pulse(hintsBtnScale, false);
    const auto hints = Hints();
    if (hints) {
        Pulse(hints->revealHintBtnComp, false);
        Pulse(hints->closeBtnComp, false);
    }
    // Walks the ids from 1 up to STORE_ENERGY_PACAKGE to hide their pointers. An id added after
    // that one would keep its pointer when the focus moves on, so the bound has to move with the
    // enum.
    for (int id = 1; id <= static_cast<int>(STORE_ENERGY_PACAKGE); ++id)
        ShowPointer(static_cast<HUDElementsID>(id), false);
    for (const HUDElementsID element : elements) {
        if (element == INTERACTION_BTN) Pulse(interactionButtonScale, true);
        if (element == HINTS_BTN) Pulse(hintsBtnScale, true);
        if (element == REVEAL_HINT && hints) Pulse(hints->revealHintBtnComp, true);
        if (element == CLOSE_HINTS && hints) Pulse(hints->closeBtnComp, true);
        ShowPointer(element, true);
    }
}

// An element without a child named "Pointer" is passed over, so the hand is optional, but its name
// must match exactly.
void HUD::ShowPointer(HUDElementsID element, bool show) const {
    const auto target = ElementObject(element);
    const auto hand = target ? target->transform->FindChild("Pointer") : nullptr;
    if (hand) hand->object->SetActive(show);
}

// Shows or hides the main group of level controls together, including the booster panel. The tray
// canvas is separate: callers that want it gone too also call ToggleInventoryTrayCanvas.
void HUD::ToggleHudItems(bool b) {
    const auto hub = Hub();
    ShowObject(energyPanel, b);
    ShowObject(HUDITems, b);
    // The state is read back after the change above, so this runs at the first real showing of the
    // group. boosterAdShowed then keeps it from running again, and the second robber is switched
    // off here once at most.
    if (HUDITems && HUDITems->IsActive() && !boosterAdShowed) {
        if (Constant::HideDunsk() && hub && hub->neighbourController.Count() > 1 && hub->neighbourController[1])
            hub->neighbourController[1]->SetActive(false);
        boosterAdShowed = true;
    }
    if (HUDITems && HUDITems->IsActive() && !isBoosterPanelShown) isBoosterPanelShown = true;
    // Done on showing and on hiding alike, so neither direction can bring the switch button back
    // in a level without the second robber.
    if (Constant::HideDunsk()) ShowObject(switchSecondaryCamBtn, false);
    ShowObject(JoyStick, b);
    ShowObject(markerCanvas, b);
    if (auto boosters = boostManager::_instance) boosters->toggleboosterPanel(b);
}

// Switches the canvas component and not its object, so the tray disappears from view while the
// object stays active.
void HUD::ToggleInventoryTrayCanvas(bool b) {
    if (InventoryTrayCanvas) InventoryTrayCanvas->SetEnabled(b);
}

void HUD::Toggle_MovementControls(bool b) {
    ShowObject(touchControls, b);
    ShowObject(JoyStick, b);
}

void HUD::OffButtons() {
    for (const auto& element : ObjectsToOffInCinematics) ShowObject(element, false);
}

// Turns on the whole list. OffButtons keeps no record of earlier states, so an element that was
// hidden before the cinematic is shown after it.
void HUD::OnButtons() {
    for (const auto& element : ObjectsToOffInCinematics) ShowObject(element, true);
}

// Leaves the button in view and only decides whether it can be pressed, unlike ShowButton.
void HUD::Toggle_Interact_Btn(bool b) {
    if (interactButton) interactButton->interactable = b;
}

void HUD::Toggle_DropBtn(bool b) {
    if (dropItemBtn) dropItemBtn->interactable = b;
}

// While the tray is open the "Down" button is the one offered, since lowering is the move left;
// DisableInventoryTray swaps the pair.
void HUD::EnableInventoryTray() {
    if (inventoryAnimator) inventoryAnimator->SetBool("Up", true);
    ShowObject(InventoryTrayToggleButtonDown, true);
    ShowObject(InventoryTrayToggleButtonUp, false);
}

void HUD::DisableInventoryTray() {
    if (inventoryAnimator) inventoryAnimator->SetBool("Up", false);
    ShowObject(InventoryTrayToggleButtonDown, false);
    ShowObject(InventoryTrayToggleButtonUp, true);
}

void HUD::OpenGamePlayStore() {
    ShowObject(lowenergyanimationbutton, false);
    ShowObject(gamePlayInventory, true);
}

void HUD::CloseGamePlayStore() {
    // Energy may have changed while the store was open, so the low-energy button returns only if
    // the energy is low now.
    ShowObject(lowenergyanimationbutton, energyManager && energyManager->IsLowEnergy());
    ShowObject(gamePlayInventory, false);
}

// Plain messages go to the instruction manager; other modes type their text into a panel of their
// own.
void HUD::ShowInstruction(std::string text, InstructionMode mode) {
    if (mode == InstructionMode::INSTRUCTION_MESSAGE) {
        if (instructionManager) instructionManager->ShowTextAtInstruction(std::move(text));
        return;
    }
    // The mode's number is also the panel's place, counted from 1: mode 2 uses
    // instructionPanels[1], and with three panels mode 4 is logged and dropped. The panels must
    // therefore stand in the order of the enum.
    const int panel = static_cast<int>(mode);
    if (mode == InstructionMode::STORE_ENERGY_MESSAGE || panel > instructionPanels.Count()) {
        Constant::LogWarning(fmt::format("No instruction panel {}", panel));
        return;
    }
    const InstructionBox& box = instructionPanels[panel - 1];
    // Emptied before the box is shown, so the last lesson's text isn't seen while the new one
    // begins to type.
    box.instructionText->text.clear();
    ShowObject(box.instructionBox, true);
    if (instructionManager) instructionManager->ShowCurrentInstruction();
    // Typed from the root: a lesson that starts while the controls are away still says it all when they come back.
    RoutineHandle& typing = panelTyping_[box.instructionText.Pointer()];
    // There is one handle for each text, so a new message stops the typing in its own panel and
    // leaves other panels alone. Without the stop, two routines would write into the same text at
    // once.
    typing.Stop();
    typing = Run(Vantrel_5::UtilityMethods::TypeProceduralText(box.instructionText, text, 2));
}

// Hides the boxes but doesn't stop their typing, which the HUD itself runs; the next
// ShowInstruction for the same text does that.
void HUD::HideInstructionPanels() {
    for (const InstructionBox& box : instructionPanels) ShowObject(box.instructionBox, false);
}

// The second argument is ignored: the box stays up until HideObjectInstruction is called.
void HUD::ShowObjectInstruction(const std::string& message, float) {
    descriptionText->text.clear();
    ShowObject(descriptionBox, true);
    describing_.Stop();
    // This routine is started on the text component, not on the HUD as in ShowInstruction. Keeping
    // the handle lets the next message or HideObjectInstruction cut it short.
    describing_ = descriptionText->Run(Vantrel_5::UtilityMethods::TypeProceduralText(descriptionText, message, 1));
}

void HUD::HideObjectInstruction() {
    describing_.Stop();
    if (descriptionBox && descriptionBox->IsActive()) descriptionBox->SetActive(false);
}

// Fills or empties one tray slot. The index isn't checked, so it must be a valid position in
// inventoryTrayButtons. When removing, the sprite passed in is ignored: the slot gets the empty
// picture at 35 percent opacity and can't be pressed.
void HUD::AddItemToHud(int index, Sprite sprite, bool isRemoving) {
    const Ref<Button> slot = inventoryTrayButtons[index];
    const auto picture = slot->object->transform->FindChild("Picture");
    // The picture may sit on a child or on the button itself; one of the two must have an Image,
    // because the result is used unchecked.
    const Ref<Image> image = picture ? picture->Get<Image>() : slot->Get<Image>();
    image->sprite = isRemoving ? hudSprites.inventoryPrimitiveSprite : sprite;
    image->color = isRemoving ? Color{1, 1, 1, 0.35f} : Color{1, 1, 1, 1};
    slot->interactable = !isRemoving;
}

void HUD::SelectItemAtIndex(int index) {
    const auto hub = Hub();
    if (hub && hub->inventoryManager) hub->inventoryManager->SelectItem(index);
}

// When the held item matches a placer, the drop button places it instead of letting it fall, just
// as the interaction button does in ButtonEvent.
void HUD::DropItem() {
    const auto player = Player();
    if (!player) return;
    if (player->interactionWithView && player->interactionWithView->IsPlacerMatched) {
        Applyitem();
    } else if (player->itemsHolder) {
        player->itemsHolder->DropCurrentItem(false, 0.2f);
    }
}

void HUD::Applyitem() {
    if (auto player = Player(); player && player->itemsHolder) player->itemsHolder->ApplyItem();
}

// The match is tested at the moment of the press, and placing takes precedence: the handlers in
// buttonEvent are not called for that press.
void HUD::ButtonEvent() {
    const auto player = Player();
    if (player && player->interactionWithView && player->interactionWithView->IsPlacerMatched) {
        Applyitem();
    } else {
        buttonEvent();
    }
}

// Leaves ButtonEvent as the button's sole handler. Clearing first prevents a second registration,
// which would run the action twice for one press, but it also drops handlers that others have
// added. interactButton must be set.
void HUD::ButtonForPlacer() {
    interactButton->clicked.Clear();
    interactButton->clicked.Add(this, &HUD::ButtonEvent);
}

void HUD::Toggle_Crouch() {
    if (auto player = Player()) player->ToggleCrouchMode();
}

// The icon shows what a press will do, not the current posture: a crouching player sees the
// standing sprite.
void HUD::ChangeSitButtonState(bool isCrouch) {
    if (!crouchBtn) return;
    const auto icon = crouchBtn->object->transform->FindChild("Icon");
    const Ref<Image> image = icon ? icon->Get<Image>() : crouchBtn->Get<Image>();
    image->sprite = isCrouch ? hudSprites.standStateSprite : hudSprites.crouchStateSprite;
}

// The value is added, not set, so a call with the opposite sign undoes it. Both speeds move
// together: with movementSpeed 2 and originalSpeed 4, a value of 1 gives 3 and 5, and the label
// reads "PlayerSpeed: 5.00".
void HUD::ChangePlayerSpeed(float val) {
    const auto player = Player();
    if (!player || !player->controller3DExample) return;
    auto& walk = *player->controller3DExample;
    walk.movementSpeed += val;
    walk.originalSpeed += val;
    if (playerSpeed) playerSpeed->text = fmt::format("PlayerSpeed: {:.2f}", walk.originalSpeed);
}

void HUD::ChangeCrossHairToHighlightedMode(bool b) {
    // Repeated calls with the same state cost nothing and don't touch the images or the animator.
    if (b == isCrossHairFocused) return;
    isCrossHairFocused = b;
    if (!crosshairImage) return;
    crosshairImage->transform->SetLocalScale(Vec3(b ? focusedSize : normalSize));
    const Color color = b ? focusedCrosshairColor : normalCrosshairColor;
    for (const Ref<Image>& part : {crosshairImage, crosshairChild1, crosshairChild2})
        if (part) part->color = color;
    if (auto spin = crosshairImage->Get<Animator>()) spin->SetEnabled(b);
}

// Freezes the player, the view and the robbers, then clears the controls. Used when a level is won
// and before a match's end screen.
void HUD::DisableControls() {
    const auto hub = Hub();
    if (auto player = Player()) {
        player->SetRigidybodyKinematic(true);
        if (player->controller3DExample) player->controller3DExample->SetEnabled(false);
    }
    if (playerCam) playerCam->SetEnabled(false);
    if (hub) {
        for (const auto& robber : hub->neighbourController) {
            if (!robber) continue;
            if (robber->NavAgent) robber->NavAgent->SetEnabled(false);
            ShowObject(robber->secondaryCamera, false);
            robber->SetActive(false);
        }
    }
    ToggleHudItems(false);
    ToggleInventoryTrayCanvas(false);
}

// Gives control back to the player and restarts the robbers' navigation agents. The robbers'
// objects and cameras, which DisableControls switched off, are left as they are.
void HUD::EnableControls() {
    const auto hub = Hub();
    if (auto player = Player()) {
        player->SetRigidybodyKinematic(false);
        if (auto walk = player->controller3DExample) {
            walk->SetEnabled(true);
            walk->isActive = true;
        }
    }
    if (playerCam) playerCam->SetEnabled(true);
    if (hub) {
        for (const auto& robber : hub->neighbourController)
            if (robber && robber->NavAgent) robber->NavAgent->SetEnabled(true);
    }
    ToggleHudItems(true);
    ToggleInventoryTrayCanvas(true);
}

void HUD::ShowLevelWin() {
    // A level has one outcome: a win after a fail would pay for a lost level.
    if (isLevelCompleted || ended_) return;
    // The two flags differ in use: ended_ blocks a later outcome and the pause screen, while
    // isLevelCompleted tells ShowMatchEnd that the outcome was a win.
    isLevelCompleted = true;
    ended_ = true;
    for (const auto& robber : neighborObj) ShowObject(robber, false);
    updateCoinsValue();
    ShowLevelCompleteAfterDelay();
}

// Despite its name it waits for nothing itself; the work is done at once, and timing is left to
// EndLevel.
void HUD::ShowLevelCompleteAfterDelay() {
    const auto hub = Hub();
    DisableControls();
    if (SingleGame()) {
        disableAssitant();
        if (hub && hub->inventoryManager) hub->inventoryManager->CheckForPersistentItemsOnLevelEnd();
        // The last part joins phase, level and variant without separators: phase A, level 12 and
        // variant B give "A12B". LevelFailed builds it the same way, so both outcomes are logged
        // under one name.
        Constant::LogProgressionEvent(
            ProgressionStatus::Complete, Constant::World, Constant::Point,
            fmt::format("{}{}{}", Constant::Phase, Constant::CurrLevel, Constant::LevelVariant));
        ToggleHudItems(false);
        ToggleInventoryTrayCanvas(false);
        if (!(Constant::currentEpisode == 1 && Constant::CurrLevel == 2)) ShowObject(LevelWinScreenCamera, true);
    }
    if (hub && hub->currentLevelBasedUI) hub->currentLevelBasedUI->SetActive(false);
    // The result is recorded before the level spawner and EndLevel are called, so whatever they
    // run finds it already set.
    Constant::LevelWinFailDone = true;
    isLevelCompleted = true;
    Constant::IsLevelComplete = true;
    if (hub && hub->levelSpawner) hub->levelSpawner->CheckForTutorialLevel();
    EndLevel();
}

void HUD::LevelFailed(float delay, LevelFailCase failCase) {
    const auto hub = Hub();
    // The first outcome ends the level: a second fail would count twice and return the stock twice.
    if (isLevelCompleted || ended_) return;
    // Set before the calls below, so if one of them reports a fail again, that report is turned
    // away.
    ended_ = true;
    Constant::LevelFailCount += 1;
    Constant::LevelWinFailDone = true;
    if (SingleGame()) {
        if (hub) {
            for (const auto& mover : hub->wayPointMovement)
                if (mover) ShowObject(mover->SecondaryCamera, false);
        }
        Constant::LogProgressionEvent(
            ProgressionStatus::Fail, Constant::World, Constant::Point,
            fmt::format("{}{}{}", Constant::Phase, Constant::CurrLevel, Constant::LevelVariant));
        disableAssitant();
        // The cause is handed to the hub's levelFail object, in single games only; in a match
        // failCase is not used.
        if (hub && hub->levelFail) hub->levelFail->levelFailCase = failCase;
        ToggleHudItems(false);
        if (auto hints = Hints()) hints->HideHintPanel();
        ToggleInventoryTrayCanvas(false);
        if (hub && hub->inventoryManager) hub->inventoryManager->CheckForPersistentItemsOnLevelEnd();
    }
    ShowObject(lowenergyanimationbutton, false);
    Constant::IsLevelFail = true;
    EndLevel(delay);
}

// A delay lets what was planned before the end be seen first, such as the player's fall on his side.
void HUD::EndLevel(float delay) {
    // The gift-box heist ends on its own screen, over the house.
    if (CentralVariables::GAME_TYPE == CentralVariables::gType::multi) {
        // A match always waits one second, whatever delay was passed in.
        Invoke(&HUD::ShowMatchEnd, 1);
        return;
    }
    // Zero or a negative delay leaves at once. With a delay of 2, the next scene is asked for
    // after about 2.25 seconds, since LeaveLevel adds its own quarter second.
    if (delay > 0)
        Invoke(&HUD::LeaveLevel, delay);
    else
        LeaveLevel();
}

void HUD::LeaveLevel() {
    // The background goes up before the short wait, so the controls and the house are already
    // covered when the scene changes.
    ShowObject(waitingBg, true);
    Invoke(&HUD::IntermediateToGameplay_ForLevelCompleteandLevelFail, 0.25f);
}

// After a win the controls are already off and this repeats it; after a fail this is the first
// time, because LevelFailed leaves them on.
void HUD::ShowMatchEnd() {
    DisableControls();
    ShowObject(isLevelCompleted ? LevelWinScreen : LevelFailScreen, true);
}

void HUD::IntermediateToGameplay_ForLevelCompleteandLevelFail() {
    Scenes::Load(Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail);
}

void HUD::ShowRevivePopup() {
    if (!revivePopup) return;
    // The popup hangs under the fail canvas if there is one, otherwise under the HUD itself.
    const auto parent = levelFailedParentCanvas ? levelFailedParentCanvas->transform : transform;
    reviveScreen = Instantiate(revivePopup, parent)->Get<ReviveScreen>();
    if (auto guide = FootstepsGuideManager::instance) guide->footstepsDisable(true);
}

void HUD::OnPausePressed() {
    if ((LevelFailScreen && LevelFailScreen->IsActive()) || (LevelWinScreen && LevelWinScreen->IsActive())) return;
    // An ended level may still be on screen during its closing delay; pausing then is refused, so
    // the pause screen can't cover the end.
    if (ended_) return;
    PlayClick();
    ToggleInventoryTrayCanvas(false);
    if (auto player = Player()) ShowObject(player->joyStick, false);
    if (PauseScreen) PauseScreen->SetActive(true);
    ShowObject(lowenergyanimationbutton, false);
    if (auto boosters = boostManager::_instance) boosters->toggleBoosterCanvas(false);
    if (auto hints = Hints()) hints->HideHinePanelForOpenAd();
    const auto hub = Hub();
    // The stock panel is closed by firing its close button's own handlers, so everything tied to a
    // normal close happens here too.
    if (hub && hub->stockInventory && hub->stockInventory->object->IsActive() && gameplayInventoryCloseBtn)
        gameplayInventoryCloseBtn->clicked();
    if (auto store = StoreMenu::Instance; store && StoreMenu::storeOpenedTab != MenuTab::NONE) store->HideStoreMenu();
}

void HUD::ShowWaitingBg() { ShowObject(waitingBg, true); }

void HUD::ShowHintPopUp() {
    if (auto hints = Hints()) hints->ShowHintPanel();
}

void HUD::updateCoinsValue() {
    if (CoinsValue) CoinsValue->text = std::to_string(PreferenceManager::currentBalance());
}

void HUD::UpdateStarsText() {
    if (starCountText) starCountText->text = std::to_string(PreferenceManager::CurrentStarsBalance.Get());
}

void HUD::ShowStarFromPosition(Vec3) {
    if (!starImage) return;
    starImage->SetActive(true);
    if (auto anim = starImage->Get<Animator>()) anim->SetTrigger("anim");
    Invoke(
        [star = starImage] {
            // The callback holds its own reference and tests it, because the star may be gone by
            // the time it runs.
            if (star) star->SetActive(false);
        },
        1.2f);
}

// Changes the volume only, so the source goes on playing unheard; ToggleAmbienceSource switches
// the source itself. The 0.8 matches the level at which EnhanceBgSound stops.
void HUD::ToggleAmbienceSound(bool b) {
    if (ambienceSound) ambienceSound->volume = b ? 0.8f : 0;
}

void HUD::ToggleAmbienceSource(bool b) {
    if (ambienceSound) ambienceSound->SetEnabled(b);
}

// Fades the ambience down by 0.1 every tenth of a second and stops once it is at about 0.1, not at
// silence. From 0.8 that takes roughly seven steps. The source is copied at the start, so the fade
// stays with it if the field changes.
Routine HUD::LowerTheBgSound() {
    const auto source = ambienceSound;
    co_yield Seconds(0.1f);
    while (source && source->volume > 0.1f) {
        co_yield Seconds(0.1f);
        source->volume -= 0.1f;
    }
}

// The counterpart of LowerTheBgSound, after a delay. The volume is tested before each step, so it
// can pass 0.8 by less than one step: 0.75 becomes 0.85 and the loop ends.
Routine HUD::EnhanceBgSound(float delay) {
    const auto source = ambienceSound;
    co_yield Seconds(delay);
    while (source && source->volume < 0.8f) {
        co_yield Seconds(0.1f);
        source->volume += 0.1f;
    }
}

// Stops game time and the ambience for the length of the advert. OnAdClose has to follow, or the
// level stays frozen and silent.
void HUD::OnAdDisplay() {
    Time::SetScale(0);
    ToggleAmbienceSource(false);
}

void HUD::OnAdClose() {
    Time::SetScale(1);
    ToggleAmbienceSource(true);
}

// Records whether the robbers' view is offered to the player at all; isSecondaryCamActive records
// whether it is showing now. ToggleCam needs both.
void HUD::ToggleSecondaryCameraInteractiveElements(bool toggle) {
    isSecondaryCameraEnabled = toggle;
    ShowButton(toggleCamBtn, toggle);
    ShowObject(switchSecondaryCamBtn, toggle);
}

void HUD::ToggleSecondaryCameraFromHud(bool b) {
    // Only switching on needs permission. Switching off goes through regardless, so the view can't
    // get stuck on screen.
    if (b && !RobberCamerasAllowed()) return;
    for (const auto& element : secondaryCameraElements) ShowObject(element, b);
    // The loop above has just shown the third element with the rest, so it is hidden again where
    // the second robber is absent.
    if (Constant::HideDunsk() && secondaryCameraElements.Count() > 2) ShowObject(secondaryCameraElements[2], false);
}

// When the cameras aren't allowed, the button is left as it was, except that a level without the
// second robber hides it in either case.
void HUD::ToggleSecondaryCamraSwitchButton(bool toggle) {
    if (RobberCamerasAllowed()) ShowObject(switchSecondaryCamBtn, toggle);
    if (Constant::HideDunsk()) ShowObject(switchSecondaryCamBtn, false);
}

void HUD::SetToggleCamSprites(bool on) {
    if (!toggleCamBtn) return;
    const auto icon = toggleCamBtn->object->transform->FindChild("Icon");
    const Ref<Image> image = icon ? icon->Get<Image>() : toggleCamBtn->Get<Image>();
    image->sprite = on ? hudSprites.toggleCamSimpleEnableSprite : hudSprites.toggleCamSimpleDisableSprite;
}

// Flips the robbers' view at the player's press. The panel elements follow only while the view is
// offered, but the icon and the hub's cameras follow each time.
void HUD::ToggleCam() {
    const auto hub = Hub();
    PlayClick();
    isSecondaryCamActive = !isSecondaryCamActive;
    if (isSecondaryCameraEnabled) {
        ToggleSecondaryCameraFromHud(isSecondaryCamActive);
        ToggleSecondaryCamraSwitchButton(isSecondaryCamActive);
    }
    SetToggleCamSprites(isSecondaryCamActive);
    if (hub) hub->Toggle_SecondaryCamera(isSecondaryCamActive);
    if (Constant::HideDunsk()) ToggleSecondaryCamraSwitchButton(false);
}

// Sets the state instead of flipping it, for callers that know what they want. It plays no click,
// leaves the switch button alone and doesn't ask whether the view is offered.
void HUD::ToggleSecondaryCameraExplicit(bool b) {
    const auto hub = Hub();
    isSecondaryCamActive = b;
    ToggleSecondaryCameraFromHud(b);
    SetToggleCamSprites(b);
    if (hub) hub->Toggle_SecondaryCamera(b);
    Constant::DebuggingLog(fmt::format("Value of B:{}", b));
}

// Disables both robbers' cameras directly. The panel is hidden before the hub is tested, so that
// much happens even without a hub.
void HUD::TurnOffSecondarySmallCam() {
    const auto hub = Hub();
    isSecondaryCamActive = false;
    ToggleSecondaryCameraFromHud(false);
    if (!hub) return;
    if (hub->dunskSecondaryCamera) hub->dunskSecondaryCamera->SetEnabled(false);
    if (hub->parvoSecondaryCamera) hub->parvoSecondaryCamera->SetEnabled(false);
}

void HUD::MoveUiElement(Vec2 position) {
    if (!toggleCamBtn) return;
    if (auto rect = toggleCamBtn->Get<Rect>()) rect->SetAnchoredPosition(position);
}

namespace {
// True in level 1 until DoorOpenPressed stores that the lesson is done, so the lesson comes back
// if the level is left before then.
bool DoorTutorialDue() { return Constant::CurrLevel == 1 && PreferenceManager::getDoorUnlockTutorial() == 0; }
}  // namespace

// Makes this door the target of the button. During the door lesson it also ends the walking
// lesson, marks the button and stops time, which DoorOpenPressed starts again.
void HUD::showDoorOpenButton(Ref<DoorManual> pCurrDoor) {
    currentDoor = pCurrDoor;
    ShowObject(doorOpenButton, true);
    ShowObject(doorCloseButton, false);
    if (!DoorTutorialDue()) return;
    Constant::LogDesignEvent("ForwardTutorial:End");
    Constant::LogDesignEvent("DoorTutorial:Start");
    HideForwardTutorialScreen();
    if (auto hints = Hints()) hints->UpdateHint();
    // The lesson's marker must be the button's first child; DoorOpenPressed hides it by the same
    // position.
    if (doorOpenButton && doorOpenButton->transform->ChildCount() > 0)
        doorOpenButton->transform->Child(0)->object->SetActive(true);
    Time::SetScale(0);
}

void HUD::showDoorCloseButton(Ref<DoorManual> pCurrDoor) {
    currentDoor = pCurrDoor;
    ShowObject(doorCloseButton, true);
    ShowObject(doorOpenButton, false);
}

// Only the door that holds the buttons can take both away. If door A offers itself, then door B,
// and A is left afterwards, A's call doesn't match currentDoor and B keeps its open button; in
// level 1 the close button is hidden all the same.
void HUD::hideDoorButton(Ref<DoorManual> pCurrDoor) {
    if (pCurrDoor == currentDoor) {
        currentDoor = nullptr;
        ShowObject(doorOpenButton, false);
        ShowObject(doorCloseButton, false);
    } else if (Constant::CurrLevel == 1) {
        ShowObject(doorCloseButton, false);
    }
}

void HUD::DoorOpenPressed() {
    if (!currentDoor) return;
    // Both buttons go before the door acts, so a button that the door asks for in response isn't
    // hidden again.
    ShowObject(doorOpenButton, false);
    ShowObject(doorCloseButton, false);
    currentDoor->InterActDoor();
    if (!DoorTutorialDue()) return;
    Constant::LogDesignEvent("DoorTutorial:End");
    if (auto hints = Hints()) hints->UpdateHint();
    if (doorOpenButton && doorOpenButton->transform->ChildCount() > 0)
        doorOpenButton->transform->Child(0)->object->SetActive(false);
    Time::SetScale(1);
    // Stored after the other closing steps, because it makes DoorTutorialDue false from here on.
    PreferenceManager::setDoorUnlockTutorial(1);
}

// Counts as seen once it is shown, not once it is closed. Time stands still until
// hideStunGunTutorial.
void HUD::showStunGunTutorial() {
    Time::SetScale(0);
    PreferenceManager::setStunGunTutorial();
    ShowIf(StunGunTutorial, true);
}

// Lets time run again and leads straight on to the running lesson.
void HUD::hideStunGunTutorial() {
    Time::SetScale(1);
    ShowIf(StunGunTutorial, false);
    ShowIf(RunTutorial, true);
}

void HUD::ShowAssistant() {
    if (!Assistant) return;
    // The leading colons are needed: inside HUD the plain name means the field, which hides the
    // class.
    if (auto assistant = Assistant->Get<::Assistant>()) assistant->ShowAssistant();
}

// Registers members by name, so a field or action that is renamed or removed in the class has to
// be changed in these lists as well.
COMPONENT(HUD, Component,
          FIELDS(handIcon, switchSecondaryCamBtn, levelFailedParentCanvas, gameManager, LevelWinScreen,
                 LevelWinScreenCamera, LevelFailScreen, HUDITems, Assistant, waitingBg, InventoryTray, InstructionText,
                 InventoryTrayToggleButtonUp, InventoryTrayToggleButtonDown, doorOpenButton, doorCloseButton,
                 revivePopup, pauseBtn, interactionBtn, PauseScreen, neighborObj, InventoryTrayCanvas, descriptionBox,
                 markerCanvas, markerImage, ObjectsToOffInCinematics, JoyStick, energyPanel, economystarspanel, flash,
                 starImage, gamePlayInventory, CoinsValue, starCountText, descriptionText, playerSpeed,
                 respawnPointParvoUpper, respawnPointParvoLower, respawnPointDunskUpper, respawnPointDunskLower,
                 ambienceSound, parvoChaseAudio, DunskChaseAudio, cnThrowTouchpad, touchControls, joystickControl,
                 playerCam, interactButton, dropItemBtn, crouchBtn, jumpBtn, hintsBtn, toggleCamBtn,
                 gameplayInventoryCloseBtn, SitButtonBlocker, inventoryTrayButtons, interactionButtonScale,
                 inventoryTryBtnScale, hintsBtnScale, hintBlinking, crosshairImage, crosshairChild1, crosshairChild2,
                 normalCrosshairColor, focusedCrosshairColor, normalSize, focusedSize, hudSprites, instructionPanels,
                 instructionManager, secondaryCameraElements, screenElectricEffect, screenHurtEffect,
                 screenExplosionEffect, BombExplosionEffect, ChaseEffect, hudEnergyMeter, lowenergybutton,
                 lowenergyanimationbutton, coinsDeductionParent, energyRefillPanelOnCoins, energyRefillPanelOnRad,
                 rewardedPanel, ConfirmationPopUpForRAd, defaultViewRewardedPanel, AdnotLoadedViewRewardedPanel,
                 congratulationText, StunGunTutorial, RunTutorial, forwardJoystickTutorial, rotateTutorialScreen,
                 inventoryAnimator),
          ACTIONS(ShowLevelWin, ShowRevivePopup, ButtonEvent, Applyitem, DropItem, DoorOpenPressed, SelectItemAtIndex,
                  ToggleJump, ToggleIsJumped, ToggleCam, OnPausePressed, Toggle_Crouch, ThrowObject,
                  EnableInventoryTray, DisableInventoryTray, HideObjectInstruction, HideInstructionPanels,
                  ToggleHudItems, ToggleInventoryTrayCanvas, Toggle_MovementControls, OffButtons, OnButtons,
                  Toggle_ScreenEffect, Toggle_ScreenExplosion, Toggle_ScreenDamage, ExplodeBomb,
                  ShowRotateTutorialScreen, HideRotateTutorialScreen, ShowForwardTutorialScreen,
                  HideForwardTutorialScreen, HideRunTutorial, showStunGunTutorial, hideStunGunTutorial, EnableAssistant,
                  disableAssitant, ShowAssistant, TurnOffSecondarySmallCam, ToggleSecondaryCameraExplicit,
                  EnlargeSecondaryCamera, ShowWaitingBg, ShowHintPopUp, OpenGamePlayStore, CloseGamePlayStore,
                  updateCoinsValue, UpdateStarsText, ToggleAmbienceSound, RefillEnergy, ShowEnergyRefillOnRadPanel,
                  ShowEnergyRefillOnCoinsPanel, OnSpendCoinsToRefillEnergy, OnCoinsEnergyRefillNoPressed,
                  OnRadEnergyRefillNoPressed, RefillEnergyWithRad, OnWatchVideoToRefillEnergyRAD,
                  OnWatchVideoToRefillEnergy, OpenEnergyPurchasePanel, OpenStarPurchasePanel, GetFreeStars,
                  ShowRewardedVideoEvent, GameOverReward, PurchaseStarOnRad, ShowRewardedPanel, HideRewardedPanel,
                  StunRewardedVideo, EnableConfirmationPopUpForRAd),
          ORDER(-45));
