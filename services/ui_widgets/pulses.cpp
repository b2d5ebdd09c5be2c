#include "engine/game.hpp"

// Slowly turning rays that hide themselves after three seconds.
class UnlockEffect : public Component {
    void OnEnable() override {
        Glide::RotateBy(object, {.z = 1, .time = 10, .easetype = Ease::Linear, .looptype = LoopType::Loop});
        CancelInvoke();
        Invoke([this] { SetActive(false); }, 3);
    }
};
COMPONENT(UnlockEffect, Component);

// Swells a little when it starts.
class SelectedButtonAnimation : public Component {
    void OnStart() override { Glide::ScaleTo(object, {.scale = Vec3(1.2f), .speed = 2, .easetype = Ease::Linear}); }
};
COMPONENT(SelectedButtonAnimation, Component);

// Pulses while enabled.
class ScaleAnim : public Component {
public:
    float transformScale = 1.2f;

private:
    void OnCreate() override { restScale_ = transform->LocalScale(); }

    // From the rest scale each time, or the pulse would shrink with every interruption.
    void OnEnable() override {
        transform->SetLocalScale(restScale_);
        compon = Glide::ScaleTo(object, {.scale = Vec3(transformScale, transformScale, 1),
                                         .time = 0.4f,
                                         .easetype = Ease::InOutSine,
                                         .looptype = LoopType::PingPong});
    }

    void OnDisable() override { compon.Pause(); }

    Tween compon;
    Vec3 restScale_;
};
COMPONENT(ScaleAnim, Component, FIELDS(transformScale));

// Snaps wide when enabled, then springs back.
class StretchOnEnable : public Component {
    void OnEnable() override { StretchTo(0.4f, 0.2f); }
    void OnDisable() override { CancelInvoke(); }

    void ReturnToOrignalScale() { Invoke(&StretchOnEnable::ReturnToOrignal, 0.2f); }
    void ReturnToOrignal() { StretchTo(0.29f, 0.05f); }

    void StretchTo(float width, float seconds) {
        Glide::ScaleTo(object, {.x = width,
                                .time = seconds,
                                .easetype = Ease::InElastic,
                                .islocal = true,
                                .oncomplete = {this, &StretchOnEnable::ReturnToOrignalScale}});
    }
};
COMPONENT(StretchOnEnable, Component);
