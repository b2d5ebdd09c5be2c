#include "engine/game.hpp"

// A beam from this object to a target, whose texture repeats once a metre.
class LineRenderControl : public Component {
public:
    Ref<Transform> target;
    Ref<Material> mat;

private:
    void OnUpdate() override {
        const float length = Distance(transform->Position(), target->Position());
        const Ref<LineRenderer> line = Get<LineRenderer>();
        line->worldSpace = false;
        line->points = {kZero, kForward * length};
        line->material = mat;
        mat->tiling = {length, 1};
        transform->LookAt(target->Position());
    }
};
COMPONENT(LineRenderControl, Component, FIELDS(target, mat));

// Dresses its renderers in one material and blends that in.
class MaterialMeshLerper : public Component {
public:
    List<Ref<Renderer>> rendererToLerpMaterial;
    Ref<Material> materialToAssign;
    float currentFloat = 0;
    float targetValue = 1;
    float lerpingRatio = 1;  // a second

private:
    void OnEnable() override {
        for (const Ref<Renderer>& renderer : rendererToLerpMaterial) renderer->material = materialToAssign;
    }

    void OnUpdate() override {
        currentFloat = MoveTowards(currentFloat, targetValue, lerpingRatio * Time::Delta());
        materialToAssign->opacity = currentFloat;
        if (currentFloat >= targetValue) SetEnabled(false);
    }
};
COMPONENT(MaterialMeshLerper, Component,
          FIELDS(rendererToLerpMaterial, materialToAssign, currentFloat, targetValue, lerpingRatio));

// Scrolls a material's texture.
class ScrollingUV : public Component {
public:
    Ref<Material> material;
    Vec2 uvAnimationRate{1, 0};
    Vec2 defaulOffset;

private:
    void OnLateUpdate() override {
        material->offset = uvOffset;
        uvOffset += uvAnimationRate * Time::Delta();
    }

    void OnDisable() override { material->offset = defaulOffset; }

    Vec2 uvOffset;
};
COMPONENT(ScrollingUV, Component, FIELDS(material, uvAnimationRate, defaulOffset));

// Winds the state "Dial" of an animator round and round, either way.
class TestDial : public Component {
public:
    Ref<Animator> anim;
    float speed = 1;
    float direction = 1;

private:
    // After the animator's own turn, so that this pose is the one drawn.
    void OnLateUpdate() override {
        time += Time::Delta() * direction * speed;
        if (direction > 0 && time > 1) time = 0;
        if (direction < 0 && time <= 0) time = 1;
        anim->Play("Dial");
        anim->Advance(time * anim->StateLength());
    }

    float time = 0;
};
COMPONENT(TestDial, Component, FIELDS(anim, speed, direction));
