#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

class GameManager;
class DoorManual;
class ReviveScreen;
class PauseScreen;
class InstructionsManager;
class PlayerController;
class HintManager;
class HintBlinking;
namespace JoyStickNew {
class CameraFollowExample;
}
namespace Vantrel_5 {
class EnergyManager;
class EnergyMeter;
}  // namespace Vantrel_5

// The HUD's elements, as tutorials and cinematics name them.
// clang-format off
ENUM(HUDElementsID, NONE, INTERACTION_BTN, DROP_BTN, CROUCH_BTN, JUMP_BTN, INVENTORY_TRAY, HINTS_BTN, JOYSTICK,
    STORE_BUTTON, TOUCH_PAD, ALL_ELEMENTS, REVEAL_HINT, CLOSE_HINTS, PAUSE_BTN, ENENRGYBAR, STARPANEL, ENERGYREFILLBUTTON,
    CROSSHAIR, STORE_ENERGY_PACAKGE);
// clang-format on

// Where a guidance text goes: the instruction line, one of the numbered panels (1 to 7), or the store's box.
ENUM(InstructionMode, INSTRUCTION_MESSAGE, JOYSTICK_MESSAGE, INTERACTABLE_BUTTON_MESSAGE, INVENTORY_BUTTON_MESSAGE,
     SIMPLE_MESSAGE, HINTS_MESSAGE, HINT_PANEL_MESSAGE, ENERGY_REFIL_MESSAGE, STORE_ENERGY_MESSAGE);

struct HUDSprites {
    Sprite inventoryPrimitiveSprite;  // an empty tray slot
    Sprite crouchStateSprite, standStateSprite;
    Sprite toggleCamSimpleDisableSprite, toggleCamSimpleEnableSprite;
    Sprite ptoggleCamSimpleDisableSprite, ptoggleCamSimpleEnableSprite;  // the camera toggle while pressed
};
RECORD(HUDSprites, inventoryPrimitiveSprite, crouchStateSprite, standStateSprite, toggleCamSimpleDisableSprite,
       toggleCamSimpleEnableSprite, ptoggleCamSimpleDisableSprite, ptoggleCamSimpleEnableSprite);

struct InstructionBox {
    Ref<GameObject> instructionBox;
    Ref<Text> instructionText;
    InstructionMode instructionMode = InstructionMode::INSTRUCTION_MESSAGE;
};
RECORD(InstructionBox, instructionBox, instructionText, instructionMode);

// The overlay of a career level, and the one way a level ends: everything that runs a level drives it.
class HUD : public Component {
public:
    static inline Ref<HUD> Instance;
    static inline Event<> ThrowObjectByForce;
    static inline bool IsJump = false;    // the jump button is down
    static inline bool isJumped = false;  // the player has jumped for this press

    Ref<Vantrel_5::EnergyManager> energyManager;

    // Panels and roots.
    Ref<GameObject> handIcon, switchSecondaryCamBtn, levelFailedParentCanvas;
    Ref<GameManager> gameManager;
    Ref<GameObject> LevelWinScreen, LevelWinScreenCamera, LevelFailScreen, HUDITems, Assistant, waitingBg,
        InventoryTray, InstructionText, InventoryTrayToggleButtonUp, InventoryTrayToggleButtonDown, doorOpenButton,
        doorCloseButton, revivePopup, pauseBtn;
    Ref<GameObject> interactionBtn;  // the button of the house's older fittings, which a level's fittings take
    Ref<::PauseScreen> PauseScreen;
    List<Ref<GameObject>> neighborObj;  // hidden at a win
    Ref<Canvas> InventoryTrayCanvas;
    Ref<GameObject> descriptionBox, markerCanvas;
    Ref<Image> markerImage;
    List<Ref<GameObject>> ObjectsToOffInCinematics;
    Ref<GameObject> JoyStick, energyPanel, economystarspanel, flash, starImage, gamePlayInventory;
    Ref<Text> CoinsValue, starCountText, descriptionText, playerSpeed;

    // Where the robbers come back after an escape.
    Ref<Transform> respawnPointParvoUpper, respawnPointParvoLower, respawnPointDunskUpper, respawnPointDunskLower;

    Ref<AudioSource> audioSource, ambienceSound, parvoChaseAudio, DunskChaseAudio;

    Ref<TouchPad> cnThrowTouchpad;  // the look area
    Ref<GameObject> touchControls;  // its object
    Ref<Joystick> joystickControl;
    Ref<JoyStickNew::CameraFollowExample> playerCam;

