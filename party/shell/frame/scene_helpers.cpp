/*
 * Small, independent scene components: a finish-line trigger, a HUD reference, a rectangle mover,
 * a material swap and a shadow setting. They share no state with each other, though ShadowDistance
 * writes to the global graphics settings.
 */
#include "engine/game.hpp"

namespace MiniGame {

// Throws confetti when the player crosses the line.
class Finish : public Component {
public:
    Ref<GameObject> confeeti;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) confeeti->SetActive(true);
    }
};
COMPONENT(Finish, Component, FIELDS(confeeti));

class HUD : public Component {
public:
    // The first HUD created takes this place, and a later one does not replace it while it is set.
    static inline Ref<HUD> _instance;

private:
    void OnCreate() override {
        if (!_instance) _instance = this;
    }
};
COMPONENT(HUD, Component);

// Holds a rectangle one frame's travel along the way from StartPos to TargetPos.
class RectMover : public Component {
public:
    Vec2 StartPos, TargetPos;
    float movementSpeed = 0;

private:
    void OnStart() override { Get<Rect>()->SetAnchoredPosition(StartPos); }
    void OnLateUpdate() override {
        transform->SetLocalPosition(Vec3(Lerp(StartPos, TargetPos, movementSpeed * Time::Delta()), 0));
    }
};
COMPONENT(RectMover, Component, FIELDS(StartPos, TargetPos, movementSpeed));

}  // namespace MiniGame

class TransparentMesh : public Component {
public:
    Ref<Material> transparentMaterial;

    // Turning transparency off relies on OnStart having stored the original material.
    void MadeMeshTransparent(bool isTransparent) {
        Get<Renderer>()->material = isTransparent ? transparentMaterial : actualMaterial;
    }

private:
    void OnStart() override { actualMaterial = Get<Renderer>()->material; }

    Ref<Material> actualMaterial;
};
COMPONENT(TransparentMesh, Component, FIELDS(transparentMaterial), ACTIONS(MadeMeshTransparent));

// Overrides how far shadows reach, while it is enabled.
class ShadowDistance : public Component {
public:
    float shadowDistance = 7;

    // As an action it changes the global value at once, but not the value that OnDisable restores.
    void SetShadowDistance(float distance) { Graphics::settings.shadowDistance = distance; }

private:
    void OnEnable() override {
        // Must be read before the override is written, or OnDisable would restore the override
        // itself. Where two of these overlap, disabling them in the reverse order brings back the
        // first value.
        oldShadowDistance = Graphics::settings.shadowDistance;
        SetShadowDistance(shadowDistance);
    }
    void OnDisable() override { SetShadowDistance(oldShadowDistance); }

    float oldShadowDistance = 0;
};
COMPONENT(ShadowDistance, Component, FIELDS(shadowDistance), ACTIONS(SetShadowDistance));
