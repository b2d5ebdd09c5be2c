/*
 * Runs the screens that interrupt a level: panels that take over the view, the pause screen and
 * the escape offered after a capture. Each does its work as it is switched on and off, hiding the
 * HUD and holding the player or the clock, then handing them back. They reach the rest of the
 * level through the `HUD` and `GameManager` singletons and check most links for null, so a level
 * may lack some of them. Pausing is undone partly in `OnDisable` and partly by the button pressed,
 * so a new way out needs both halves.
 */
#include "career/level/hud/level_screens.hpp"

#include "career/content/caught_cinematic.hpp"
#include "career/core/inventory.hpp"
#include "career/core/player/body.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/boosters.hpp"
#include "career/frontend/power_ups.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/robbers/animation.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/redirect.hpp"
#include "career/robbers/sight.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"

namespace {

void PlayClick() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::BUTTONCLICKSOUND);
}

void ShowObject(const Ref<GameObject>& object, bool show) {
    if (object) object->SetActive(show);
}

Ref<GameManager> Hub() { return GameManager::Instance; }

Ref<PlayerController> ThePlayer() { return Hub() ? Hub()->playerController : nullptr; }

void ShowTutorialHud(bool show) {
    if (const auto tutorials = Vantrel_5::TutorialsHandler::instance) ShowObject(tutorials->tutorialsHUD, show);
}

void ReturnStockItems() {
    if (Hub() && Hub()->inventoryManager) Hub()->inventoryManager->CheckForPersistentItemsOnLevelEnd();
}

}  // namespace

// Registers itself with the hub as the current panel, besides clearing the view and stopping the
// player.
void LevelBasedUI::OnEnable() {
    if (auto hud = HUD::Instance) {
        hud->ToggleHudItems(false);
        hud->ToggleInventoryTrayCanvas(false);
    }
    if (auto hub = Hub()) {
        if (hub->hintManager) hub->hintManager->HideHintPanel();
        hub->currentLevelBasedUI = this;
    }
    if (auto player = ThePlayer()) {
        player->StopPlayerMovementRotation();
        ShowObject(player->joyStick, false);
    }
}

void LevelBasedUI::OnDisable() {
    // Once the level has ended the HUD stays hidden, so that closing a panel does not bring the
    // controls back over the end screen.
    if (auto hud = HUD::Instance; hud && !hud->LevelEnded()) {
        hud->ToggleHudItems(true);
        hud->ToggleInventoryTrayCanvas(true);
    }
    if (auto player = ThePlayer()) {
        player->ResumePlayerMovementRotation();
        ShowObject(player->joyStick, true);
    }
}

COMPONENT(LevelBasedUI, Component);

void PauseScreen::OnCreate() {
    if (_sensitivitySlider) _sensitivitySlider->changed.Add(this, &PauseScreen::SensitivitySlider);
    // The new value is dropped because `SensitivityToggle` reads the toggle itself, which lets the
    // buttons call it too.
    if (sensitivityToggle) sensitivityToggle->changed.Add(this, [this](bool) { SensitivityToggle(); });
}

// Sets the range once, until the stored status is cleared, with the current sensitivity in the
// middle. A value of 200 gives 50 to 350, and 200 is halfway.
void PauseScreen::OnStart() {
    if (PreferenceManager::GetSensitivitySliderValuesStatus() != 0) return;
    const float sensitivity = PreferenceManager::GetSensitivityValue();
    for (const Ref<Slider>& slider : {_sensitivitySlider, disabledSliderComponent}) {
        if (!slider) continue;
        slider->min = 50;
        slider->max = 2 * sensitivity - 50;
        slider->value = sensitivity;
    }
    PreferenceManager::SetSensitivitySliderValuesStatus();
}

