#include "career/level/guides.hpp"

#include "career/core/player/energy.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/store.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

void HintManager::HideHintPanel() {}

namespace Vantrel_5 {

namespace {

::HUD* Hud() { return ::HUD::Instance.Pointer(); }

void ShowAll(const List<Ref<GameObject>>& objects, bool show) {
    for (const auto& shown : objects)
        if (shown) shown->SetActive(show);
}

void SetRobbersCountdown(bool tutorial) {
    const GameManager* hub = GameManager::Instance.Pointer();
    if (!hub) return;
    for (const auto& mover : hub->wayPointMovement)
        if (mover) mover->remainingTimeToMoveToPlayer = tutorial ? 20000 : mover->remainingTimeValue;
}

}  // namespace

void TutorialsHandler::OnCreate() {
    if (instance && instance.Pointer() != this) Destroy(instance->object);
    instance = this;
}

void TutorialsHandler::OnStart() {
    if (!PreferenceManager::AllTutorialsPerformed.Get()) StartTutorial(startingTutorial);
}

void TutorialsHandler::OnDestroy() {
    if (instance.Pointer() == this) instance = nullptr;
}

void TutorialsHandler::StartTutorial(TutorialType tutorial) {
    if (tutorial == TutorialType::HINT_TUTORIAL) {
        const GameManager* hub = GameManager::Instance.Pointer();
        if (!hub || !hub->hintManager || !hub->hintManager->IsHintAvailable()) return;
    }
    SetRobbersCountdown(true);
    const auto found = std::ranges::find_if(
        tutorials, [&](const Tutorial& t) { return t.tutorialType == tutorial && !t.isCompleted; });
    if (found == tutorials.end()) return;
    Tutorial& step = *found;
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
    if (player && player->controller3DExample) player->controller3DExample->isActive = !step.stopPlayerMovement;
    if (player && player->cameraFollowExample) player->cameraFollowExample->isActive = !step.stopPlayerRotation;
    current_ = static_cast<int>(found - tutorials.begin());
    currentTutorial = step.tutorialType;
    if (hud && !step.tutorialText.empty()) {
        hud->HideInstructionPanels();
        hud->ShowInstruction(step.tutorialText, step.instructionMode);
    }
    StopAllRoutines();
    const Ref<Transform> pivot = hub && hub->playerCam ? hub->playerCam->transform->Parent() : nullptr;
    if (step.objectToLookAt && pivot) {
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
        pivot->SetRotation(Slerp(pivot->Rotation(), target, rotationSpeed * Time::Delta()));
        const Vec3 now = pivot->EulerAngles();
        float off = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const float delta = DeltaAngle(now[axis], goal[axis]);
            off += delta * delta;
        }
        if (off <= 0.2f) break;
        co_yield EndOfFrame();
    }
}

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
        if (step.isLevelMarkTutorial && hub && hub->levelSpawner) hub->levelSpawner->CheckForTutorialLevel();
    }
    PreferenceManager::SetGivenTutorialPerformed(tut);
    if (::HUD* hud = Hud()) {
        hud->HideInstructionPanels();
        if (hud->instructionManager) hud->instructionManager->ShowTextAtInstruction("");
    }
}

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
    if (instance.Pointer() == this) instance = nullptr;
    Destroy(object);
}

void TutorialsHandler::HintTutorialStartHandling() {
    if (!CurrentTutorialIs(TutorialType::HINT_TUTORIAL)) return;
    CompleteCurrentTutorial();
    StartTutorial(TutorialType::REVEAL_HINT_TUTORIAL);
}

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
    PreferenceManager::IsEnergyTutorialPlayed.Set(true);
    TidyStockInventory();
    Logger::LogError("Energy Tutorial ");
    CompleteCurrentTutorials();  // the handler goes with it: nothing after this line
}

void TutorialsHandler::EnergyStoreTutorialHandling() {
    if (::HUD* hud = Hud()) hud->FocusElements({HUDElementsID::NONE});
    if (EnergyManager::Instance) EnergyManager::Instance->RefillEnergyByDrink(false);
    if (StoreMenu::Instance) StoreMenu::Instance->HideStoreMenu();
    Logger::LogError("Energy Tutorial ");
    EnergyTutorialCompletionHandling();
}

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
    if (waitBeforeTriggerEvent > 0)
        Invoke(&TutorialWayPoints::TutorialPointTriggerEvent, waitBeforeTriggerEvent);
    else
        TutorialPointTriggerEvent();
}

