#pragma once

#include "career/level/level_types.hpp"
#include "engine/game.hpp"

class DoorManual;
class InstructionsManager;
class PauseScreen;
class Assistant;
namespace JoyStickNew {
class CameraFollowExample;
}
namespace Vantrel_5 {
class EnergyMeter;
}

// clang-format off
ENUM(HUDElementsID, NONE, INTERACTION_BTN, DROP_BTN, CROUCH_BTN, JUMP_BTN, INVENTORY_TRAY, HINTS_BTN, JOYSTICK,
    STORE_BUTTON, TOUCH_PAD, ALL_ELEMENTS, REVEAL_HINT, CLOSE_HINTS, PAUSE_BTN, ENENRGYBAR, STARPANEL, ENERGYREFILLBUTTON,
    CROSSHAIR, STORE_ENERGY_PACAKGE);
// clang-format on
// The guidance channels: the instruction line, then instruction panels 1 to 7, then the store's message box.
ENUM(InstructionMode, INSTRUCTION_MESSAGE, JOYSTICK_MESSAGE, INTERACTABLE_BUTTON_MESSAGE, INVENTORY_BUTTON_MESSAGE,
     SIMPLE_MESSAGE, HINTS_MESSAGE, HINT_PANEL_MESSAGE, ENERGY_REFIL_MESSAGE, STORE_ENERGY_MESSAGE);

// The career level's HUD. A level ends only here: through `ShowLevelWin` or `LevelFailed`.
class HUD : public Component {
public:
    static inline Ref<HUD> Instance;
    static inline bool IsJump = false;    // bound to the jump button
    static inline bool isJumped = false;  // the press has been used

    Ref<Button> interactButton;
    Ref<TouchPad> cnThrowTouchpad;  // the look area
    Ref<Vantrel_5::EnergyMeter> hudEnergyMeter;
    Ref<JoyStickNew::CameraFollowExample> playerCam;
    Ref<GameObject> lowenergybutton, lowenergyanimationbutton, JoyStick;
    Ref<GameObject> ChaseEffect;  // shown while a chase's cues run
    Ref<GameObject> Assistant;    // the intro assistant's object
    Ref<::PauseScreen> PauseScreen;
    Ref<InstructionsManager> instructionManager;
    Ref<DoorManual> currentDoor;  // the door whose button is showing
    bool isLevelCompleted = false;

    void ShowLevelWin();
    // The first outcome ends the level; `delay` is not used.
    void LevelFailed(float delay, LevelFailCase failCase);
    void ShowRevivePopup();

    void ToggleHudItems(bool shown);
    void ToggleInventoryTrayCanvas(bool enabled);
    void Toggle_MovementControls(bool shown);
    void Toggle_Interact_Btn(bool interactable);
    void Toggle_DropBtn(bool interactable);
    void Toggle_PlacementBtn(bool) {}

    void ButtonForPlacer();
    void ButtonEvent();
    void Applyitem();
    void DropItem();
    void DoorOpenPressed();
    void SelectItemAtIndex(int index);
    void AddItemToHud(int index, Sprite sprite, bool isRemoving);
    void RemoveItemFromHud(int index) { AddItemToHud(index, {}, true); }

    void ChangeCrossHairToHighlightedMode(bool focused);
    void ShowObjectInstruction(const std::string& message, float time);
    void HideObjectInstruction();
    void ChangeSitButtonState(bool isCrouch);
    static void ToggleJump(bool pressed) { IsJump = pressed; }
    static void ToggleIsJumped(bool jumped) { isJumped = jumped; }
    void ShowForwardTutorialScreen();
    void HideForwardTutorialScreen();
    void ShowRotateTutorialScreen();
    void HideRotateTutorialScreen();
    void ShowAssistant();
    void ShowStarFromPosition(Vec3 position);

    void LowerTheBgSound();
    void EnhanceBgSound(float delay);
    void ToggleAmbienceSound(bool on);

    void EnlargeSecondaryCamera(bool shown);
    void TurnOffSecondarySmallCam();
    void ToggleSecondaryCamraSwitchButton(bool shown);
    void ToggleSecondaryCameraInteractiveElements(bool shown);
    void ToggleCam();
};
