#include "services/constants/constant.hpp"

// Swaps its image between two sprites.
class Blink : public Component {
public:
    Sprite One, two;
    float speed = 0.2f;  // seconds for each

private:
    void OnEnable() override { blinking_ = Run(Swap()); }
    void OnDisable() override { blinking_.Stop(); }

    Routine Swap() {
        for (bool second = true;; second = !second) {
            co_yield Seconds(speed);
            Get<Image>()->sprite = second ? two : One;
        }
    }

    RoutineHandle blinking_;
};
COMPONENT(Blink, Component, FIELDS(One, two, speed));

// Lets its Blink run only while the player is near.
class Blinking : public Component {
    static constexpr float kNear = 5;

    void OnStart() override { Player = FindWithTag(Constant::TAG::PLAYER); }

    void OnUpdate() override {
        const float distance = Distance(transform->Position(), Player->transform->Position());
        if (distance != kNear) Get<Blink>()->SetEnabled(distance < kNear);
    }

    Ref<GameObject> Player;
};
COMPONENT(Blinking, Component);

// A flip-book of objects.
class PlayGIF : public Component {
public:
    List<Ref<GameObject>> gifSprites;

private:
    void OnEnable() override {
        StopAllRoutines();
        if (!gifSprites.empty()) Run(Flip());
    }

    Routine Flip() {
        for (int count = 0;; count = (count + 1) % gifSprites.Count()) {
            gifSprites[(count == 0 ? gifSprites.Count() : count) - 1]->SetActive(false);
            gifSprites[count]->SetActive(true);
            co_yield Seconds(0.05f);
        }
    }
};
COMPONENT(PlayGIF, Component, FIELDS(gifSprites));

// Holds an image's opacity a frame's step of the way between two bounds, which turn round when it meets one.
class AlphaEffect : public Component {
public:
    Ref<Image> ObjectToAlpha;
    float MinValue = 0;
    float MaxValue = 0.5f;
    float speed = 0;

private:
    void OnEnable() override { Run(Fade()); }

    Routine Fade() {
        while (ObjectToAlpha->IsActive()) {
            ObjectToAlpha->SetAlpha(Lerp(MinValue, MaxValue, speed * Time::Delta()));
            co_yield EndOfFrame();
            const float opacity = ObjectToAlpha->color.a;
            if (opacity == MaxValue)
                MaxValue = std::exchange(MinValue, opacity);
            else if (opacity == MinValue)
                MaxValue = std::exchange(MinValue, 0.0f);
        }
    }
};
COMPONENT(AlphaEffect, Component, FIELDS(ObjectToAlpha, MinValue, MaxValue, speed));

// Sends a gleam across an image again and again, in real time.
class UIShiner : public Component {
public:
    Ref<Image> effect;
    float duration = 2;
    float wait = 0;

private:
    void OnStart() override { Run(Shine()); }

    Routine Shine() {
        while (true) {
            for (float elapsed = 0; elapsed < duration; elapsed += Time::RealDelta()) {
                effect->shine = elapsed / duration;
                co_yield NextFrame();
            }
            effect->shine = 1;
            co_yield RealSeconds(wait);
        }
    }
};
COMPONENT(UIShiner, Component, FIELDS(effect, duration, wait));