void TutorialWayPoints::ToggleObjects() {
    ShowAll(objectsToEnable, true);
    ShowAll(objectsToDisable, false);
}

void TutorialWayPoints::LogEventOnce() {
    if (eventToLog.empty() || isEventLogged) return;
    isEventLogged = true;
    Constant::LogDesignEvent(eventToLog);
}

void TutorialWayPoints::TutorialPointTriggerEvent() {
    ToggleObjects();
    LogEventOnce();
    const auto handler = TutorialsHandler::instance;
    if (CompleteTutorial && handler) handler->CompleteCurrentTutorial();
    if (hideInstructionPanels)
        if (::HUD* hud = Hud()) hud->HideInstructionPanels();
    const bool done = checkPrefsBeforeStart && PreferenceManager::IsGivenTutorialPerformed(tutorialToStart);
    if (handler && !done) handler->StartTutorial(tutorialToStart);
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
    look->RotationSpeed = PreferenceManager::GetSensitivityValue();
}

void EnableRotation::DisableJoystick() {
    if (::HUD* hud = Hud(); hud && hud->JoyStick) hud->JoyStick->SetActive(false);
}

COMPONENT(TutorialsHandler, Component,
          FIELDS(tutorialsHUD, startingTutorial, tutorials, currentTutorial, rotationSpeed, completeCurrentTutorial),
          ACTIONS(CompleteCurrentTutorial, CompleteCurrentTutorials, NullifyTutorial, HintTutorialStartHandling,
                  HandlePostPurchaseTutorial, LockPickTutorialCompletionHandling, CameraTutorialHandling,
                  EnergyTutorialCompletionHandling, EnergyStoreTutorialHandling));
COMPONENT(TutorialWayPoints, Component,
          FIELDS(eventToLog, CompleteTutorial, tutorialToStart, useTrigger, startEvent, checkPrefsBeforeStart,
                 hideInstructionPanels, isEventLogged, waitBeforeTriggerEvent, objectsToEnable, objectsToDisable,
                 hideStore),
          ACTIONS(TutorialPointTriggerEvent, StartEvent));
COMPONENT(EnableRotation, Component, FIELDS(faceToward), ACTIONS(EnableRotate, DisableJoystick));
COMPONENT(IntractiveTutorial, Component);

}  // namespace Vantrel_5

void FootstepsGuideManager::DisableUsedFootsteps(bool, Ref<GameObject>) {}
void FootstepsGuideManager::UpdateCounter() {}
void FlyinventoryHandler::UpdateCurrentItemIndex_Buddy_OnCurrentLevelItemStatusUpdatedEvent() {}

COMPONENT(HintManager, Component, ACTIONS(HideHintPanel));
COMPONENT(FootstepsGuideManager, Component);
COMPONENT(FlyinventoryHandler, Component);
COMPONENT(MarkerHandler, Component);

namespace {

void ShowCover(const Ref<Button>& button, bool show) {
    const auto cover = button ? button->transform->FindChild("Cover") : nullptr;
    if (cover) cover->object->SetActive(show);
}

void ShowObjects(std::initializer_list<Ref<GameObject>> objects, bool show) {
    for (const auto& shown : objects)
        if (shown) shown->SetActive(show);
}

}  // namespace

void ObjectiveTutorialHandler::OnEnable() {
    if (PreferenceManager::IsObjectiveTutorialCleared.Get()) return;
    if (Constant::currentEpisode == 1 && Constant::CurrLevel == 1) return;
    SetActiveFalse();
}

void ObjectiveTutorialHandler::OnStart() { Run(RevealOffers()); }

Routine ObjectiveTutorialHandler::RevealOffers() {
    co_yield RealSeconds(0.5f);
    if (buttons.HasIndex(0) && buttons[0]) buttons[0]->SetActive(true);
    co_yield RealSeconds(1);
    if (buttons.HasIndex(1) && buttons[1]) buttons[1]->SetActive(true);
}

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
    ShowCover(infiniteenergy, false);
}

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
