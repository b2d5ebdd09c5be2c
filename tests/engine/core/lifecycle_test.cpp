/*
 * Pins down the order in which components hear of their lives, and how routines, events, faults
 * and copies behave around it. Probes append each call to one shared trace, and the tests compare
 * it as a whole string, so a missing, extra or misplaced call fails. Taking the trace also clears
 * it, so a test takes it once after its setup to drop the calls that are not its concern.
 */
#include "tests/support/scene.hpp"

namespace {

std::string trace;
std::string TakeTrace() { return std::exchange(trace, {}); }

// Writes each call it gets into the trace, and runs the actions wired to it.
class Probe : public Component {
public:
    Ref<Probe> friendProbe;
    // `enabled` is absent from FIELDS below: in a scene, `enabled: false` switches the component
    // itself off.
    Actions created, enabled, updated, destroyed;

    void Note(std::string_view call) { trace += fmt::format("{}.{} ", Name(), call); }
    void OnCreate() override { Note("create"), created(); }
    void OnEnable() override { Note("enable"), enabled(); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { updated(); }
    void OnDisable() override { Note("disable"); }
    // The suffix appears only if the friend can still be reached at this moment, which shows
    // whether objects that refer to each other are destroyed one by one or told together.
    void OnDestroy() override { Note(friendProbe ? "destroy+" + friendProbe->Name() : "destroy"), destroyed(); }
    void Ping() { Note("ping"); }

    // Notes before it waits, so the first number appears in Run itself and each later one marks a
    // wait that has ended.
    Routine Count(Wait wait) {
        for (int i = 1;; ++i) {
            Note(std::to_string(i));
            co_yield wait;
        }
    }
};
COMPONENT(Probe, Component, FIELDS(friendProbe, created, updated, destroyed), ACTIONS(Ping));

class EarlyProbe : public Probe {};
COMPONENT(EarlyProbe, Probe, ORDER(-1));

// Gives a probe that has been created, enabled and started, with the trace empty, so that a test
// sees only what it causes.
Ref<Probe> StartedProbe() {
    LoadTestScene("- {name: A, Probe: }");
    StepFrames();
    TakeTrace();
    return Find<Probe>();
}

TEST(Lifecycle, AllAreCreatedBeforeAnyStartsAndInactiveOnesWait) {
    LoadTestScene(R"y(
- {name: A, Probe: , children: [{name: Off, active: false, Probe: }, {name: Idle, Probe: {enabled: false}}]}
- {name: B, EarlyProbe: })y");
    StepFrames();
    // B comes first because of its order of -1, though it is listed last. Off, being inactive, is
    // not even created, while the disabled Idle is created but neither enabled nor started.
    EXPECT_EQ(TakeTrace(), "B.create B.enable A.create A.enable Idle.create B.start A.start ");
    FindObject("/A/Off")->SetActive(true);
    EXPECT_EQ(TakeTrace(), "Off.create Off.enable ");
    StepFrames();
    FindObject("A")->SetActive(false);
    FindObject("/A")->SetActive(true);
    StepFrames();
    // Off starts on the frame after its activation. Switching A off and on repeats disable and
    // enable for both, but start comes once in a life.
    EXPECT_EQ(TakeTrace(), "Off.start A.disable Off.disable A.enable Off.enable ");
}

TEST(Lifecycle, CallbacksMayDeactivateAndDestroyTheirOwnObjects) {
    LoadTestScene(R"y(
- {name: Shy, Probe: {created: ".:SetActive(false)"}, children: [{name: Unborn, Probe: }]}
- {name: Brief, Probe: {updated: [.:Destroy, .:Destroy], destroyed: /Next:Destroy}}
- {name: Next, Probe: })y");
    // Shy switches itself off while being created, so it is never enabled and its child is never
    // created.
    EXPECT_EQ(TakeTrace(), "Shy.create Brief.create Brief.enable Next.create Next.enable ");
    const auto brief = ComponentOf<Probe>("Brief");
    StepFrames();
    // Destroying Brief twice ends it once, and Next, destroyed from Brief's last callback, goes in
    // the same frame.
    EXPECT_EQ(TakeTrace(), "Brief.start Next.start Brief.disable Brief.destroy Next.disable Next.destroy ");
    EXPECT_FALSE(brief);
}

TEST(Lifecycle, AnOldSceneEndsWholeBeforeTheNewOneBeginsAndKeptObjectsStay) {
    LoadTestScene("[{name: A, Probe: /B}, {name: B, Probe: /A}, {name: K, Probe: }]");
    FindObject("K")->Keep();
    StepFrames();
    TakeTrace();
    LoadTestScene("- {name: C, Probe: }");
    // All are disabled before one is destroyed, and B can still name A after A's own destroy call.
    // A bare value after Probe fills friendProbe.
    EXPECT_EQ(TakeTrace(), "A.disable B.disable A.destroy+B B.destroy+A C.create C.enable ");
    EXPECT_TRUE(FindObject("K"));
}

TEST(Lifecycle, QuittingEndsEveryObjectAsASceneChangeDoesAndTheTimeScaleCarriesOver) {
    Time::SetScale(0.5f);
    LoadTestScene("[{name: A, Probe: /B}, {name: B, Probe: /A}]");
    EXPECT_EQ(Time::Scale(), 0.5f);
    // K is kept across scene changes, but quitting must end it along with the others.
    GameObject::Create("K")->Add<Probe>()->object->Keep();
    StepFrames();
    TakeTrace();
    World::Quit();
    EXPECT_EQ(TakeTrace(), "A.disable B.disable K.disable A.destroy+B B.destroy+A K.destroy ");
    EXPECT_FALSE(FindObject("K"));
    Time::SetScale(1);
}

TEST(Lifecycle, AnAsynchronousLoadWaitsForLeaveAndAnAdditiveOneKeepsTheScene) {
    StartedProbe();
    content::AddFile("Extra.scene.yaml", "- name: Extra");
    // The name is written in another case than the file's, and must find it all the same.
    const auto load = Scenes::LoadAsync("EXTRA", Scenes::Mode::Additive);
    load->allowActivation = false;
    StepFrames(10);
    // Progress halts at 0.9 while activation is held back, however many frames pass.
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(FindObject("Extra"));
    load->allowActivation = true;
    StepFrames();
    EXPECT_TRUE(load->isDone && FindObject("Extra") && FindObject("A"));
}

TEST(Lifecycle, ACopyRefersToItsOwnPartsAndToTheSameOutsiders) {
    LoadTestScene(R"y(
- {name: A, Probe: {friendProbe: ./In, updated: ./In:Probe.Ping}, children: [{name: In, Probe: /Out}]}
- {name: Out, Probe: })y");
    const auto copy = Instantiate(ComponentOf<Probe>("A"), {1, 2, 3});
    EXPECT_EQ(copy->friendProbe->object->Path(), "/A(Clone)/In");
    // In's friend lies outside the copied tree, so the copy still points to the one Out.
    EXPECT_EQ(copy->friendProbe->friendProbe->Name(), "Out");
    EXPECT_EQ(copy->friendProbe->transform->Position(), Vec3(1, 2, 3));
    // Renaming the copy's child shows which one the copied action calls: the original would still
    // note itself as In.
    copy->friendProbe->object->name = "Mine";
    TakeTrace();
    copy->updated();
    EXPECT_EQ(TakeTrace(), "Mine.ping ");
}

TEST(Faults, EndOneCallbackAndAreCounted) {
    const auto probe = StartedProbe();
    // The first three handlers fail on an empty reference, an index past the end and a position
    // that is not a number. Each fault ends its own handler only, so the fourth still pings.
    probe->updated.Add([&] { probe->friendProbe->Ping(); });
    probe->updated.Add([] { List<int>{1}[1]++; });
    probe->updated.Add([&] { probe->transform->SetPosition(Vec3(NAN)); });
    probe->updated.Add([&] { probe->Ping(); });
    StepFrames();
    EXPECT_EQ(Faults::Take(), 3);
    EXPECT_EQ(TakeTrace(), "A.ping ");
}

TEST(Routines, EachWaitFollowsItsOwnClock) {
    const struct {
        Wait wait;
        float scale;
        const char* afterTwelveFrames;
    } cases[] = {{Seconds(0.1f), 1, "A.1 A.2 A.3 "},
                 {Seconds(0.1f), 0, "A.1 "},
                 {RealSeconds(0.1f), 0, "A.1 A.2 A.3 "},
                 {PhysicsStep(), 0, "A.1 "},
                 {Until([] { return Time::Frame() % 12 == 0; }), 1, "A.1 A.2 "}};
    const auto probe = StartedProbe();
    for (const auto& [wait, scale, expected] : cases) {
        Time::SetScale(scale);
        const RoutineHandle handle = probe->Run(probe->Count(wait));
        StepFrames(12);
        // Without this the routine would go on writing into the trace of the next case.
        handle.Stop();
        EXPECT_EQ(TakeTrace(), expected);
    }
    Time::SetScale(0);
    probe->Run(probe->Count(Seconds(0)));
    StepFrames(2);
    // A wait of no seconds still lasts a frame, and ends even while time stands still.
    EXPECT_EQ(TakeTrace(), "A.1 A.2 A.3 ");
}

TEST(Routines, SurviveDisablingButNotDeactivationWhileInvocationsSurviveBoth) {
    const auto probe = StartedProbe();
    probe->Run(probe->Count(NextFrame()));
    probe->InvokeRepeating(&Probe::Ping, 0.1f, 0.1f);
    probe->SetEnabled(false);
    StepFrames();
    // Deactivating ends the routine after A.2. There is no second disable, because the component
    // was already disabled.
    probe->SetActive(false);
    probe->SetActive(true);
    probe->SetActive(false);
    probe->StopAllRoutines();
    StepFrames(11);
    // The invocation outlives disabling, deactivation and StopAllRoutines: twelve frames in all
    // hold two intervals of 0.1 seconds, hence two pings.
    EXPECT_EQ(TakeTrace(), "A.1 A.disable A.2 A.ping A.ping ");
    EXPECT_TRUE(probe->IsInvoking(&Probe::Ping));
    probe->CancelInvoke(&Probe::Ping);
    probe->Invoke([] { trace += "late"; }, 0.1f);
    Destroy(probe);
    StepSeconds(1);
    // The pending call dies with its component, and a component that was not enabled gets no
    // disable before its destroy.
    EXPECT_EQ(TakeTrace(), "A.destroy ");
}

Routine StopsItself(Ref<Probe> probe) {
    co_yield NextFrame();
    probe->StopAllRoutines();
    probe->Note("on");
    co_yield NextFrame();
    probe->Note("never");
}

Routine Outer(Ref<Probe> probe) {
    co_yield StopsItself(probe);
    probe->Note("after");
}

TEST(Routines, OneThatStopsItselfRunsToItsNextWaitAndOneSteppedByHandToItsEnd) {
    const auto probe = StartedProbe();
    probe->Run(Outer(probe));
    StepFrames(3);
    // After stopping itself the routine still runs on to its next yield, so "on" is noted; it is
    // not resumed after that, nor is the outer one.
    EXPECT_EQ(TakeTrace(), "A.on ");
    int waits = 0;
    // The probe does not run this routine, so StopAllRoutines cannot reach it. The steps end at
    // the inner routine's two waits, and the third runs through "never" and "after" to the end.
    for (Routine byHand = Outer(probe); byHand.Step();) ++waits;
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(TakeTrace(), "A.on A.never A.after ");
}

TEST(Events, AllowDuplicatesAndChangesWhileRaisedAndDropTheDead) {
    const auto probe = StartedProbe();
    Event<> event;
    event.Add(probe.Pointer(), [&] { event.Remove(probe.Pointer(), &Probe::Ping); });
    event.Add(probe.Pointer(), &Probe::Ping);
    event.Add(probe.Pointer(), &Probe::Ping);
    event();
    event();
    // Remove takes away one of the two pings, and a raise calls those it began with: two the first
    // time and one the second, three in all.
    EXPECT_EQ(TakeTrace(), "A.ping A.ping A.ping ");
    Destroy(probe->object);
    StepFrames();
    EXPECT_FALSE(event);
}

TEST(Space, IsLeftHandedAndEulerAnglesReadBack) {
    EXPECT_LT(Distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(Distance(Euler(90, 0, 0) * kForward, kDown), 1e-5f);
    // Angles read back between 0 and 360, so -20 returns as 340.
    EXPECT_LT(Distance(ToEuler(Euler(-20, 200, 30)), Vec3(340, 200, 30)), 1e-3f);
    EXPECT_LT(Angle(LookRotation({1, -1, 0}), Euler(45, 90, 0)), 1e-3f);

    LoadTestScene("[{name: A, at: [1, 2, 3], rotate: [0, 90, 0], scale: [2, 3, 4]}, {name: B, at: [5, 5, 5]}]");
    const auto b = FindObject("B")->transform;
    b->SetParent(FindObject("A")->transform);
    // Taking a parent that is turned and scaled must leave the world placing alone. The three
    // errors are added up, so each has to be tiny.
    EXPECT_LT(Distance(b->Position(), Vec3(5)) + Distance(b->WorldScale(), kOne) + Angle(b->Rotation(), Quat()), 1e-3f);
}

}  // namespace
