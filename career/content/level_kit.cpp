#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"

// Small pieces that level templates share: filters that keep an object or fire events only in given levels, timers
// that fire events bound in the template, and utilities that detach, destroy or pick template objects.

namespace {

bool IsLevel(int level, int episode) { return level == Constant::CurrLevel && episode == Constant::currentEpisode; }

}  // namespace

// ---- Level filters ----

struct LevelDataDisable {
    int levelNum = 0, episodeindex = 0;
    float delayBeforeDisable = 0;
};
RECORD(LevelDataDisable, levelNum, episodeindex, delayBeforeDisable);

// At each enable, hides itself after the delay of every record of the current level and episode; the shortest wins.
class DisableMeLevelSpecific : public Component {
public:
    List<LevelDataDisable> levelDataForDisable;

private:
    void OnEnable() override {
        for (const auto& record : levelDataForDisable)
            if (IsLevel(record.levelNum, record.episodeindex)) Run(HideAfter(record.delayBeforeDisable));
    }
    Routine HideAfter(float delay) {
        co_yield Seconds(delay);
        object->SetActive(false);
    }
};
COMPONENT(DisableMeLevelSpecific, Component, FIELDS(levelDataForDisable));

// Hides itself at its start in one level of one episode.
class DisableMe : public Component {
public:
    int levelNum = 0, episodeindex = 1;

private:
    void OnStart() override {
        if (IsLevel(levelNum, episodeindex)) object->SetActive(false);
    }
};
COMPONENT(DisableMe, Component, FIELDS(levelNum, episodeindex));

// The same, with an episode that must be set.
class DisableMeUpdated : public Component {
public:
    int levelNum = 0, epNum = 0;

private:
    void OnStart() override {
        if (IsLevel(levelNum, epNum)) object->SetActive(false);
    }
};
COMPONENT(DisableMeUpdated, Component, FIELDS(levelNum, epNum));

// Kept only in one level of one episode.
class EnableMeScript : public Component {
public:
    int levelNum = 0, episodeindex = 1;

private:
    void OnStart() override {
        Logger::Log(fmt::format("double{} {}", Constant::CurrLevel, Constant::currentEpisode));
        Logger::Log(fmt::format("LevelNum {}", levelNum));
        object->SetActive(IsLevel(levelNum, episodeindex));
    }
};
COMPONENT(EnableMeScript, Component, FIELDS(levelNum, episodeindex));

// Shows an object at its start in one level of every episode.
class EnableMe : public Component {
public:
    int levelNum = 0;
    Ref<GameObject> objectToEnable;

private:
    void OnStart() override {
        if (levelNum == Constant::CurrLevel && objectToEnable) objectToEnable->SetActive(true);
    }
};
COMPONENT(EnableMe, Component, FIELDS(levelNum, objectToEnable));

struct LevelBasedEvent {
    int levelNumber = 0, episodeNumber = 0;
    Actions levelEvent;
};
RECORD(LevelBasedEvent, levelNumber, episodeNumber, levelEvent);

// At its start, fires the events of every record of the current level and episode, in order.
class LevelBasedEvents : public Component {
public:
    List<LevelBasedEvent> levelEvents;

private:
    void OnStart() override {
        for (const auto& record : levelEvents)
            if (IsLevel(record.levelNumber, record.episodeNumber)) record.levelEvent();
    }
};
COMPONENT(LevelBasedEvents, Component, FIELDS(levelEvents));

// ---- Event timers ----

// Fires its event a while after each enable, even if its object is hidden meanwhile.
class DelayedEventCall : public Component {
public:
    Actions eventToCall;
    float callTime = 10;

    void CallEvent() { eventToCall(); }

private:
    void OnEnable() override { Invoke(&DelayedEventCall::CallEvent, callTime); }
};
COMPONENT(DelayedEventCall, Component, FIELDS(eventToCall, callTime), ACTIONS(CallEvent));

struct EventPatchEntity {
    Actions eventToCall;
    float callTime = 10;
};
RECORD(EventPatchEntity, eventToCall, callTime);

// At its start, each event fires after its own time, all counted from the start.
class EventsPatcher : public Component {
public:
    List<EventPatchEntity> eventsToPatch;

private:
    void OnStart() override {
        for (std::size_t i = 0; i < eventsToPatch.size(); ++i) Run(CallAfter(i));
    }
    Routine CallAfter(std::size_t index) {
        co_yield Seconds(eventsToPatch[index].callTime);
        eventsToPatch[index].eventToCall();
    }
};
COMPONENT(EventsPatcher, Component, FIELDS(eventsToPatch));

