#include "career/content/authoring_tools.hpp"

#include "career/core/level_items.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"

// Tools for building and timing levels and for trying things out. None of them is placed in a shipped scene.

namespace {

// Gone from its parent at once, and from the scene by the end of the frame.
void Remove(const Ref<Transform>& piece) {
    piece->object->SetActive(false);
    piece->SetParent(nullptr);
    Destroy(piece->object);
}

}  // namespace

// ---- Finders and replacers ----

// A group of objects, as the scene finder hands them out.
struct NestList {
    List<Ref<GameObject>> objs;
};
RECORD(NestList, objs);

COMPONENT(SceneFinder, Component, FIELDS(lightsInScene), ACTIONS(FindLights));

// Puts a copy of a template in the place of each of its children.
class CreateObjectAtChildTransforms : public Component {
public:
    void CreateObjectsAndUpdate(Ref<GameObject> original) {
        if (!original) return;
        const List<Ref<Transform>> spots = transform->Children();
        for (const auto& spot : spots) {
            Instantiate(original, spot->Position(), spot->Rotation(), transform);
            Remove(spot);
        }
    }
};
COMPONENT(CreateObjectAtChildTransforms, Component, ACTIONS(CreateObjectsAndUpdate));

void ObjectC::OnUpdate() {
    if (!exec) return;
    const List<Ref<Transform>> children = transform->Children();
    for (const auto& child : children) Remove(child);
    if (objToCre) Instantiate(objToCre, transform)->name = object->name;
    exec = false;
    Destroy(this);
}
COMPONENT(ObjectC, Component, FIELDS(exec, objToCre));

// ---- Timing and paths ----

// Plus starts and stops the stopwatch; while shift is held the game runs twenty times as fast.
class StopWatchForLevels : public Component {
public:
    Ref<Text> stopWatchText;

private:
    void OnUpdate() override {
        if (Input::KeyPressed(Key::Plus)) running = !running;
        if (Input::KeyPressed(Key::Shift)) Time::SetScale(Time::Scale() * 20);
        if (Input::KeyReleased(Key::Shift) && Time::Scale() > 1) Time::SetScale(1);
        if (running) elapsed += Time::Delta();
        if (stopWatchText) stopWatchText->text = fmt::format("Time: {0}:{1}", int(elapsed), int(elapsed * 1000) % 1000);
    }

    bool running = false;
    float elapsed = 0;
};
COMPONENT(StopWatchForLevels, Component, FIELDS(stopWatchText));

// Draws the path its agent has been given, corner by corner, while the agent moves.
class NavMeshVisualizer : public Component {
public:
    int previousCornerCount = 0;

private:
    void OnStart() override {
        agent = Get<NavAgent>();
        line = Get<LineRenderer>();
        if (!line) return;
        line->width = 0.2f;
        line->endWidth = 0.2f;
        line->points.clear();
    }
    void OnUpdate() override {
        if (!agent || !line || Length(agent->Velocity()) <= 0.1f) return;
        const auto& corners = agent->Corners();
        if (corners.Count() <= previousCornerCount) return;
        for (int i = previousCornerCount; i < corners.Count(); ++i) line->points.push_back(corners[i]);
        previousCornerCount = corners.Count();
    }

    Ref<NavAgent> agent;
    Ref<LineRenderer> line;
};
COMPONENT(NavMeshVisualizer, Component, FIELDS(previousCornerCount));

// ---- Test panels ----

// Shows whether a rewarded advert is ready, and asks for one.
class AdmobScript : public Component {
public:
    Ref<Text> rewardedVideoStatus;

