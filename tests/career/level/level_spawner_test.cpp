/*
 * Checks how a level is made ready: which variant is drawn, how records of used entrances pass to
 * and from text, and which doors are then trapped or locked. The choosing and reading functions
 * are static and called directly, while the locking tests build a small hub and run the spawner's
 * after-spawn step by hand with a chosen play count. Entrance lists sit on the spawner during a
 * level and reach the preferences when its scene is replaced. A last test asks random placers for
 * more than they have room for.
 */
#include "career/level/level_spawner.hpp"
#include "career/core/doors.hpp"
#include "career/core/locks.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/house_setup.hpp"
#include "career/robbers/tasks.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/support/scene.hpp"

namespace {

// The variants are numbered from 0, so an entry with 2 of them has 1 as its last valid index.
LevelsList Entry(int variants, bool tutorial, bool easy) {
    LevelsList entry;
    for (int i = 0; i < variants; ++i) entry.levelNames.Add(fmt::format("Variant{}", i));
    entry.isTutorialLevel = tutorial;
    entry.hasEasyVariant = easy;
    return entry;
}

TEST(LevelVariant, IsTheTutorialOnceAndThenAlwaysOneThatExists) {
    // The remote list holds two levels, both Hard, so levels 1 and 2 find a difficulty in it and
    // level 9 does not.
    CentralVariables::allLevelDifficulty = {Constant::LevelDifficulty::Hard, Constant::LevelDifficulty::Hard};
    const struct {
        LevelsList entry;
        int level;
        bool tutorialPlayed;
        int low, high;
    } cases[] = {
        {Entry(3, true, false), 1, false, 0, 0},  // the tutorial's first play
        {Entry(3, true, false), 1, true, 1, 2},   // never the tutorial again
        {Entry(2, false, true), 2, true, 1, 1},   // the remote difficulty
        {Entry(2, true, true), 1, true, 1, 1},    // past the tutorial, and clamped to the last variant
        {Entry(1, false, true), 2, true, 0, 0},   // a difficulty with no variant of its own
        {Entry(2, false, true), 9, true, 0, 0},   // a level beyond the remote list
    };
    // The choice can be random, so one draw proves little. If the tutorial still came up once in
    // three draws, twenty draws would all miss it with a chance of only about 0.0003.
    for (const auto& [entry, level, played, low, high] : cases)
        for (int draw = 0; draw < 20; ++draw) {
            const int variant = LevelSpawner::ChooseVariant(entry, level, played);
            EXPECT_GE(variant, low);
            EXPECT_LE(variant, high);
        }
}

TEST(EntranceRecords, DamagedTextReadsAsEmptyAndBadEntriesArePassedOver) {
    // Three texts that yield no list: nothing at all, an array cut off in the middle, and a lone
    // object where an array is expected.
    EXPECT_TRUE(LevelSpawner::ReadDoorEntrances("").empty());
    EXPECT_TRUE(LevelSpawner::ReadDoorEntrances("[{\"doorIndex\":3,").empty());
    EXPECT_TRUE(LevelSpawner::ReadWindowEntrances("{\"windowIndex\":2}").empty());
    const auto doors = LevelSpawner::ReadDoorEntrances(
        R"([{"doorIndex":3,"doorkeyColor":1,"isPlaceTrap":true},{"doorIndex":"x"},{"doorIndex":4,"doorkeyColor":7},)"
        R"({"doorIndex":-2,"doorkeyColor":0},7,{"doorIndex":27,"doorkeyColor":2,"isPlaceTrap":true}])");
    // Of six entries two survive, in their order: "x" is no number, colour 7 is no key colour, -2
    // is no index and the bare 7 is no object. One bad entry does not cost the good ones after it.
    ASSERT_EQ(doors.Count(), 2);
    EXPECT_EQ(doors[0].doorIndex, 3);
    EXPECT_EQ(doors[0].doorkeyColor, doorKeyColor::GREEN);
    EXPECT_EQ(doors[1].doorIndex, 27);
    const auto windows =
        LevelSpawner::ReadWindowEntrances(R"([{"windowIndex":9,"isPlaceTrap":true},{"windowIndex":-1}])");
    ASSERT_EQ(windows.Count(), 1);
    EXPECT_EQ(windows[0].windowIndex, 9);
    // What is written reads back the same.
    EXPECT_EQ(ToJson(LevelSpawner::ReadDoorEntrances(ToJson(doors))), ToJson(doors));
}

// A hub with a house of three doors, each with a lock position and a trap point, and the first robber's play counter.
class Locking : public testing::Test {
protected:
    void SetUp() override {
        Constant::currentEpisode = 1;
        Constant::CurrLevel = 2;
        LoadTestScene(R"(
- name: Hub
  GameManager: {levelSpawner: ./Spawner, doorLockManager: ./Locks, enemyAI: [./Parvo]}
  children:
    - {name: Spawner, LevelSpawner: {}}
    - {name: Parvo, EnemyAI: {}}
    - name: Locks
      DoorLockManager:
        allDoors: [/Door0, /Door1, /Door2]
        doorLockDependency: [REDDOORKEY, GREENDOORKEY, BLUEDOORKEY]
        LockObjectToInstantiate: /Padlock
        MainDoorLockObjectToInstantiate: /Padlock
        trapToPlace: /Trap
- {name: Padlock, active: false, DoorLocked: {}, children: [{name: Shackle}, {name: Body}]}
- {name: Trap, active: false, TrapPlacement: {}}
- name: "Door${i}"
  repeat: 3
  at: ["=i * 3", 0, 0]
  DoorManual: {doorPivot: ./Pivot, LockPosition: ./Lock, trapPlacingPoint: ./TrapPoint}
  children: [{name: Pivot}, {name: Lock, at: [0.5, 1, 0]}, {name: TrapPoint, at: [0, 0, 1]}]
- {name: Level, LevelData: {}}
)");
        StepFrames();
        hub = ComponentOf<GameManager>("Hub");
        // The instance and the current level are set by hand, because these tests call the
        // after-spawn step without spawning a level.
        GameManager::Instance = hub;
        spawner = hub->levelSpawner;
        spawner->currentLevelObject = ComponentOf<LevelData>("Level");
    }