// A countdown in whole seconds on a text, which fires its event once it reaches 0.
class FillerPanel : public Component {
public:
    int timerSeconds = 0;
    Ref<Text> timerText;
    Actions eventOnTimerFinish;

private:
    void OnStart() override { Run(CountDown()); }
    Routine CountDown() {
        while (true) {
            co_yield Seconds(1);
            --timerSeconds;
            if (timerText) timerText->text = std::to_string(timerSeconds);
            if (timerSeconds <= 0) break;
        }
        eventOnTimerFinish();
    }
};
COMPONENT(FillerPanel, Component, FIELDS(timerSeconds, timerText, eventOnTimerFinish));

// Steps an animation on or back, from buttons or template events.
class AnimationController : public Component {
public:
    Ref<Animator> animator;

    void PlayNextIteration() { Trigger("Next"); }
    void PlayPreviousIteration() { Trigger("Previous"); }

private:
    void Trigger(std::string name) {
        if (animator) animator->SetTrigger(std::move(name));
    }
};
COMPONENT(AnimationController, Component, FIELDS(animator), ACTIONS(PlayNextIteration, PlayPreviousIteration));

// Animation events of a prop: hide it (or its parent) later, or switch the parent.
class AnimationEventsProps : public Component {
public:
    Ref<GameObject> parentToTurnOff;

    void DeActiveObject(float time) { Invoke(&AnimationEventsProps::TOObject, time); }
    void TOObject() { (parentToTurnOff ? parentToTurnOff : object)->SetActive(false); }
    void TurnParenObject(int shown) {
        if (parentToTurnOff) parentToTurnOff->SetActive(shown == 1);
    }
};
COMPONENT(AnimationEventsProps, Component, FIELDS(parentToTurnOff), ACTIONS(DeActiveObject, TOObject, TurnParenObject));

// ---- Utilities ----

// At each enable, hides the active objects of those names.
class FindAndDisable : public Component {
public:
    List<std::string> objectsToDisableNames;

private:
    void OnEnable() override {
        for (const auto& name : objectsToDisableNames)
            if (const auto found = FindObject(name))
                found->SetActive(false);
            else
                Logger::Log(name + " object is not found.");
    }
};
COMPONENT(FindAndDisable, Component, FIELDS(objectsToDisableNames));

// At each enable, hides another object.
class DisableObject : public Component {
public:
    Ref<GameObject> ObjectToDisable;

private:
    void OnEnable() override {
        if (ObjectToDisable) ObjectToDisable->SetActive(false);
    }
};
COMPONENT(DisableObject, Component, FIELDS(ObjectToDisable));

// At each enable, switches a collider off.
class DisableColliderOnEnable : public Component {
public:
    Ref<Collider> colliderToDisable;

private:
    void OnEnable() override {
        if (colliderToDisable) colliderToDisable->SetEnabled(false);
    }
};
COMPONENT(DisableColliderOnEnable, Component, FIELDS(colliderToDisable));

// At its start, shows (or hides) all its direct children.
class EnableChildObjects : public Component {
public:
    bool isToggle = true;

private:
    void OnStart() override {
        for (int i = 0; i < object->transform->ChildCount(); ++i)
            object->transform->Child(i)->object->SetActive(isToggle);
    }
};
COMPONENT(EnableChildObjects, Component, FIELDS(isToggle));

// At its start, shows objects picked at random, as many picks as asked; a pick may repeat.
class EnableRandomObject : public Component {
public:
    List<Ref<GameObject>> AllObjects;
    int NoOfObjectsToEnable = 1;

private:
    void OnStart() override {
        if (AllObjects.empty()) return;
        for (int i = 0; i < NoOfObjectsToEnable; ++i)
            if (const auto& picked = AllObjects[Random::Range(0, int(AllObjects.size()))]) picked->SetActive(true);
    }
};
COMPONENT(EnableRandomObject, Component, FIELDS(AllObjects, NoOfObjectsToEnable));

// At its start, shows one object picked at random.
class EnableRandomObjects : public Component {
public:
    List<Ref<GameObject>> AllObjects;

private:
    void OnStart() override {
        if (AllObjects.empty()) return;
        if (const auto& picked = AllObjects[Random::Range(0, int(AllObjects.size()))]) picked->SetActive(true);
    }
};
COMPONENT(EnableRandomObjects, Component, FIELDS(AllObjects));

// A while after its start, leaves its parent for the scene's root where it stands.
class RemoveParent : public Component {
public:
    float delay = 0;

private:
    void OnStart() override { Run(Later()); }
    Routine Later() {
        co_yield Seconds(delay);
        object->transform->SetParent(nullptr);
    }
};
COMPONENT(RemoveParent, Component, FIELDS(delay));

