#include "career/content/visual_effects.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "services/ui_widgets/movers.hpp"

// Effects that levels and screens put on their objects: lines that draw themselves, fades and flashes, scales, a
// sprite sequence, a typewriter, stars that fly to their counter, a layout that fits the screen, and helpers that
// drive an animator or a list of actions by index.

namespace {

void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}

Color White(float alpha) { return {1, 1, 1, alpha}; }

bool Reached(Vec3 head, Vec3 end) {
    const Vec3 gap = end - head;
    return glm::dot(gap, gap) < 1e-10f;
}

}  // namespace

// ---- Lines ----

// Draws the line's first segment out of its first point over two seconds.
class Draw : public Component {
public:
    Ref<LineRenderer> lr;

private:
    void OnCreate() override {
        if (!lr) lr = Get<LineRenderer>();
        if (lr && lr->points.size() >= 2) Run(Grow());
    }
    Routine Grow() {
        const Vec3 from = lr->points[0], to = lr->points[1];
        lr->points[1] = from;
        for (float elapsed = 0; elapsed < 2; elapsed += Time::Delta()) {
            lr->points[1] = Lerp(from, to, elapsed / 2);
            co_yield NextFrame();
        }
        lr->points[1] = to;
    }
};
COMPONENT(Draw, Component, FIELDS(lr));

// Grows a polyline point by point: the part not yet drawn waits under the moving head.
class DrawReverse : public Component {
public:
    float animationDuration = 5;
    Ref<LineRenderer> lineRenderer;
    List<Vec3> linePoints;
    int pointsCount = 0;

private:
    void OnStart() override {
        if (!lineRenderer) lineRenderer = Get<LineRenderer>();
        if (!lineRenderer) return;
        linePoints = lineRenderer->points;
        pointsCount = int(linePoints.size());
        if (pointsCount >= 2) Run(Grow());
    }
    Routine Grow() {
        // Shared out by points rather than segments, so the whole line takes (n - 1) / n of the duration.
        const float segmentDuration = animationDuration / float(pointsCount);
        for (int i = 0; i + 1 < pointsCount; ++i) {
            const float start = Time::Now();
            Vec3 pos = linePoints[i];
            while (!Reached(pos, linePoints[i + 1])) {
                pos = Lerp(linePoints[i], linePoints[i + 1], (Time::Now() - start) / segmentDuration);
                for (int after = i + 1; after < pointsCount; ++after) lineRenderer->points[after] = pos;
                if (!Reached(pos, linePoints[i + 1])) co_yield NextFrame();
            }
        }
    }
};
COMPONENT(DrawReverse, Component, FIELDS(animationDuration, lineRenderer, linePoints, pointsCount));

// ---- Fades ----

// A sprite that comes up out of nothing a while after it starts.
class Fadinginout : public Component {
public:
    float startDelay = 0.1f, speed = 1.1f;

private:
    void OnStart() override {
        sprite = Get<SpriteRenderer>();
        if (sprite) Run(FadeIn());
    }
    Routine FadeIn() {
        co_yield Seconds(startDelay);
        co_yield Seconds(1);
        for (float alpha = sprite->tint.a; alpha < 1;) {
            alpha = std::min(1.0f, alpha + speed * Time::Delta());
            sprite->SetTint(White(alpha));
            sprite->opacity = alpha;
            co_yield NextFrame();
        }
    }

    Ref<SpriteRenderer> sprite;
};
COMPONENT(Fadinginout, Component, FIELDS(startDelay, speed));

// A flash of the screen inside its border: up, held, and down again.
class FadeInOut : public Component {
public:
    Ref<Image> flash;
    Ref<GameObject> Border;
    float startDelay = 2, speed = 5;

private:
    void OnStart() override {
        if (flash) Run(Flash());
    }
    Routine Flash() {
        co_yield Seconds(startDelay);
        Show(Border, true);
        float alpha = flash->color.a;
        while (alpha < 1) {
            alpha = std::min(1.0f, alpha + speed * Time::Delta());
            flash->color = White(alpha);
            co_yield NextFrame();
        }
        co_yield Seconds(0.4f);
        while (alpha > 0) {
            alpha = std::max(0.0f, alpha - speed * Time::Delta());
            flash->color = White(alpha);
            co_yield NextFrame();
        }
    }
};
COMPONENT(FadeInOut, Component, FIELDS(flash, Border, startDelay, speed));

// ---- Scales ----

class ScaleUpScript : public Component {
public:
    Ref<Transform> objectscale;
    Vec3 toscale{1, 1, 1};
    float duration = 2;
    bool isScaling = false;

