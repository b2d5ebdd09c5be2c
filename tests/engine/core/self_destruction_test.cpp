/*
 * Lets a component destroy its own object from inside each kind of call it can receive, and checks
 * that nothing reaches it once its destroy call has come. Every leaver writes its calls into one
 * trace, and the whole scenario is played once for each call name. The trace is read back
 * afterwards for late calls and for enables without a matching disable.
 */
#include "tests/support/scene.hpp"

namespace {

std::string trace;

// Destroys its own object, twice over and with a routine and an invocation left behind, in the one call that `when`
// names; notes every call it gets.
class Leaver : public Component {
public:
    std::string when;
    // Static, so it outlives the scenes: handlers of dead leavers would show up in the next round
    // if the event did not drop them.
    static inline Event<> shout;

private:
    void Note(std::string_view call) {
        trace += fmt::format("{}.{} ", Name(), call);
        // Past this point the leaver asks for its end three times, by object and by component,
        // then starts a routine and an invocation that must never get to note anything.
        if (call != when) return;
        Destroy(object);
        Destroy(Ref<Component>(this));
        Destroy(object);
        Run(Linger());
        Invoke([this] { Note("invoked"); }, 0);
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        Note("start");
        Run(Walk());
        InvokeRepeating([this] { Note("invoke"); }, 0.05f, 0.05f);
        shout.Add(this, [this] { Note("event"); });
        // Added twice, so that one handler is still due in the raise during which the first
        // destroys the object.
        shout.Add(this, [this] { Note("event"); });
        Tween::Scale(transform, 1.01f, 0.05f).Forever().OnUpdate(this, [this] { Note("tween"); });
        Tween::After(this, 0.05f, [this] { Note("delayed"); });
    }
    void OnFixedUpdate() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        // Tries to bring the object back while it is being destroyed; an enable after this would
        // be reported as late.
        if (when == "destroy") SetActive(true);
    }
    void OnTriggerEnter(Collider&) override { Note("trigger"); }
    void OnCollisionEnter(const Collision&) override { Note("contact"); }

    Routine Walk() {
        for (;;) {
            co_yield NextFrame();
            Note("routine");
        }
    }
    Routine Linger() {
        co_yield NextFrame();
        Note("lingered");
    }
};
COMPONENT(Leaver, Component, FIELDS(when));

// What each leaver was told after its destruction; empty when nothing.
std::string CallsAfterDestruction() {
    std::map<std::string, int> enables, destroys;
    std::string late;
    for (std::string_view rest = trace; !rest.empty();) {
        const auto end = rest.find(' ');
        const std::string_view call = rest.substr(0, end);
        rest.remove_prefix(end + 1);
        const std::string name(call.substr(0, call.find('.')));
        const std::string_view what = call.substr(call.find('.') + 1);
        // Looked at before this call is counted, so the first destroy is not late but a second one
        // is. "Ball.destroy Ball.update " yields "Ball.update ".
        if (destroys[name] > 0) late += std::string(call) + " ";
        if (what == "enable") ++enables[name];
        if (what == "disable") --enables[name];
        if (what == "destroy") ++destroys[name];
    }
    // Covers the names that were enabled or disabled at some time: their enables and disables must
    // cancel out, with exactly one destroy.
    for (const auto& [name, balance] : enables)
        if (balance != 0 || destroys[name] != 1) late += name + " unbalanced ";
    return late;
}

TEST(Lifecycle, ObjectsMayDestroyThemselvesInAnyOfTheirCalls) {
    for (const char* when : {"create", "enable", "start", "fixed", "update", "late", "disable", "destroy", "routine",
                             "invoke", "event", "tween", "delayed", "trigger", "contact"}) {
        SCOPED_TRACE(when);
        trace.clear();
        // The floor's top is at y 0 and the ball begins above it inside the zone, so one fall
        // brings both a trigger and a contact. Doubled braces are literal, and {0} puts the same
        // call name into all three.
        LoadTestScene(fmt::format(R"y(
- {{name: Floor, at: [0, -0.5, 0], BoxCollider: {{size: [20, 1, 20]}}, Leaver: {{when: {0}}}}}
- {{name: Zone, BoxCollider: {{size: 4, trigger: true}}, Leaver: {{when: {0}}}}}
- {{name: Ball, at: [0, 0.6, 0], SphereCollider: {{}}, Rigidbody: {{}}, Leaver: {{when: {0}}}}})y",
                                  when));
        // Ten frames have to cover the fall and the timers of 0.05 seconds, so that each awaited
        // call comes at least once.
        for (int frame = 0; frame < 10; ++frame) {
            Leaver::shout();
            StepFrames();
        }
        // Nothing in the scene disables or destroys a leaver by itself, so the cases "disable" and
        // "destroy" depend on this loop, which also clears away any survivors.
        for (const auto& leaver : FindAll<Leaver>(Inactive::Include)) {
            leaver->SetActive(false);
            Destroy(leaver->object);
        }
        StepFrames(3);
        // Raised when all leavers are gone: a handler left behind would write to the trace here.
        Leaver::shout();

        EXPECT_TRUE(FindAll<Leaver>(Inactive::Include).empty());
        EXPECT_FALSE(Leaver::shout);
        // Guards against an empty success, in which the call under test never came.
        EXPECT_NE(trace.find(std::string(".") + when), std::string::npos) << trace;
        EXPECT_EQ(CallsAfterDestruction(), "") << trace;
        EXPECT_EQ(Faults::Take(), 0);
    }
}

}  // namespace