// At each enable, leaves its parent for the scene's root where it stands.
class UnParentOnEnable : public Component {
    void OnEnable() override { object->transform->SetParent(nullptr); }
};
COMPONENT(UnParentOnEnable, Component);

// Destroys its object a while after each enable, in whole seconds or in any.
template <class Seconds>
class Destroying : public Component {
public:
    Seconds destroyTime = 4;

    void DestroyMyself() { Destroy(object); }

private:
    void OnEnable() override { Invoke(&Destroying::DestroyMyself, float(destroyTime)); }
};
class AutoDestroy : public Destroying<int> {};
class AutoDestroy2 : public Destroying<float> {};
COMPONENT(AutoDestroy, Component, FIELDS(destroyTime), ACTIONS(DestroyMyself));
COMPONENT(AutoDestroy2, Component, FIELDS(destroyTime), ACTIONS(DestroyMyself));

// Destroys the template's spare objects when it is created.
class DestroyUnusedObjects : public Component {
public:
    List<Ref<GameObject>> unUsedObjects;

    void ClearMemory() {}  // assets that nothing holds are freed on their own

private:
    void OnCreate() override {
        for (const auto& unused : unUsedObjects)
            if (unused) Destroy(unused);
    }
};
COMPONENT(DestroyUnusedObjects, Component, FIELDS(unUsedObjects), ACTIONS(ClearMemory));

// Fills an image over `waitTime` seconds while cooling down.
class ImageEffect : public Component {
public:
    Ref<Image> cooldown;
    float waitTime = 30;
    bool coolingDown = false;

private:
    void OnUpdate() override {
        if (coolingDown && cooldown) cooldown->fill += Time::Delta() / waitTime;
    }
};
COMPONENT(ImageEffect, Component, FIELDS(cooldown, waitTime, coolingDown));

// At each enable, dresses a model in another material.
class MaterialAssigning : public Component {
public:
    Ref<Renderer> ObjectToChange;
    Ref<Material> newMaterial;

private:
    void OnEnable() override {
        if (ObjectToChange) ObjectToChange->SetMaterial(newMaterial);
    }
};
COMPONENT(MaterialAssigning, Component, FIELDS(ObjectToChange, newMaterial));

// Puts its material on the renderers at each enable, then moves the material's "_Blend" towards the target, and stops
// once there.
class MaterialLerper : public Component {
public:
    List<Ref<Renderer>> rendererToLerpMaterial;
    Ref<Material> materialToAssign;
    float lerpingRatio = 1;  // units a second
    float targetValue = 1;
    float currentFloat = 0;

private:
    void OnEnable() override {
        for (const auto& renderer : rendererToLerpMaterial)
            if (renderer) renderer->SetMaterial(materialToAssign);
    }
    void OnUpdate() override {
        if (!materialToAssign) return;
        currentFloat = MoveTowards(currentFloat, targetValue, lerpingRatio * Time::Delta());
        materialToAssign->SetFloat("_Blend", currentFloat);
        if (materialToAssign->GetFloat("_Blend") >= targetValue) SetEnabled(false);
    }
};
COMPONENT(MaterialLerper, Component,
          FIELDS(rendererToLerpMaterial, materialToAssign, lerpingRatio, targetValue, currentFloat));

// Fires its events when its renderer comes into the view of any camera, and when it leaves the view of all.
class MeshVisibilityEvents : public Component {
public:
    Actions onBecameVisibleEvent, onBecameInvisibleEvent;

private:
    void OnStart() override { renderer = Get<Renderer>(); }
    void OnLateUpdate() override {
        if (!renderer) return;
        bool seen = false;
        if (renderer->IsEnabled())
            for (const auto& camera : Camera::All()) seen = seen || camera->Sees(renderer->WorldBounds());
        if (seen == visible) return;
        visible = seen;
        (seen ? onBecameVisibleEvent : onBecameInvisibleEvent)();
    }

    Ref<Renderer> renderer;
    bool visible = false;
};
COMPONENT(MeshVisibilityEvents, Component, FIELDS(onBecameVisibleEvent, onBecameInvisibleEvent));

// At its start, the scene takes another sky.
class SyboxTextureChange : public Component {
public:
    Ref<Sky> Skybox1;

private:
    void OnStart() override {
        if (Skybox1) Environment::Current()->sky = Skybox1;
    }
};
COMPONENT(SyboxTextureChange, Component, FIELDS(Skybox1));

// Markers without behaviour.
class DummyTeacher : public Component {};
COMPONENT(DummyTeacher, Component);
class EmissionMapAnimator : public Component {};
COMPONENT(EmissionMapAnimator, Component);
