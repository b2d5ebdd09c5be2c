#pragma once

#include "engine/game.hpp"

// Shows one of the duel's views at a time.
class ArcheryCameraManager : public Component {
public:
    Ref<VirtualCamera> PlayerVirtualCam, PlayerHitVirtualCam, AiVirtualCam, PlayerBulletVirtualCam, AiBulletVirtualCam;
    List<Ref<VirtualCamera>> VirtualCameras;
    Ref<Transform> PlayerLookPoint;  // its first child is shown with it

    static inline Event<> PlayerBulletCam, AiBulletCam, AiCam, PlayerHitCam, PlayerCam;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    void EnablePlayerBulletCam();
    void EnableAiBulletCam();
    void EnableAiCam() { Show(AiVirtualCam); }
    void EnablePlayerHitCam() { Show(PlayerHitVirtualCam); }
    void EnablePlayerCamera() { Show(PlayerVirtualCam); }
    void Show(Ref<VirtualCamera> view);
    void DisableAllCamera(Ref<VirtualCamera> virtualCam);
    void ResetCamPosition();

    Vec3 PlayerBulletCamPos{}, AiBulletCamPos{};  // local, at start
};