// Silences and freezes the level. The time scale stays 0 until a button or `OnDisable` puts it
// back.
void PauseScreen::OnEnable() {
    auto hud = HUD::Instance;
    if (auto hub = Hub(); hub && hub->powerUpsHandler) hub->powerUpsHandler->HideAllEnableUi();
    PlayClick();
    AudioListener::SetPaused(true);
    if (hud) ShowObject(hud->energyPanel, false);
    Time::SetScale(0);
    RobberSoundsAndCameras(false);
    ShowObject(hudItem, false);
    ShowTutorialHud(false);
    if (_sensitivitySlider) _sensitivitySlider->value = PreferenceManager::GetSensitivityValue();
}

// Undoes the clock, the listener and the energy panel however the screen is closed. The HUD items,
// robber sounds and cameras are not restored here; `OnResumePressed` does that.
void PauseScreen::OnDisable() {
    Time::SetScale(1);
    if (auto hud = HUD::Instance) ShowObject(hud->energyPanel, true);
    AudioListener::SetPaused(false);
}

void PauseScreen::OnUpdate() {
    // The slider is copied to the preferences only after the player has moved it once, so its
    // initial position cannot overwrite the stored value. The disabled slider simply mirrors what
    // is stored.
    if (PreferenceManager::GetCustomSensitivityStatus() != 0 && _sensitivitySlider)
        PreferenceManager::SetSensitivityValue(_sensitivitySlider->value);
    if (disabledSliderComponent) disabledSliderComponent->value = PreferenceManager::GetSensitivityValue();
}

// Covers each robber's camera and voice, and the HUD's own audio source. Camera switching goes by
// the robber's name, not by its index.
void PauseScreen::RobberSoundsAndCameras(bool on) {
    auto hub = Hub();
    if (!hub) return;
    for (const auto& robber : hub->neighbourController) {
        if (!robber) continue;
        if (hub->secondaryCamSwitchManager)
            hub->secondaryCamSwitchManager->ToggleSecondaryCamera(robber->robberName, on);
        if (robber->audioSource) robber->audioSource->SetEnabled(on);
    }
    if (auto hud = HUD::Instance; hud && hud->audioSource) hud->audioSource->SetEnabled(on);
}

// Moving the slider only stores a number; the camera takes it here, which is why all three buttons
// end up calling this.
void PauseScreen::ApplySensitivity() {
    if (auto hub = Hub())
        if (auto look = hub->PlayerCameraController()) look->RotationSpeed = PreferenceManager::GetSensitivityValue();
}

void PauseScreen::OnResumePressed() {
    auto hud = HUD::Instance;
    if (hud && hud->energyManager && hud->energyManager->IsLowEnergy()) ShowObject(hud->lowenergyanimationbutton, true);
    Time::SetScale(1);
    if (hud) {
        hud->ToggleInventoryTrayCanvas(true);
        hud->Toggle_MovementControls(true);
    }
    ShowObject(joystick, true);
    if (auto boosters = boostManager::_instance) boosters->toggleBoosterCanvas(true);
    RobberSoundsAndCameras(true);
    ShowObject(hudItem, true);
    ShowTutorialHud(true);
    // Runs `OnDisable`, which lifts the listener's pause, so the click comes after it.
    SetActive(false);
    PlayClick();
    ApplySensitivity();
}

void PauseScreen::OnHomePressed() {
    ShowObject(waitBG, true);
    // The screen stays active on this path, so `OnDisable` has not restarted the clock yet.
    Time::SetScale(1);
    if (auto hub = Hub()) hub->CallObjectsDestroyer();
    PlayClick();
    Constant::LogDesignEvent("PauseScreen:HomePressed");
    ReturnStockItems();
    // The menu is loaded by this component two seconds later, so the object must not be switched
    // off in between; `waitBG` covers the wait.
    Invoke(&PauseScreen::LoadMenu, 2);
    ApplySensitivity();
    if (sensitivityToggle) sensitivityToggle->isOn = false;
    SensitivityToggle();
}

