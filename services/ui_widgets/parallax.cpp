#include "engine/game.hpp"

namespace {

float CameraX() { return Camera::Main()->transform->Position().x; }

}  // namespace

// A background layer that slides against the camera's motion.
class Move : public Component {
public:
    float speed = 0;

private:
    void OnStart() override { lastCamPos = CameraX(); }

    void OnUpdate() override {
        const float camDifference = std::exchange(lastCamPos, CameraX()) - CameraX();
        const Ref<Rect> rect = Get<Rect>();
        rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(camDifference * speed, 0));
    }

    float lastCamPos = 0;
};
COMPONENT(Move, Component, FIELDS(speed));

// A background tile that jumps ahead once the camera has reached it.
class Rebuild : public Component {
    void OnStart() override { CamPosDifference = transform->LocalPosition().x; }

    void OnUpdate() override {
        if (CameraX() < CamPosDifference) return;
        const Ref<Rect> rect = Get<Rect>();
        rect->SetAnchoredPosition({3.5f * rect->Size().x, rect->AnchoredPosition().y});
    }

    float CamPosDifference = 0;
};
COMPONENT(Rebuild, Component);

// Drags the main camera along X.
class SyncCam : public Component {
    void OnUpdate() override {
        const Ref<Transform> camera = Camera::Main()->transform;
        camera->SetPosition(WithX(camera->Position(), transform->Position().x));
        transform->Translate(kRight * 0.1f);
    }
};
COMPONENT(SyncCam, Component);