    void LoadRewardedAd() { LoadIfNotReady(); }
    void RewardUser() { LoadIfNotReady(); }
    void RewardingUser() { LoadIfNotReady(); }
    void SimpleRewardedAd() { Constant::DebuggingLog("SimpleRewardTheUser No CoRoutine "); }
    void RewardingMethod() { Run(Rewarding()); }
    void RewardMethod() { Run(Rewarded()); }
    void RewardUserSimple() {}

private:
    void OnUpdate() override {
        const auto ads = AdsManager::Instance;
        if (!ads || !rewardedVideoStatus) return;
        try {
            rewardedVideoStatus->text =
                std::string("Rewarded Video: ") + (ads->IsRewardedAdReady() ? "Loaded" : "Not Loaded");
        } catch (const std::exception& error) {
            Constant::DebuggingLog(std::string("Exception StackTrace: ") + error.what());
        }
    }
    static void LoadIfNotReady() {
        if (const auto ads = AdsManager::Instance; ads && !ads->IsRewardedAdReady()) ads->LoadRewardedVideo();
    }
    static Routine Rewarding() {
        Constant::DebuggingLog("Rewarding User");
        co_yield Seconds(1);
    }
    static Routine Rewarded() {
        while (true) co_yield Seconds(1);
    }
};
COMPONENT(AdmobScript, Component, FIELDS(rewardedVideoStatus),
          ACTIONS(LoadRewardedAd, RewardUser, RewardingUser, SimpleRewardedAd, RewardingMethod, RewardMethod,
                  RewardUserSimple));

// Puts a copy of the effect being tried in the scene.
class EffectsTester : public Component {
public:
    Ref<GameObject> testEffect;

    void SpawnTestEffect() {
        if (testEffect) Instantiate(testEffect);
    }
};
COMPONENT(EffectsTester, Component, FIELDS(testEffect), ACTIONS(SpawnTestEffect));

// Puts up a copy of the panel being tried.
class LoadTestPanel : public Component {
public:
    Ref<GameObject> panel;

    void InstantaitePanel() {
        if (panel) Instantiate(panel);
    }
};
COMPONENT(LoadTestPanel, Component, FIELDS(panel), ACTIONS(InstantaitePanel));

// Aims at its target, and notes when it hits something that breaks.
class ShootTest : public Component {
public:
    Ref<Transform> Target;
    bool isFindTarget = false;

private:
    void OnStart() override {
        if (Target) transform->LookAt(Target->Position());
    }
    void OnCollisionEnter(const Collision& collision) override {
        if (collision.collider && collision.collider->HasTag("Destructable")) isFindTarget = true;
    }
};
COMPONENT(ShootTest, Component, FIELDS(Target, isFindTarget));

// Keeps a one-use placer usable.
class test : public Component {
public:
    Ref<Vantrel_5::LevelBasedItemPlacer> TEMO;

private:
    void OnUpdate() override {
        if (TEMO && !TEMO->isIterative) TEMO->isInteractable = true;
    }
};
COMPONENT(test, Component, FIELDS(TEMO));

// Sends its agent after the goal, wherever it goes.
class ppppp : public Component {
public:
    Ref<Transform> goal;

private:
    void OnUpdate() override {
        if (goal)
            if (const auto agent = Get<NavAgent>()) agent->SetDestination(goal->Position());
    }
};
COMPONENT(ppppp, Component, FIELDS(goal));

// A record that says when it is made and when it goes.
class ObjectClass {
public:
    std::string name;
    int age = 0;

    ObjectClass() : name("Empty") {}
    explicit ObjectClass(std::string called) : name(std::move(called)) {
        Constant::LogError("Initilized with " + name);
    }
    ObjectClass(const ObjectClass&) = default;
    ~ObjectClass() { Constant::DebuggingLog(name + " is being cleaned"); }
};

// Makes two records and lets them go.
class NewBehaviourScript : public Component {
    void OnStart() override {
        const ObjectClass named("Tester");
        const ObjectClass unnamed;
    }
};
COMPONENT(NewBehaviourScript, Component);

class ClassB : public Component {};
COMPONENT(ClassB, Component);
class WhoAreYou : public Component {};
COMPONENT(WhoAreYou, Component);
class MissingScriptRuntimeFinder : public Component {};
COMPONENT(MissingScriptRuntimeFinder, Component);
class tes : public Component {};
COMPONENT(tes, Component);