    // A second call while one is under way is ignored.
    void ScaleUp() {
        if (!isScaling && objectscale) Run(Grow());
    }

private:
    void OnStart() override { ScaleUp(); }
    Routine Grow() {
        isScaling = true;
        const Vec3 from = objectscale->LocalScale();
        for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
            objectscale->SetLocalScale(Lerp(from, toscale, elapsed / duration));
            co_yield NextFrame();
        }
        objectscale->SetLocalScale(toscale);
        isScaling = false;
    }
};
COMPONENT(ScaleUpScript, Component, FIELDS(objectscale, toscale, duration, isScaling), ACTIONS(ScaleUp));

class AnimateScale : public Component {
public:
    Vec3 StartScale{0, 0, 0}, ScaleToAnimate{1, 1, 1};

private:
    void OnEnable() override {
        transform->SetLocalScale(StartScale);
        Glide::ScaleTo(object, {.scale = ScaleToAnimate, .time = 0.5f, .easetype = Ease::OutBounce});
    }
};
COMPONENT(AnimateScale, Component, FIELDS(StartScale, ScaleToAnimate));

// The screen's layout drawn for 4:3, stretched to the display's width.
class ScaleToFit : public Component {
public:
    Ref<Transform> sideBar, characterTransform, characterTransform2;

    static float refRatio() { return 4.0f / 3.0f; }
    static float currentRatio() { return float(Screen::Width()) / float(Screen::Height()); }

private:
    void OnStart() override {
        const float r = currentRatio() / refRatio();
        transform->SetLocalScale({r, 1, 1});
        if (sideBar) sideBar->SetLocalScale({1 / r, 1, 1});
        if (characterTransform) characterTransform->SetLocalScale(Vec3(205.2506f / r, 205.2506f, 205.2506f));
        if (characterTransform2) characterTransform2->SetLocalScale(Vec3(347.288f / r, 347.288f, 347.288f));
    }
};
COMPONENT(ScaleToFit, Component, FIELDS(sideBar, characterTransform, characterTransform2));

// ---- Screen pictures and texts ----

// Runs a screen image through its sprites, one every `waitBetweenSequence` seconds, and goes on where it stopped.
class CanvasSpriteSeq : public Component {
public:
    Ref<Image> img;
    List<Sprite> sequenceSprites;
    float waitBetweenSequence = 0.1f, duration = 0;
    int index = 0;

    void Animate() {
        if (sequenceSprites.empty()) return;
        index %= int(sequenceSprites.size());
        if (img) img->sprite = sequenceSprites[index];
        index = (index + 1) % int(sequenceSprites.size());
    }
    void Hide() { SetActive(false); }

private:
    void OnEnable() override {
        InvokeRepeating(&CanvasSpriteSeq::Animate, waitBetweenSequence, waitBetweenSequence);
        Invoke(&CanvasSpriteSeq::Animate, duration);
    }
    void OnDisable() override { CancelInvoke(&CanvasSpriteSeq::Animate); }
};
COMPONENT(CanvasSpriteSeq, Component, FIELDS(img, sequenceSprites, waitBetweenSequence, duration, index),
          ACTIONS(Animate, Hide));

// Types a text a letter at a time after what the label already shows, and goes away after `disableTime`, done or not.
class TextTyper : public Component {
public:
    Ref<Text> te;
    std::string TextToType;
    float typeWait = 0.5f, disableTime = 10;

    void Disable() { SetActive(false); }

private:
    void OnStart() override {
        if (te) Run(Type());
        Invoke(&TextTyper::Disable, disableTime);
    }
    void OnDisable() override { StopAllRoutines(); }
    Routine Type() {
        for (const char letter : TextToType) {
            te->text += letter;
            co_yield Seconds(typeWait);
        }
    }
};
COMPONENT(TextTyper, Component, FIELDS(te, TextToType, typeWait, disableTime), ACTIONS(Disable));

// A star that slides across the screen to its counter; its clip's end counts it in.
class ScreenSpaceMove : public Component {
public:
    Ref<Transform> targetRect;
    float movementSpeed = 15;

    void StarDisable() {
        if (GameManager::Instance && GameManager::Instance->mhud) GameManager::Instance->mhud->UpdateStarsText();
        SetActive(false);
    }

private:
    void OnStart() override { img = Get<Image>(); }
    void OnUpdate() override {
        if (!img || !targetRect) return;
        const auto& moved = img->transform;
        moved->SetPosition(Lerp(moved->Position(), targetRect->Position(), movementSpeed * Time::Delta()));
    }

    Ref<Image> img;
};
COMPONENT(ScreenSpaceMove, Component, FIELDS(targetRect, movementSpeed), ACTIONS(StarDisable));

