#include "career/level/hud/hud.hpp"

#include "career/core/doors.hpp"
#include "career/core/player/energy.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/hud/level_screens.hpp"

void HUD::ShowLevelWin() {}
void HUD::LevelFailed(float, LevelFailCase) {}
void HUD::ShowRevivePopup() {}
void HUD::ToggleHudItems(bool) {}
void HUD::ToggleInventoryTrayCanvas(bool) {}
void HUD::Toggle_MovementControls(bool) {}
void HUD::Toggle_Interact_Btn(bool) {}
void HUD::Toggle_DropBtn(bool) {}
void HUD::ButtonForPlacer() {}
void HUD::ButtonEvent() {}
void HUD::Applyitem() {}
void HUD::DropItem() {}
void HUD::DoorOpenPressed() {}
void HUD::SelectItemAtIndex(int) {}
void HUD::AddItemToHud(int, Sprite, bool) {}
void HUD::ChangeCrossHairToHighlightedMode(bool) {}
void HUD::ShowObjectInstruction(const std::string&, float) {}
void HUD::HideObjectInstruction() {}
void HUD::ChangeSitButtonState(bool) {}
void HUD::ShowForwardTutorialScreen() {}
void HUD::HideForwardTutorialScreen() {}
void HUD::ShowRotateTutorialScreen() {}
void HUD::HideRotateTutorialScreen() {}
void HUD::ShowAssistant() {}
void HUD::ShowStarFromPosition(Vec3) {}
void HUD::LowerTheBgSound() {}
void HUD::EnhanceBgSound(float) {}
void HUD::ToggleAmbienceSound(bool) {}
void HUD::EnlargeSecondaryCamera(bool) {}
void HUD::TurnOffSecondarySmallCam() {}
void HUD::ToggleSecondaryCamraSwitchButton(bool) {}
void HUD::ToggleSecondaryCameraInteractiveElements(bool) {}
void HUD::ToggleCam() {}

COMPONENT(HUD, Component,
          FIELDS(interactButton, cnThrowTouchpad, hudEnergyMeter, playerCam, lowenergybutton, lowenergyanimationbutton,
                 JoyStick, ChaseEffect, Assistant, PauseScreen, instructionManager),
          ACTIONS(ShowLevelWin, ShowRevivePopup, ButtonEvent, Applyitem, DropItem, DoorOpenPressed, SelectItemAtIndex,
                  ToggleJump, ToggleIsJumped, ToggleCam),
          ORDER(-45));
