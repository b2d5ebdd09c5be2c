#pragma once

#include "engine/game.hpp"

// The carried and the laid bricks. A hidden brick is a free one, and a pool with none free grows.
class TilePoolManager_ShortCutRun : public Component {
public:
    Ref<GameObject> tilePrefab, dropTilePrefab;
    int poolSize = 10, droppoolSize = 10;
    Ref<Transform> TilePrefabParent, dropTilePrefabParent;

    Ref<GameObject> GetTile();
    Ref<GameObject> GetDropTile();
    void ReturnTileToPool(Ref<GameObject> tile);

private:
    void OnCreate() override;

    List<Ref<GameObject>> tilePool, dropTilePool;
};