    Ref<Button> interactButton, dropItemBtn, crouchBtn, jumpBtn, hintsBtn, toggleCamBtn;
    Ref<Button> gameplayInventoryCloseBtn;  // the stock panel's close, pressed when the level pauses
    Ref<GameObject> SitButtonBlocker;
    List<Ref<Button>> inventoryTrayButtons;

    // Pulses: enabled means the element pulses.
    Ref<Component> interactionButtonScale, inventoryTryBtnScale, hintsBtnScale;
    Ref<HintBlinking> hintBlinking;  // on the hint button

    Ref<Image> crosshairImage, crosshairChild1, crosshairChild2;
    Color normalCrosshairColor{1, 1, 1, 1};
    Color focusedCrosshairColor{1, 0, 0, 1};
    float normalSize = 1;
    float focusedSize = 1.5f;

    HUDSprites hudSprites;
    List<InstructionBox> instructionPanels;  // panel n is entry n - 1
    Ref<InstructionsManager> instructionManager;

    List<Ref<GameObject>> secondaryCameraElements;  // element 2 is the second robber's

    Ref<GameObject> screenElectricEffect, screenHurtEffect, screenExplosionEffect, BombExplosionEffect, ChaseEffect;

    Ref<Vantrel_5::EnergyMeter> hudEnergyMeter;
    Ref<GameObject> lowenergybutton, lowenergyanimationbutton;
    // The refill offers, the rewarded panel and its two views, and the coins that fly off when coins are spent.
    Ref<GameObject> coinsDeductionParent, energyRefillPanelOnCoins, energyRefillPanelOnRad, rewardedPanel,
        ConfirmationPopUpForRAd, defaultViewRewardedPanel, AdnotLoadedViewRewardedPanel, congratulationText;

    Ref<GameObject> StunGunTutorial, RunTutorial, forwardJoystickTutorial, rotateTutorialScreen;

    Ref<ReviveScreen> reviveScreen;
    Ref<Animator> inventoryAnimator;  // the tray's, with the boolean "Up"

    HUDElementsID hudMode = HUDElementsID::NONE;
    bool isLevelCompleted = false;
    bool isBoosterPanelShown = false, boosterAdShowed = false;
    bool isSecondaryCameraEnabled = true, isSecondaryCamActive = true;
    bool isCrossHairFocused = false;
    Ref<DoorManual> currentDoor;
    Event<> buttonEvent;

    // Elements, for tutorials and cinematics.
    void ShowUIElements(List<HUDElementsID> elements);
    // Pulses the elements named and shows their pointing hands; NONE stops every pulse and hides every hand.
    void FocusElements(List<HUDElementsID> elements);
    void ToggleHudItems(bool b);
    void ToggleInventoryTrayCanvas(bool b);
    void Toggle_MovementControls(bool b);
    void OffButtons();
    void OnButtons();
    void Toggle_Interact_Btn(bool b);
    void Toggle_DropBtn(bool b);
    void Toggle_PlacementBtn(bool) {}
    void EnableInventoryTray();
    void DisableInventoryTray();
    void OpenGamePlayStore();
    void CloseGamePlayStore();

    void ShowInstruction(std::string text, InstructionMode mode);
    void HideInstructionPanels();
    void ShowObjectInstruction(const std::string& message, float time);
    void HideObjectInstruction();

    // The tray and the hands.
    void AddItemToHud(int index, Sprite sprite, bool isRemoving);
    void RemoveItemFromHud(int index) { AddItemToHud(index, {}, true); }
    void SelectItemAtIndex(int index);
    void DropItem();
    void Applyitem();
    void ButtonEvent();
    void ButtonForPlacer();
    void Toggle_Crouch();
    void ChangeSitButtonState(bool isCrouch);
    static void ToggleJump(bool pressed) { IsJump = pressed; }
    static void ToggleIsJumped(bool jumped) { isJumped = jumped; }
    void ThrowObject() { ThrowObjectByForce(); }
    void ChangePlayerSpeed(float val);
    void ChangeCrossHairToHighlightedMode(bool b);

    // Controls and the end of the level. The first of a win and a fail ends the level; the other is ignored.
    void DisableControls();
    void EnableControls();
    void ShowLevelWin();
    void ShowLevelCompleteAfterDelay();
    void LevelFailed(float delay, LevelFailCase failCase);
    void IntermediateToGameplay_ForLevelCompleteandLevelFail();
    void showLevelFailPopup();
    void ShowRevivePopup();
    void OnPausePressed();
    void ShowHintPopUp();
    void ShowWaitingBg();

    void updateCoinsValue();
    void UpdateStarsText();
    void ShowStarFromPosition(Vec3 pos);

