/*
 * Checks which trigger calls reach which objects, in what order and how often. The tests load
 * small scenes, attach a log to named objects with Listen, then move, switch or destroy things,
 * step the simulation and compare the log. In it "+Name" is an enter and "-Name" an exit, appended
 * as the calls arrive, so a repeated or misplaced call fails a comparison as surely as a missing
 * one. Each change needs a step after it before its calls can be expected.
 */
#include "tests/engine/physics/stage.hpp"

namespace {

// A cube of size 4 reaches 2 units from its centre, so a guest near the origin is inside and one
// at x = 10 is well outside.
constexpr std::string_view kZone = "- {name: Zone, BoxCollider: {size: 4, trigger: true}}\n";

// Puts the zone first and the test's own objects after it. The zone's text ends in a newline, so
// the given YAML may start directly with a list item.
void LoadWithZone(std::string_view yaml) { LoadOnFloor(std::string(kZone) + std::string(yaml)); }

TEST(Triggers, ReportEveryKindOfVisitorOnceFromSpawnToExit) {
    for (const std::string_view parts : {
             "SphereCollider: {}, Rigidbody: {}",
             "SphereCollider: {}, Rigidbody: {kinematic: true}",
             "CharacterController: {}",
             "SphereCollider: {trigger: true}",
             "SphereCollider: {}, NavAgent: {}, NavMesh: {}",
             "CapsuleCollider: {height: 1}, BoxCollider: {trigger: true}, Rigidbody: {kinematic: true}",
             "MeshCollider: {points: [[0, 0, 0], [1, 0, 0], [0, 1, 0], [0, 0, 1]]}, Rigidbody: {}",
         }) {
        SCOPED_TRACE(parts);
        LoadWithZone(fmt::format("- {{name: Guest, at: [0, 0.6, 0], {}}}", parts));
        const auto zone = Listen("Zone"), guest = Listen("Guest");
        // Switches off the log component, not the zone's collider: enter, stay and exit calls must
        // still reach a component that is disabled.
        zone->SetEnabled(false);
        StepSeconds(1);
        EXPECT_EQ(zone->triggers, "+Guest");
        // Stays are counted apart from the enter: one second gives a single enter and then about
        // 49 stays, one for each further physics step.
        EXPECT_NEAR(zone->triggerStays, 49, 1);
        guest->transform->SetPosition({10, 0.6f, 0});
        StepSeconds(0.1f);
        EXPECT_EQ(zone->triggers, "+Guest-Guest");
        // Compares positions instead of the whole string, so other entries in the guest's log do
        // no harm. A missing "+Zone" gives npos, the largest value, and fails the comparison.
        EXPECT_TRUE(guest->triggers.find("+Zone") < guest->triggers.find("-Zone")) << guest->triggers;
    }
}

// None of these objects has a Rigidbody, so a pair is noticed only through a transform that moves
// or an object that is switched on.
TEST(Triggers, ReportPlainCollidersOnceEitherSideHasMovedOrAppeared) {
    LoadWithZone(R"(
- {name: Carrier, at: [10, 1, 0], children: [{name: Flag, BoxCollider: {}}]}
- {name: Late, active: false, at: [0, 1, 0], BoxCollider: {}}
- {name: Wall, at: [20, 5, 0], BoxCollider: {}}
- {name: Feeler, at: [25, 5, 0], SphereCollider: {trigger: true}})");
    const auto zone = Listen("Zone"), feeler = Listen("Feeler");
    StepSeconds(0.1f);
    // Moves only the parent. Flag has the collider and must be noticed although its own local
    // place is unchanged.
    PlaceOf("Carrier")->SetPosition({1, 1, 0});
    FindObject("/Late")->SetActive(true);
    // Here the trigger moves and the plain wall stays still, the reverse of the carrier's case.
    feeler->transform->SetPosition({20.5f, 5, 0});
    StepSeconds(0.1f);
    EXPECT_EQ(zone->triggers, "+Flag+Late");
    EXPECT_EQ(feeler->triggers, "+Wall");
}

// A volume that meets only what moves crosses still walls and still volumes in silence, and still meets a walker and
// whatever has been moved.
TEST(Triggers, AVolumeForWhatMovesPassesOverTheStillScenery) {
    LoadWithZone(R"(
- {name: Wall, at: [6, 1, 0], BoxCollider: {}}
- {name: Room, at: [9, 1, 0], BoxCollider: {size: 2, trigger: true}}
- {name: Walker, at: [12, 0, 0], CharacterController: {}}
- {name: Crate, at: [15, 0.5, 0], BoxCollider: {}}
- {name: Eyes, at: [0, 1, -6], BoxCollider: {size: 1.5, trigger: true, movingOnly: true}})");
    const auto eyes = Listen("Eyes");
    StepFrames();
    // A shift of 0.1 is enough for the crate, which has neither a body nor a controller, to count
    // as something that moves.
    PlaceOf("Crate")->SetPosition({15, 0.6f, 0});
    // Sweeps the volume along x through Zone, Wall, Room, Walker and Crate. It reaches 0.75 to
    // each side, so at the last stop, 16, it begins at 15.25 and still overlaps the crate at 15.
    // That is why the expected log has no "-Crate".
    for (float x = 0; x <= 16; x += 0.25f) {
        PlaceOf("Eyes")->SetPosition({x, 1, 0});
        StepFrames();
    }
    EXPECT_EQ(eyes->triggers, "+Walker-Walker+Crate");
}

TEST(Triggers, SwitchingOffExitsAndSwitchingOnEntersAgain) {
    LoadWithZone("- {name: Guest, CharacterController: {}, Rigidbody: {}}");
    const auto zone = Listen("Zone");
    const auto guest = ComponentOf<Collider>("Guest");
    // Clears the log before the change and returns a copy after two frames, so each expectation
    // sees only the calls that its own change caused. The steps build on each other and cannot be
    // reordered: each starts from the state the last one left.
    const auto after = [&](const std::function<void()>& change) {
        zone->triggers.clear();
        change();
        StepFrames(2);
        return zone->triggers;
    };
    EXPECT_EQ(after([] {}), "+Guest");
    EXPECT_EQ(after([&] { guest->SetActive(false); }), "-Guest");
    EXPECT_EQ(after([&] { guest->SetActive(true); }), "+Guest");
    // Off and on again within one frame must not cancel out: the exit and the enter are both told.
    EXPECT_EQ(after([&] { guest->SetEnabled(false), guest->SetEnabled(true); }), "-Guest+Guest");
    // A second collider on an object already inside is no new visitor, so nothing is reported.
    EXPECT_EQ(after([&] { guest->object->Add<SphereCollider>(); }), "");
    // Once its collider is no trigger the zone counts as left, although the guest has not moved.
    EXPECT_EQ(after([&] { zone->Get<Collider>()->trigger = false; }), "-Guest");
    EXPECT_EQ(after([&] { zone->Get<Collider>()->trigger = true; }), "+Guest");
    // The exit still carries the name of an object that has been destroyed.
    EXPECT_EQ(after([&] { Destroy(guest->object); }), "-Guest");
}

// A meeting is told to the object with the Rigidbody as well as to the child whose collider took
// part. The exact comparison also shows that Body hears nothing about Hull or Aura, which belong
// to it.
TEST(Triggers, ReachTheBodysObjectButNeverItsOwnColliders) {
    LoadWithZone(R"(
- name: Body
  at: [0, 1, 0]
  Rigidbody: {kinematic: true}
  children: [{name: Hull, BoxCollider: {}}, {name: Aura, at: [0, 5, 0], BoxCollider: {size: [1, 9, 1], trigger: true}}])");
    const auto body = Listen("Body"), hull = Listen("Hull");
    // Aura spans y from 1.5 to 10.5 and so dips into the zone, whose top is at 2. Ignoring that
    // pair leaves Hull as the only collider through which the body can meet the zone.
    ComponentOf<Collider>("Aura")->IgnoreCollision(*ComponentOf<Collider>("Zone"));
    StepSeconds(0.1f);
    EXPECT_EQ(body->triggers, "+Zone");
    EXPECT_EQ(hull->triggers, "+Zone");
}

// Disturbs the round of calls in two ways at once: it switches the visitor off during the enter,
// then throws.
class Banisher : public Component {
    void OnTriggerEnter(Collider& other) override {
        other.SetActive(false);
        throw Fault("a fault must not keep the call from anybody else");
    }
};

TEST(Triggers, AnEarlierCallOfTheStepCannotSwallowAnEnter) {
    LoadWithZone(R"(
- {name: Counter, at: [0, 2, 0], BoxCollider: {size: 2, trigger: true}}
- {name: Guest, CharacterController: {}})");
    // The two volumes overlap between y = 1 and 2. Without this they would meet each other, and
    // the Banisher on Zone would switch off Counter as well.
    ComponentOf<Collider>("Zone")->IgnoreCollision(*ComponentOf<Collider>("Counter"));
    FindObject("Zone")->Add<Banisher>();
    const auto counter = Listen("Counter"), guest = Listen("Guest");
    StepSeconds(0.1f);
    // Guest is already inactive when Counter's turn comes, yet the enter is delivered, and the
    // exit follows it.
    EXPECT_EQ(counter->triggers, "+Guest-Guest");
    EXPECT_EQ(guest->triggers, "+Zone+Counter");
    // One fault means that the Banisher was called once and that its exception was caught and
    // counted.
    EXPECT_EQ(Faults::Take(), 1);
}

// At about 50 steps a second a speed of 100 covers 2 units a step, for example from z = 4 to z =
// 6. The sheet fills only 5.25 to 5.35, so no step ends with the shot inside it and the path
// between steps has to be tested.
TEST(Triggers, CatchAShotThatCrossesBetweenTwoSteps) {
    LoadTestScene(R"(
- {name: Sheet, at: [0, 0, 5.3], BoxCollider: {size: [2, 2, 0.1], trigger: true}}
- {name: Shot, SphereCollider: {radius: 0.1}, Rigidbody: {useGravity: false, velocity: [0, 0, 100]}})");
    const auto sheet = Listen("Sheet");
    StepSeconds(0.3f);
    EXPECT_EQ(sheet->triggers, "+Shot-Shot");
}

// Corner is 4.5 away on both axes, inside the ring's bounding box but about 6.36 from its axis,
// beyond the radius of 5. Ghost stands in the middle and is kept out by its layer alone.
TEST(Triggers, TestTheShapeAndTheLayersNotTheBounds) {
    LoadTestScene(R"(
- {name: Ring, CylinderCollider: {radius: 5, trigger: true}}
- {name: Corner, at: [4.5, 0, 4.5], SphereCollider: {}, Rigidbody: {kinematic: true}}
- {name: Ghost, layer: Bot, SphereCollider: {}, Rigidbody: {kinematic: true}}
- {name: Rules, IgnoredLayers: {layers: Bot, against: Default}})");
    const auto ring = Listen("Ring");
    StepSeconds(0.1f);
    EXPECT_EQ(ring->triggers, "");
    FindObject("Ghost")->layer = 0;
    // The radius grows to 6.5, which now takes in Corner's centre at 6.36.
    ring->transform->SetLocalScale(1.3f);
    StepSeconds(0.1f);
    EXPECT_EQ(ring->triggers, "+Corner+Ghost");
}

}  // namespace