void StarsEffect::OnEnable() {
    for (const auto& star : stars) {
        if (!star) continue;
        star->finalPosition = {finalPosition.x, finalPosition.y};
        star->SetActive(true);
    }
    Invoke(&StarsEffect::DisableMySelf, 1.5f);
}
COMPONENT(StarsEffect, Component, FIELDS(stars, finalPosition), ACTIONS(DisableMySelf));

// ---- By index ----

// Lets a button or a clip raise one of a list of actions, or show or hide one of a list of objects.
class MenuEvents : public Component {
public:
    List<Ref<GameObject>> objectsToAlter;
    List<Actions> eventsToAlter;

    void ExecuteEvent(int index) {
        if (index >= 0 && index < int(eventsToAlter.size())) eventsToAlter[index]();
    }
    void ShowObject(int index) { Alter(index, true); }
    void HideObject(int index) { Alter(index, false); }

private:
    void Alter(int index, bool shown) {
        if (index >= 0 && index < int(objectsToAlter.size())) Show(objectsToAlter[index], shown);
    }
};
COMPONENT(MenuEvents, Component, FIELDS(objectsToAlter, eventsToAlter), ACTIONS(ExecuteEvent, ShowObject, HideObject));

// ---- Animators ----

class AnimatorUtility : public Component {
public:
    void AnimateTrigger(std::string animatorString) {
        if (animator) animator->SetTrigger(std::move(animatorString));
    }

private:
    void OnCreate() override { animator = Get<Animator>(); }

    Ref<Animator> animator;
};
COMPONENT(AnimatorUtility, Component, ACTIONS(AnimateTrigger));

class AnimatorOnOff : public Component {
public:
    Ref<GameObject> obj;

private:
    void OnStart() override {
        if (obj)
            if (const auto animator = obj->Get<Animator>()) animator->SetEnabled(true);
    }
};
COMPONENT(AnimatorOnOff, Component, FIELDS(obj));

class DisableAnimator : public Component {
public:
    Ref<Animator> TerminalSwapAnimator;

private:
    void OnEnable() override {
        if (TerminalSwapAnimator) TerminalSwapAnimator->SetEnabled(false);
    }
};
COMPONENT(DisableAnimator, Component, FIELDS(TerminalSwapAnimator));

ENUM(PoolAnimationTrigger, ShowCracksInIce, MeltIceWithSalt, BreakIceWithGorwen);

// The frozen pool cracks, melts under salt or breaks under the teacher, a while after it is switched on.
class ChangeIcedPoolAnimation : public Component {
public:
    PoolAnimationTrigger triggerToSet = PoolAnimationTrigger::ShowCracksInIce;
    Ref<Animator> poolAnimator;
    float delay = 0;

    void ChangeAnimation() {
        if (poolAnimator) poolAnimator->SetTrigger(EnumName(triggerToSet));
    }

private:
    void OnEnable() override { Invoke(&ChangeIcedPoolAnimation::ChangeAnimation, delay); }
};
COMPONENT(ChangeIcedPoolAnimation, Component, FIELDS(triggerToSet, poolAnimator, delay), ACTIONS(ChangeAnimation));

// ---- Holders ----

// Frees a camera's picture when its view is put away.
class ResetRenderTextureOnDisable : public Component {
public:
    Ref<RenderTexture> tex;

private:
    void OnDisable() override {
        if (tex) tex->Release();
    }
};
COMPONENT(ResetRenderTextureOnDisable, Component, FIELDS(tex));

class ParvoClothChangeUpdated : public Component {
public:
    Ref<Material> newMaterial;
};
COMPONENT(ParvoClothChangeUpdated, Component, FIELDS(newMaterial));

class ZoomCamera : public Component {
public:
    void ZoomIn() {}
};
COMPONENT(ZoomCamera, Component, ACTIONS(ZoomIn));

class CullingScript : public Component {
public:
    Ref<GameObject> parentObject, staticButton, toggleButton;

    void ToggleObject() {}
};
COMPONENT(CullingScript, Component, FIELDS(parentObject, staticButton, toggleButton), ACTIONS(ToggleObject));

class DrawStringBetweenPoints : public Component {
public:
    List<Ref<Transform>> points;
    Ref<Material> material;
    float size = 1;
    List<Ref<LineRenderer>> renderers;
};
COMPONENT(DrawStringBetweenPoints, Component, FIELDS(points, material, size, renderers));

class LinkEnvironmentUtility : public Component {
public:
    Ref<GameObject> brokenChair;
};
COMPONENT(LinkEnvironmentUtility, Component, FIELDS(brokenChair));

MARKER(ShowSprinklesOnFace);
MARKER(ObjectEnableonTriggerPlayer);
MARKER(OnEnableGenric);
MARKER(MoveT);
