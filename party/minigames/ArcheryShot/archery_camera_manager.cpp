/*
 * Switches the duel between its virtual cameras. Other objects raise one of the static events, the
 * matching handler prepares its look point or collider if needed, and Show turns that camera on
 * and the rest off. The start of gameplay also selects the player's view.
 */
#include "party/minigames/ArcheryShot/archery_camera_manager.hpp"

#include "party/minigames/ArcheryShot/archery_game_manager.hpp"

void ArcheryCameraManager::OnEnable() {
    PlayerBulletCam.Add(this, &ArcheryCameraManager::EnablePlayerBulletCam);
    AiBulletCam.Add(this, &ArcheryCameraManager::EnableAiBulletCam);
    AiCam.Add(this, &ArcheryCameraManager::EnableAiCam);
    PlayerHitCam.Add(this, &ArcheryCameraManager::EnablePlayerHitCam);
    PlayerCam.Add(this, &ArcheryCameraManager::EnablePlayerCamera);
}

void ArcheryCameraManager::OnDisable() {
    for (Event<>* event : {&PlayerBulletCam, &AiBulletCam, &AiCam, &PlayerHitCam, &PlayerCam}) event->RemoveAll(this);
}

void ArcheryCameraManager::OnStart() {
    ArcheryGameManager::onGameplay.Add(this, &ArcheryCameraManager::EnablePlayerCamera);
    // Both bullet cameras return to these places at each change of view.
    PlayerBulletCamPos = PlayerBulletVirtualCam->transform->LocalPosition();
    AiBulletCamPos = AiBulletVirtualCam->transform->LocalPosition();
}

void ArcheryCameraManager::EnablePlayerBulletCam() {
    PlayerLookPoint->Child(0)->SetActive(true);
    ArcheryGameManager::SnapTo(PlayerLookPoint, ArcheryGameManager::GetPlayerTransform());
    Show(PlayerBulletVirtualCam);
}

void ArcheryCameraManager::EnableAiBulletCam() {
    // The manager places the bot's stop collider and the look point here, before the view appears.
    ArcheryGameManager::RepositionBotCollider();
    ArcheryGameManager::SetAiCam();
    Show(AiBulletVirtualCam);
}

void ArcheryCameraManager::Show(Ref<VirtualCamera> view) {
    // A repeated request stops here, so a bullet camera already in use is not moved back to its
    // start.
    if (view->IsShowing()) return;
    view->SetActive(true);
    DisableAllCamera(view);
    ResetCamPosition();
}

void ArcheryCameraManager::DisableAllCamera(Ref<VirtualCamera> virtualCam) {
    // Reaches only the cameras in the list, so one that is left out of VirtualCameras stays on
    // beside the new view.
    for (const auto& camera : VirtualCameras)
        if (camera != virtualCam) camera->SetActive(false);
}

void ArcheryCameraManager::ResetCamPosition() {
    PlayerBulletVirtualCam->transform->SetLocalPosition(PlayerBulletCamPos);
    AiBulletVirtualCam->transform->SetLocalPosition(AiBulletCamPos);
}

COMPONENT(ArcheryCameraManager, Component,
          FIELDS(PlayerVirtualCam, PlayerHitVirtualCam, AiVirtualCam, PlayerBulletVirtualCam, AiBulletVirtualCam,
                 VirtualCameras, PlayerLookPoint));
