#pragma once

#include "career/core/detection.hpp"
#include "career/core/doors.hpp"
#include "career/core/hands.hpp"
#include "career/core/inventory.hpp"
#include "career/core/items.hpp"
#include "career/core/locks.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "tests/support/scene.hpp"

// A bare room with the level's hub, the HUD's interact button and a first-person player, who stands at the origin
// and looks along +Z at eye height 1.5. `yaml` adds the room's things.
inline void LoadRoom(std::string_view yaml) {
    LoadTestScene(R"(
- {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}}
- name: Hub
  GameManager: {mhud: /Hud, player: /Player, playerController: /Player, playerCam: /Player/Eye, inventoryManager: .}
  Vantrel_5.InventoryManager: {}
- name: Hud
  Canvas: {}
  HUD: {interactButton: ./Interact, inventoryTrayButtons: ./Tray/*, descriptionBox: ./Note, descriptionText: ./Note}
  children:
    - {name: Note, active: false, Rect: 300, Text: ""}
    - {name: Interact, Rect: 200, Button: {}}
    - {name: Tray, children: [{name: "Slot${i}", repeat: 4, Rect: 100, Image: {}, Button: {}}]}
- name: Player
  tag: Player
  CharacterController: {}
  PlayerController: {interactionWithView: ., itemsHolder: .}
  InteractionWithView: {layerContainingObjects: {except: [IgnoreRaycast]}}
  Vantrel_5.ItemsHolder:
    frontPoint: ./Eye/Front
    playercamera: ./Eye
    handItems:
      - {itemName: NEEDLE, itemObjects: [./Eye/Pins]}
      - {itemName: REDDOORKEY, itemObjects: [./Eye/Key]}
  children:
    - name: Eye
      tag: PlayerCam
      at: [0, 1.5, 0]
      Camera: {}
      children:
        - {name: Front, at: [0.2, -0.2, 0.6]}
        - {name: Pins, active: false}
        - {name: Key, active: false}
)" + std::string(yaml));
    GameManager::Instance = ComponentOf<GameManager>("Hub");
    HUD::Instance = ComponentOf<HUD>("Hud");
    StepFrames(2);
}

inline Ref<Vantrel_5::InventoryManager> Tray() { return ComponentOf<Vantrel_5::InventoryManager>("Hub"); }
inline Ref<Button> InteractButton() { return ComponentOf<Button>("Interact"); }
// What the HUD's tray slot shows.
inline Sprite SlotPicture(int slot) { return FindObject(fmt::format("/Hud/Tray/Slot{}", slot))->Get<Image>()->sprite; }
// Turns the player's eye to look at a point.
inline void LookAt(Vec3 point) { FindObject("/Player/Eye")->transform->LookAt(point); }
