/*
 * Checks small scene components by loading short scene texts, stepping time and looking at the
 * objects they act on. The steps mostly stop just before and just after a scheduled moment, so the
 * elapsed times add up through a test and changing one step shifts all the checks after it. Some
 * scenes also hold a target that has been destroyed or a reference left out, which the components
 * have to put up with.
 */
#include "tests/engine/physics/stage.hpp"

namespace {

bool Enabled(std::string_view path) { return FindObject(path)->Get<BoxCollider>()->IsEnabled(); }

TEST(SceneHelpers, ComponentsAreSwitchedOnScheduleAndRenderersDissolve) {
    LoadTestScene(R"(
- {name: Twice, BoxCollider: {enabled: false}}
- {name: Gate, BoxCollider: {}, Model: [{box: 1}]}
- {name: Gone, BoxCollider: {}}
- name: Schedule
  ComponentEnableDisable:
    ComponentToEnableIndex: [/Twice:BoxCollider, /Twice:BoxCollider]
    timeToEnable: [1, 3]
    ComponentToDisableIndex: [/Gate:BoxCollider, /Gone:BoxCollider]
    timeToDisable: [2, 2]
    renderers: [/Gate]
    waitBeforeDissolve: 0.5
    timeToDissolve: 1
)");
    // The schedule still names this collider for second 2, so an entry whose object is gone has to
    // be passed over.
    Destroy(*FindObject("/Gone"));
    // The checks fall at 0.9, 1.1, 1.6, 2.1 and 4.1 seconds. The dissolve waits 0.5 and takes 1,
    // so the gate is invisible by 1.6 although its collider stays on until 2. The second enabling
    // at 3 finds the collider already on and must leave it so.
    StepSeconds(0.9f);
    EXPECT_FALSE(Enabled("/Twice"));
    StepSeconds(0.2f);
    EXPECT_TRUE(Enabled("/Twice"));
    EXPECT_TRUE(Enabled("/Gate"));
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(ComponentOf<Model>("/Gate")->opacity, 0);
    StepSeconds(0.5f);
    EXPECT_FALSE(Enabled("/Gate"));
    StepSeconds(2);
    EXPECT_TRUE(Enabled("/Twice"));
}

TEST(SceneHelpers, AnObjectRaisesItsEventsAsItComesAndGoesAndFogFollowsIt) {
    LoadTestScene(R"(
- {name: Now, active: false}
- {name: Later, active: false}
- {name: After, active: false}
- name: Cue
  active: false
  EnvFogOnOff: {}
  EventOnEnableDisable:
    OnEnableNoDelayOBJ: [/Now:SetActive(true)]
    OnEnableOBJ: [/Later:SetActive(true)]
    OnDisableOBJ: [/After:SetActive(true)]
    waitAfterEnable: 1
- {name: Director, Timeline: {length: 10}}
- {name: Pace, PlayableDirectorSpeedController: {playableDirector: /Director, speedMultiplier: 2.5}}
- {name: NoDirector, PlayableDirectorSpeedController: {}}
)");
    // Fog is cleared first, so that finding it on can only be the work of the cue.
    Environment::Current()->fog = false;
    FindObject("/Cue")->SetActive(true);
    EXPECT_TRUE(FindObject("/Now")->IsActive());
    EXPECT_TRUE(Environment::Current()->fog);
    StepSeconds(0.9f);
    EXPECT_FALSE(FindObject("/Later")->IsActive());
    StepSeconds(0.2f);
    EXPECT_TRUE(FindObject("/Later")->IsActive());
    EXPECT_FALSE(FindObject("/After")->IsActive());
    FindObject("/Cue")->SetActive(false);
    EXPECT_TRUE(FindObject("/After")->IsActive());
    EXPECT_FALSE(Environment::Current()->fog);
    EXPECT_FLOAT_EQ(ComponentOf<Timeline>("/Director")->speed, 2.5f);
}

TEST(SceneHelpers, WaterScrollsAndTheCinematicSwapsTheSeaForTheArena) {
    // The material has to exist before the scene is loaded, because the water component refers to
    // it by name.
    content::AddFile("Test/Sea.yaml", "Material: {color: sea}");
    LoadTestScene(R"(
- {name: Water, MoveWater: {mat: Test/Sea}}
- {name: Surf, active: false}
- {name: Arena, active: false}
- {name: Cues, Cinematic2Events: {water: /Surf, environment: /Arena}}
- name: Intro
  Timeline: {cues: [{time: 0.5, call: [/Cues:Cinematic2Events.EnableWater]}, {time: 1, call: [/Cues:Cinematic2Events.EnableArena]}]}
)");
    StepSeconds(0.7f);
    EXPECT_TRUE(FindObject("/Surf")->IsActive());
    EXPECT_FALSE(FindObject("/Arena")->IsActive());
    StepSeconds(0.5f);
    EXPECT_TRUE(FindObject("/Arena")->IsActive());
    EXPECT_FALSE(FindObject("/Surf")->IsActive());
    // Two seconds have passed by now, so 0.5 a second gives an offset of 1. Each tenth adds 0.05,
    // and the tolerance of 0.06 allows for one addition more or less.
    StepSeconds(0.8f);
    // Three frames' worth every tenth of a second: half a unit a second at 60 frames.
    EXPECT_NEAR(Resources::Load<Material>("Test/Sea")->offset.x, 1, 0.06f);
    EXPECT_EQ(Resources::Load<Material>("Test/Sea")->offset.y, 0);
}

TEST(SceneHelpers, FollowersRunToThePlayerAndStopThere) {
    content::AddFile("Test/Followers.set.yaml", R"(
Follower:
  NavAgent: {speed: 1, stoppingDistance: 1.2}
  ZombieAILocomotion: {}
)");
    // The named delimiter is needed because the text holds a bracket followed by a quotation mark,
    // which would end a plain raw string early.
    LoadOnFloor(R"yaml(
- {name: Navigation, NavMesh: {}}
- {name: Player, at: [0, 0, 10]}
- name: Crowd
  ZombieHandler: {speed: 5, _playerRef: /Player, _zombiePrefab: Test/Follower, spawnPoints: ./*}
  children: [{name: Point, at: [-3, 0, 0]}, {name: Point, at: [3, 0, 0]}]
- {name: Summon, active: false, EventOnEnableDisable: {OnEnableNoDelayOBJ: ["/Crowd:ZombieHandler.SpawnZombies(3)"]}}
)yaml");
    FindObject("/Summon")->SetActive(true);
    const auto zombies = FindAll<NavAgent>();
    // Three followers from two spawn points means that a point gets used again.
    ASSERT_EQ(zombies.Count(), 3);
    StepSeconds(1);
    for (const auto& zombie : zombies) EXPECT_EQ(zombie->speed, 5);
    // Each follower has about 10.4 units to go and stops 1.2 short, which takes under two seconds
    // at speed 5, so five in all are plenty.
    StepSeconds(4);
    for (const auto& zombie : zombies) {
        EXPECT_LE(Distance(zombie->transform->Position(), {0, 0, 10}), 1.5f);
        EXPECT_EQ(zombie->speed, 0);
    }
    // Stopped, they do not set off again on their own.
    FindObject("/Player")->transform->SetPosition({0, 0, -10});
    const Vec3 before = zombies[0]->transform->Position();
    StepSeconds(1);
    EXPECT_LT(Distance(zombies[0]->transform->Position(), before), 0.01f);
}

}  // namespace