void PauseScreen::OnRetryPressed() {
    ShowObject(waitBG, true);
    PlayClick();
    Constant::LogDesignEvent("PauseScreen:RestartPressed");
    ShowObject(ObjectiveScreen, true);
    SetActive(false);
    Time::SetScale(1);
    // Has to come before the scene is loaded, while the inventory manager of this level still
    // exists.
    ReturnStockItems();
    Scenes::Load("LoadingScene");
    ApplySensitivity();
    if (sensitivityToggle) sensitivityToggle->isOn = false;
    SensitivityToggle();
}

void PauseScreen::LoadMenu() { Scenes::Load(Constant::SCENE::MAIN_MENU); }

// Setting the custom status is what lets `OnUpdate` follow the slider from now on.
void PauseScreen::SensitivitySlider(float value) {
    PreferenceManager::SetSensitivityValue(value);
    PreferenceManager::SetCustomSensitivityStatus();
}

// Exactly one of the two sliders is shown; a missing toggle counts as off.
void PauseScreen::SensitivityToggle() {
    const bool on = sensitivityToggle && sensitivityToggle->isOn;
    ShowObject(enabledSlider, on);
    ShowObject(disabledSlider, !on);
}

COMPONENT(PauseScreen, Component,
          FIELDS(_sensitivitySlider, disabledSliderComponent, enabledSlider, disabledSlider, sensitivityToggle, hudItem,
                 waitBG, ObjectiveScreen, joystick),
          ACTIONS(OnResumePressed, OnHomePressed, OnRetryPressed, SensitivitySlider, SensitivityToggle, LoadMenu));

// The HUD's respawn points replace those set on this component. Each time the screen is switched
// on, the countdown starts again from full.
void ReviveScreen::OnEnable() {
    if (auto hud = HUD::Instance) {
        pointForParvoUpper = hud->respawnPointParvoUpper;
        pointForParvoLower = hud->respawnPointParvoLower;
        pointForDunskUpper = hud->respawnPointDunskUpper;
        pointForDunskLower = hud->respawnPointDunskLower;
    }
    const int character = PreferenceManager::CurrentCharacterIndex.Get();
    // An index outside the list leaves the pictures as they are.
    if (character >= 0 && character < caughtSprite.Count()) {
        for (const Ref<Image>& picture : {caughtImage, caughtImageRad})
            if (picture) picture->sprite = caughtSprite[character];
    }
    ShowObject(freeEscape, true);
    ShowObject(escapeWithRad, false);
    Constant::LogDesignEvent("Gameplay:PlayerCaught:EscapeScreen:Show");
    Run(CountDown());
}

Routine ReviveScreen::CountDown() {
    for (const Ref<Image>& ring : {reviveFiller, reviveFiller2})
        if (ring) ring->fill = 1;
    co_yield Seconds(0.1f);
    while (reviveFiller->fill > 0) {
        co_yield Seconds(0.05f);
        for (const Ref<Image>& ring : {reviveFiller, reviveFiller2})
            if (ring) ring->fill -= 0.01f;
    }
    if (auto hub = Hub()) ShowObject(hub->RobbersLockPlayerCinematic, true);
    SetActive(false);
}

