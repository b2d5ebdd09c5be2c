/*
 * Small components that move, turn or size an object. The slides wait in a routine and then hand
 * the motion to Glide, while the turning and swinging ones set the transform themselves on every
 * update. RotateUnscale and TweenUpDown reuse their base's update and override only the one value
 * it asks for. CoinsAnimation also undoes its flight, so that enabling the object again can repeat
 * it.
 */
#include "services/ui_widgets/movers.hpp"

// Slides a UI object to an anchored position, a while after it is enabled.
class ImageAnimation : public Component {
public:
    Vec2 finalPosition;
    float time = 0;
    float Delay = 0;
    Ease easeType = Ease::Linear;

private:
    void OnEnable() override { Run(Slide()); }

    Routine Slide() {
        co_yield Seconds(Delay);
        Glide::MoveTo(
            object, {.x = finalPosition.x, .y = finalPosition.y, .time = time, .easetype = easeType, .islocal = true});
    }
};
COMPONENT(ImageAnimation, Component, FIELDS(finalPosition, time, Delay, easeType));

// Noted in world space, because Land puts the object back in world space even when the flight
// itself was local.
void CoinsAnimation::OnStart() { startPos = transform->Position(); }
void CoinsAnimation::OnEnable() { Run(Fly()); }

Routine CoinsAnimation::Fly() {
    co_yield Seconds(Delay);
    Glide::MoveTo(object, {.position = Vec3(finalPosition, 0),
                           .time = time,
                           .easetype = Ease::Linear,
                           .islocal = !isStar,
                           .oncomplete = {this, &CoinsAnimation::Land}});
}

void CoinsAnimation::Land() {
    // Hidden first, so the jump back is not seen.
    SetActive(false);
    transform->SetPosition(startPos);
}

COMPONENT(CoinsAnimation, Component, FIELDS(finalPosition, time, Delay, isStar));

// Turns about Z.
class LoadingRotate : public Component {
public:
    float speed = 10;  // degrees a second

private:
    void OnUpdate() override { transform->Rotate({0, 0, speed * Time::Delta()}); }
};
COMPONENT(LoadingRotate, Component, FIELDS(speed));

COMPONENT(Rotate, Component, FIELDS(rotateAngle, speed));

// The same, also while the game is paused.
class RotateUnscale : public Rotate {
    float Delta() const override { return Time::RealDelta(); }
};
COMPONENT(RotateUnscale, Rotate);

// Swings along X, `moveDistance` to either side of where it started.
class TweenLeftRight : public Component {
public:
    float moveDistance = 2;
    float moveSpeed = 2;

private:
    virtual int Axis() const { return 0; }
    // Only the swing's own axis is remembered; OnUpdate reads the other two afresh, which leaves
    // them free for other movers.
    void OnStart() override { middle_ = transform->Position()[Axis()]; }

    void OnUpdate() override {
        Vec3 position = transform->Position();
        // PingPong runs from 0 to 2 * moveDistance and back, and the subtraction centres it. With
        // both fields at 2, the offset is -2 at time 0, 0 at 1 s, 2 at 2 s and -2 again at 4 s.
        // The game clock sets the phase, so copies with equal settings swing in step whenever they
        // were enabled.
        position[Axis()] = middle_ + PingPong(Time::Now() * moveSpeed, 2 * moveDistance) - moveDistance;
        transform->SetPosition(position);
    }

    float middle_ = 0;
};
COMPONENT(TweenLeftRight, Component, FIELDS(moveDistance, moveSpeed));

// The same along Y.
class TweenUpDown : public TweenLeftRight {
    int Axis() const override { return 1; }
};
COMPONENT(TweenUpDown, TweenLeftRight);

// Tips about Z towards the angle of one of two markers, and shows its angles.
class TurbulenceScript : public Component {
public:
    Ref<Text> Angle;
    Ref<Transform> NegativeTilt, PositiveTilt;
    bool tiltPositive = true;

private:
    void OnFixedUpdate() override {
        Vec3 angles = transform->EulerAngles();
        // Angles from 330 up become small negative ones, so a tilt of 350 is shown and compared as
        // -10.
        if (angles.z >= 330) angles.z -= 360;
        Angle->text = fmt::format("({:.1f}, {:.1f}, {:.1f})", angles.x, angles.y, angles.z);
        if (angles.z <= NegativeTilt->EulerAngles().z) {
            Tip(angles, *PositiveTilt);
            tiltPositive = false;
        } else if (angles.z >= PositiveTilt->EulerAngles().z && tiltPositive) {
            Tip(angles, *NegativeTilt);
        }
    }

    void Tip(Vec3 angles, const Transform& marker) {
        transform->SetEulerAngles(Lerp(angles, marker.EulerAngles(), 3 * Time::Delta()));
    }
};
COMPONENT(TurbulenceScript, Component, FIELDS(Angle, NegativeTilt, PositiveTilt, tiltPositive));

// Sizes an advert's panel for the screen.
class AdPanelAdjuster : public Component {
public:
    Ref<Rect> adPanel;

    void AdjustAdPanelSize() {
        Log::Info("Screen Width: {}", Screen::Width());
        // The width is read only when this runs, at the start or on request; exactly 1450 still
        // gets the smaller size.
        adPanel->SetSize(Screen::Width() > 1450 ? Vec2(500, 630) : Vec2(400, 530));
    }

private:
    void OnStart() override { AdjustAdPanelSize(); }
};
COMPONENT(AdPanelAdjuster, Component, FIELDS(adPanel), ACTIONS(AdjustAdPanelSize));