    void ToggleAmbienceSound(bool b);
    void ToggleAmbienceSource(bool b);
    // Ramps of the ambience, run on the caller's object; starting one leaves the other running.
    Routine LowerTheBgSound();
    Routine EnhanceBgSound(float delay);
    void OnAdDisplay();
    void OnAdClose();
    void LoadAdInGameplay(bool isBooster);
    void GoToNextScreen() {}
    void Stun() {}

    // Energy, coins and stars in the level.
    static constexpr int kEnergyRefillPrice = 100;
    void RefillEnergy();
    void ShowEnergyRefillOnRadPanel(bool active);
    void ShowEnergyRefillOnCoinsPanel(bool active);
    // Refused below the price: a refill is never paid for with coins the player does not have.
    void OnSpendCoinsToRefillEnergy();
    void OnCoinsEnergyRefillNoPressed();
    void OnRadEnergyRefillNoPressed();
    void RefillEnergyWithRad();
    void OnWatchVideoToRefillEnergyRAD();
    void RefillEnergyWithRads();
    void OnEnergyRAdNotShown();
    void OnEnergyRAdShown();
    void OnWatchVideoToRefillEnergy();
    void OpenEnergyPurchasePanel();
    void OpenStarPurchasePanel();
    void GetFreeStars();
    void RewardAfterRad();
    void OnStarsAdNotShown();
    void OnStarsAdShown();
    void ShowRewardedVideoEvent();
    void GameOverReward();
    void onRewarded();
    void PurchaseStarOnRad() {}
    void ShowRewardedPanel();
    void HideRewardedPanel();
    void StunRewardedVideo() { ShowRewardedPanel(); }
    void EnableConfirmationPopUpForRAd() { ShowIf(ConfirmationPopUpForRAd, true); }

    // Robber cameras.
    void ToggleSecondaryCameraInteractiveElements(bool toggle);
    void ToggleSecondaryCameraFromHud(bool b);
    void EnlargeSecondaryCamera(bool b) { ToggleSecondaryCameraFromHud(b); }
    void TurnOffSecondaryCameras() { ToggleSecondaryCameraFromHud(false); }
    void ToggleSecondaryCamraSwitchButton(bool toggle);
    void ToggleCam();
    void ToggleSecondaryCameraExplicit(bool b);
    void TurnOffSecondarySmallCam();
    void MoveUiElement(Vec2 position);

    // Door buttons.
    void showDoorOpenButton(Ref<DoorManual> pCurrDoor);
    void showDoorCloseButton(Ref<DoorManual> pCurrDoor);
    void hideDoorButton(Ref<DoorManual> pCurrDoor);
    void DoorOpenPressed();

    // Screen effects.
    void Toggle_ScreenEffect(bool b) { ShowIf(screenElectricEffect, b); }
    void Toggle_ScreenExplosion(bool b) { ShowIf(screenExplosionEffect, b); }
    void Toggle_ScreenDamage(bool b) { ShowIf(screenHurtEffect, b); }
    void ExplodeBomb() { ShowIf(BombExplosionEffect, true); }

    // Tutorial overlays.
    void ShowRotateTutorialScreen() { ShowIf(rotateTutorialScreen, true); }
    void HideRotateTutorialScreen() { ShowIf(rotateTutorialScreen, false); }
    void ShowForwardTutorialScreen() { ShowIf(forwardJoystickTutorial, true); }
    void HideForwardTutorialScreen() { ShowIf(forwardJoystickTutorial, false); }
    void HideRunTutorial() { ShowIf(RunTutorial, false); }
    void showStunGunTutorial();
    void hideStunGunTutorial();
    void EnableAssistant() { ShowIf(Assistant, true); }
    void disableAssitant() { ShowIf(Assistant, false); }
    void ShowAssistant();

    // The level's outcome, once it is decided.
    bool LevelEnded() const { return ended_; }

private:
    void EnergyLessonsDrink();
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void DummyEvent();
    Ref<GameManager> Hub() const;
    Ref<PlayerController> Player() const;
    Ref<HintManager> Hints() const;
    bool RobberCamerasAllowed() const;
    Ref<GameObject> ElementObject(HUDElementsID element) const;
    void ShowPointer(HUDElementsID element, bool show) const;
    bool EnergyUnlimited() const;
    void SetToggleCamSprites(bool on);
    void EndLevel(float delay = 0);
    void LeaveLevel();
    void ShowMatchEnd();  // the gift-box heist's level-end screen
    Routine PreloadAdvert();
    void ClearLowEnergy(bool drain) const;
    static void LoadAdvertIfNone();
    static void ShowIf(const Ref<GameObject>& element, bool show) {
        if (element) element->SetActive(show);
    }

    bool ended_ = false;
    RoutineHandle describing_;
    std::map<const Text*, RoutineHandle> panelTyping_;  // by text, on the root: the controls going away spare it
};