// Puts the level back into play: robbers to their respawn points, then the player and HUD, then
// patrols and cameras. The order matters in places, as later steps override earlier ones.
void ReviveScreen::Revive() {
    auto hub = Hub();
    Constant::LogDesignEvent("Gameplay:EscapeScreen:FreeEscape");
    if (!hub) return;
    if (hub->playerCaughtCinematic) hub->playerCaughtCinematic->ReviveGamePlay();

    const auto floor = hub->robberRevivePositionHandler;
    // Without a position handler the lower floor is used.
    const bool upper = floor && floor->revivePosition == RobberRevivePosition::upperFloor;
    const std::array points{upper ? pointForParvoUpper : pointForParvoLower,
                            upper ? pointForDunskUpper : pointForDunskLower};
    // Only the first two robbers have points: index 0 takes Parvo's and index 1 Dunsk's. Each is
    // moved before its agent is switched on, so that it sets off from the new place.
    for (int i = 0; i < hub->neighbourController.Count() && i < 2; ++i) {
        const auto robber = hub->neighbourController[i];
        if (!robber) continue;
        if (points[i]) robber->transform->SetPosition(points[i]->Position());
        if (auto agent = robber->NavAgent) {
            agent->stoppingDistance = 0.2f;
            agent->speed = 1.5f;
            agent->SetEnabled(true);
        }
        if (i < hub->wayPointMovement.Count() && hub->wayPointMovement[i]) hub->wayPointMovement[i]->SetEnabled(true);
    }

    auto hud = HUD::Instance;
    if (auto player = hub->playerController) {
        if (player->playerModelController) player->playerModelController->SetActive(true);
        if (auto walk = player->controller3DExample) {
            // Ends a sprint that was under way at the capture, so the player does not come back
            // running.
            walk->SprintEnd();
            walk->isSprinting = false;
        }
        if (hud) {
            hud->ToggleHudItems(true);
            hud->ToggleInventoryTrayCanvas(true);
        }
        player->ResumePlayerMovementRotation();
        // Set whole and not typed, so a line whose typing was cut short returns complete.
        if (auto line = InstructionsManager::instance) line->ShowCurrentInstruction();
        ShowObject(player->joyStick, true);
    }
    if (hub->secondaryCamSwitchManager) hub->secondaryCamSwitchManager->ResetToChangingSecondaryCam();

    // This pass covers every robber, not just the first two. `wayPointMovement` is matched by
    // index and may be shorter, so a robber can lack a mover and still be reactivated.
    for (int i = 0; i < hub->neighbourController.Count(); ++i) {
        const auto robber = hub->neighbourController[i];
        if (!robber) continue;
        if (robber->enemyAnimationEvents) robber->enemyAnimationEvents->DisableAllHoldingItems();
        const auto mover = i < hub->wayPointMovement.Count() ? hub->wayPointMovement[i] : nullptr;
        if (mover) mover->ReduceCamera();
        if (robber->NavAgent) robber->NavAgent->SetEnabled(true);
        if (mover) mover->StartMovementAfterChaseEnd();
        robber->SetActive(true);
        if (robber->alert && robber->alert->lineOfSight) robber->alert->lineOfSight->ResetMeMethod(2);
    }
    for (const auto& mover : hub->wayPointMovement) {
        if (!mover || !mover->distractPoint || !mover->distractPoint->redirectForFinalCinematic) continue;
        // Switched off and on again so that the point's enable code runs afresh; only points
        // marked for the final cinematic need it.
        mover->distractPoint->SetActive(false);
        mover->distractPoint->SetActive(true);
    }
    // The camera's parent is what gets shown, so a camera at the root is left alone.
    for (const Ref<Camera>& camera : {hub->parvoSecondaryCamera, hub->dunskSecondaryCamera})
        if (camera && camera->transform->Parent()) camera->transform->Parent()->object->SetActive(true);
    if (auto camera = hub->PlayerCameraComponent()) camera->farPlane = Constant::cameraFar;
    // Must follow the loop above, which activates every robber and would bring the hidden second
    // one back.
    if (Constant::HideDunsk() && hub->neighbourController.Count() > 1 && hub->neighbourController[1])
        hub->neighbourController[1]->SetActive(false);
    // Comes last because the points used above belong to this component. The countdown goes with
    // the object, so it cannot start the cinematic after an escape.
    Destroy(object);
}

COMPONENT(ReviveScreen, Component,
          FIELDS(pointForParvoUpper, pointForParvoLower, pointForDunskUpper, pointForDunskLower, freeEscape,
                 escapeWithRad, reviveFiller, reviveFiller2, caughtSprite, caughtImage, caughtImageRad),
          ACTIONS(Revive));
