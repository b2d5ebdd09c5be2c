/*
 * Keeps two pools of bricks, one for carrying and one for laying, and reuses whichever object is
 * inactive. A pool is filled when the manager is created and grows by one when all its bricks are
 * in use. Laid bricks start as triggers and turn solid after a delay.
 */
#include "party/minigames/Shortcut/tile_pool.hpp"

namespace {

Ref<GameObject> Grow(List<Ref<GameObject>>& pool, Ref<GameObject> prefab, Ref<Transform> parent) {
    pool.Add(Instantiate(prefab, parent));
    pool.back()->SetActive(false);
    return pool.back();
}

// The brick is handed out still inactive, so the caller must activate it before the next request
// or get the same one again.
Ref<GameObject> Take(List<Ref<GameObject>>& pool, Ref<GameObject> prefab, Ref<Transform> parent) {
    for (const auto& tile : pool)
        if (!tile->IsActive()) return tile;
    return Grow(pool, prefab, parent);
}

}  // namespace

void TilePoolManager_ShortCutRun::OnCreate() {
    for (int i = 0; i < poolSize; ++i) Grow(tilePool, tilePrefab, TilePrefabParent);
    for (int i = 0; i < droppoolSize; ++i) Grow(dropTilePool, dropTilePrefab, dropTilePrefabParent);
}

Ref<GameObject> TilePoolManager_ShortCutRun::GetTile() { return Take(tilePool, tilePrefab, TilePrefabParent); }

Ref<GameObject> TilePoolManager_ShortCutRun::GetDropTile() {
    return Take(dropTilePool, dropTilePrefab, dropTilePrefabParent);
}

void TilePoolManager_ShortCutRun::ReturnTileToPool(Ref<GameObject> tile) {
    // Being inactive is what makes it free again; Take does not look at the parent.
    tile->SetActive(false);
    tile->transform->SetParent(transform);
}

COMPONENT(TilePoolManager_ShortCutRun, Component,
          FIELDS(tilePrefab, poolSize, droppoolSize, dropTilePrefab, TilePrefabParent, dropTilePrefabParent));

// A laid brick: it turns solid only once its runner has passed.
class DropTile : public Component {
public:
    Ref<BoxCollider> boxcollider;
    float delayTimeToDisableTrigger = 0.25f;

private:
    void OnEnable() override {
        boxcollider->trigger = true;
        Invoke([this] { boxcollider->trigger = false; }, delayTimeToDisableTrigger);
    }

    void OnDisable() override {
        // Drops the pending timer. Otherwise a brick disabled at 0.1 s and reused at 0.15 s would
        // turn solid at 0.25 s, only 0.1 s into its new use.
        CancelInvoke();
        boxcollider->trigger = true;
    }
};
COMPONENT(DropTile, Component, FIELDS(boxcollider, delayTimeToDisableTrigger));