// Notes enters while it is switched off, as a level's stand-in for a house object does before it takes over.
class Twin : public Component {
public:
    std::string met;

private:
    void OnTriggerEnter(Collider& other) override {
        // Counts only objects that are twins themselves, so other colliders never show up in the
        // log.
        if (other.object->Get<Twin>()) met += "+" + other.Name();
    }
};
// Registers the class so that scene text can name it. The Banisher above is only added from code
// and needs no such line.
COMPONENT(Twin, Component);

// Nothing moves here: Shelf and Book overlap from the start, while House stays alone until the
// copied Pin appears in the same place.
TEST(Triggers, StillVolumesMeetAtSpawnAndWhenOneIsCopiedInLater) {
    content::AddFile("Twins/Stand.yaml", R"(
name: Stand
children: [{name: Pin, at: [3, 1, 0], BoxCollider: {size: 0.5, trigger: true}, Twin: {enabled: false}}])");
    LoadTestScene(R"(
- {name: House, at: [3, 1, 0], BoxCollider: {size: 0.5, trigger: true}, Twin: {enabled: false}}
- {name: Shelf, at: [-3, 1, 0], BoxCollider: {size: 0.5, trigger: true}, Twin: {}}
- {name: Book, at: [-3, 1, 0], BoxCollider: {size: 0.2, trigger: true}, Twin: {}})");
    StepSeconds(0.1f);
    EXPECT_EQ(ComponentOf<Twin>("Shelf")->met, "+Book");
    EXPECT_EQ(ComponentOf<Twin>("Book")->met, "+Shelf");
    EXPECT_EQ(ComponentOf<Twin>("House")->met, "");

    // Adds Pin to a scene that has already been stepped. Both sides must hear of it although both
    // twins are disabled.
    Instantiate(Resources::Load("Twins/Stand"));
    StepFrames(2);
    EXPECT_EQ(ComponentOf<Twin>("House")->met, "+Pin");
    EXPECT_EQ(ComponentOf<Twin>("Pin")->met, "+House");
}
