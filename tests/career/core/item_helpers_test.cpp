/*
 * Checks two item helpers in small rooms: a sound marker that switches itself off after ringing,
 * and a player task that completes from a list of applied items and reports once to the shared
 * PlayerTaskManager.
 */
#include "career/core/item_helpers.hpp"
#include "tests/career/core/room.hpp"

namespace {

using namespace Vantrel_5;

// A ringing item is heard within 5 for 5 s; lowered, it is heard within 1 and stays.
TEST(ItemHelpers, ASoundMarkerRingsForItsTimeUnlessLowered) {
    for (const bool lowered : {false, true}) {
        LoadRoom(R"(
- {name: Ring, active: false, SphereCollider: {radius: 0.5, trigger: true}, Vantrel_5.EnemyObserveableItemBySound: {}}
)");
        const auto ring = FindObject("/Ring");
        // The object starts inactive so that switching it on is what starts the ringing; the
        // radius must go from the authored 0.5 to 5 at once.
        ring->SetActive(true);
        EXPECT_FLOAT_EQ(ring->Get<SphereCollider>()->radius, 5);
        // Lowering must also cancel the switch-off, or the marker would be gone after 5.1 s in
        // this pass too.
        if (lowered) ring->Get<EnemyObserveableItemBySound>()->LowerColliderRadius();
        StepSeconds(5.1f);
        EXPECT_EQ(ring->IsActive(), lowered);
        EXPECT_FLOAT_EQ(ring->Get<SphereCollider>()->radius, lowered ? 1 : 5);
    }
}

// A task completes once every item it names is among those applied, and is counted once.
TEST(ItemHelpers, APlayerTaskCompletesOnceWhenAllItsItemsAreIn) {
    LoadRoom(R"(
- {name: Tasks, Vantrel_5.PlayerTaskManager: {}}
- {name: Cake, Vantrel_5.ItemCollection: {itemName: CAKE}}
- {name: Knife, Vantrel_5.ItemCollection: {itemName: SAW}}
- {name: Spoon, Vantrel_5.ItemCollection: {itemName: NEEDLE}}
)");
    PlayerTask task{.taskName = PlayerTaskName::PERISH_CAKE, .dependencyItems = {ItemName::CAKE, ItemName::SAW}};
    const auto cake = ComponentOf<ItemCollection>("Cake"), knife = ComponentOf<ItemCollection>("Knife"),
               spoon = ComponentOf<ItemCollection>("Spoon");
    task.CheckForCompletion({cake});
    EXPECT_FALSE(task.isCompleted);
    // The spoon is not asked for and must not prevent completion. The repeated call must not add
    // the task to the manager's list again.
    task.CheckForCompletion({cake, knife, spoon});
    task.CheckForCompletion({cake, knife, spoon});
    EXPECT_TRUE(task.isCompleted);
    EXPECT_EQ(PlayerTaskManager::Instance->task, List<PlayerTaskName>{PlayerTaskName::PERISH_CAKE});
}

}  // namespace