    // The play counts are indexed by level number less one: the fixture plays level 2, so its
    // count stands at index 1. Calling this twice in a test keeps the scene, and what the first
    // call placed is still there to be counted.
    void Play(int plays) {
        hub->enemyAI[0]->levelPlayIterations = {0, plays, 0};
        spawner->TaskToDoWithDelayAfterLevelSpawn();
    }

    // Looks among the scene's roots and directly under each door's pivot, since a clone may be
    // placed in either. The templates are not counted, as their names lack "(Clone)".
    static int Count(std::string_view name) {
        int count = 0;
        for (const auto& root : Scenes::Roots()) count += root->Name() == name;
        for (int i = 0; i < 3; ++i)
            for (const auto& child : FindObject(fmt::format("Door{}", i))->transform->FindChild("Pivot")->Children())
                count += child->Name() == name;
        return count;
    }

    Ref<GameManager> hub;
    Ref<LevelSpawner> spawner;
};

TEST_F(Locking, EntrancesAreTrappedFromTheFirstPlayAndLockedFromTheThirdOncePerDoor) {
    // Door 1 is in both lists with different colours, and index 9 is beyond the three doors, so it
    // must be passed over without a fault.
    spawner->doorsUsedForPlayerEnterance = {{.doorIndex = 1, .doorkeyColor = doorKeyColor::BLUE, .isPlaceTrap = true},
                                            {.doorIndex = 9, .isPlaceTrap = true}};
    spawner->currentLevelObject->doorsToLock = {{.doorIndex = 1, .doorkeyColor = doorKeyColor::RED}};
    Play(1);
    EXPECT_EQ(Count("Trap(Clone)"), 1);
    // This padlock comes from the level's own list, which applies at the first play already; the
    // entrance record would add its lock only from the third.
    EXPECT_EQ(Count("Padlock(Clone)"), 1);
    Play(3);
    EXPECT_EQ(Count("Padlock(Clone)"), 1) << "a door the level locks gets no second lock";
    const auto& door = *ComponentOf<DoorManual>("Door1");
    EXPECT_TRUE(door.isLocked);
    // The level's red key stands, not the blue one from the entrance record.
    EXPECT_EQ(*door.LockOnDoor->dependencyItems, List<ItemName>{ItemName::REDDOORKEY});
    EXPECT_EQ(Faults::Take(), 0);
}

TEST_F(Locking, APlayCountOutsideTheRecordCountsAsNone) {
    spawner->doorsUsedForPlayerEnterance = {{.doorIndex = 0, .isPlaceTrap = true}};
    // One entry covers level 1 only, so level 2 would read index 1, past the end. It counts as no
    // plays, and the 3 must not be taken in its place.
    hub->enemyAI[0]->levelPlayIterations = {3};
    spawner->TaskToDoWithDelayAfterLevelSpawn();
    EXPECT_EQ(Count("Trap(Clone)"), 0);
    EXPECT_FALSE(ComponentOf<DoorManual>("Door0")->isLocked);
    EXPECT_EQ(Faults::Take(), 0);
}

TEST_F(Locking, TheEntranceListsAreSavedWhenTheLevelEnds) {
    spawner->doorsUsedForPlayerEnterance = {{.doorIndex = 2, .doorkeyColor = doorKeyColor::GREEN, .isPlaceTrap = true}};
    spawner->windowsUsedForPlayerEnterance = {{.windowIndex = 9, .isPlaceTrap = true}};
    // Loading another scene takes the spawner away, and that is what writes both lists to the
    // preferences.
    LoadTestScene("- name: Elsewhere");
    EXPECT_EQ(PreferenceManager::GetDoorsUsedForPlayerEnterance(),
              R"([{"doorIndex":2,"doorkeyColor":1,"isPlaceTrap":true}])");
    EXPECT_EQ(PreferenceManager::GetWindowsUsedForPlayerEnterance(), R"([{"windowIndex":9,"isPlaceTrap":true}])");
}

TEST(RandomPlacing, StopsWhenNoPositionOrLockIsLeft) {
    LoadTestScene(R"(
- {name: Spawner, RandomObjectsSpawner: {spawnPositions: [./A, ./B], ObjectToSpawnPrefab: /Thing, numberOfObjectsToSpawn: 5}, children: [{name: A}, {name: B, at: [2, 0, 0]}]}
- {name: Thing, active: false}
- {name: Locks, DoorLocks: {doorLocks: [./L0, ./L1], minlockedDoor: 4, maxlockedDoor: 6}, children: [{name: L0, active: false}, {name: L1, active: false}]}
- {name: Pins, SpawnRandomObjects: {objectToSpawnItem: "ItemsToSpawn\\PushPins", numberOfObjectsToSpwn: 3, pointsToSpawnOn: [./P0, ./P1]}, children: [{name: P0}, {name: P1, at: [1, 0, 0]}]}
)");
    // Half a second lets the placers do their work before anything is counted.
    StepSeconds(0.5f);
    int things = 0, pins = 0;
    for (const auto& root : Scenes::Roots()) {
        things += root->Name() == "Thing(Clone)";
        pins += root->Name() == "PushPins(Clone)";
    }
    // Five things were asked for with two positions, and three pins with two points, so each
    // placer stops at two.
    EXPECT_EQ(things, 2);
    EXPECT_EQ(pins, 2);
    // At least four locks were asked for where two exist: both are switched on and the search for
    // more ends.
    EXPECT_TRUE(FindObject("/Locks/L0")->IsActive() && FindObject("/Locks/L1")->IsActive());
    EXPECT_EQ(Faults::Take(), 0);
}

}  // namespace
