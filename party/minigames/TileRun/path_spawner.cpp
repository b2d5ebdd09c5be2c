/*
 * Draws a random lane at the start, then asks the tile generator, through its static events, for
 * the first rows and later for one row at a time. The range and the number of rows must be set
 * before OnStart, which draws the path from them.
 */
#include "party/minigames/TileRun/path_spawner.hpp"

#include "party/minigames/TileRun/tile_generator.hpp"

void PathSpawner::SetData(bool gameplayVairent, Vec2 range) {
    canSpawnAlternate = gameplayVairent;
    xRange = range;
}

void PathSpawner::OnStart() {
    path = {{xRange.x, transform->Position().y, transform->Position().z}};
    while (path.Count() < noOfPoints)
        path.Add({Random::Value() > 0.5f ? xRange.x : xRange.y, 0, path.back().z + tileDistance});
    // The index of the furthest row laid out: with 2 initial tiles it is 1, so the next call lays
    // out row 2.
    spawnedPathIndex = initialTilesAmount - 1;
    if (canSpawnAlternate)
        CarnivalTileGenerator::onInitialTilesSpawnAlternate(initialTilesAmount, xRange, path);
    else
        CarnivalTileGenerator::onInitialTilesSpawn(initialTilesAmount, path);
}

void PathSpawner::SpawnNextPathTile() {
    if (!path.HasIndex(spawnedPathIndex + 1)) return;
    const Vec3 point = path[++spawnedPathIndex];
    if (canSpawnAlternate)
        CarnivalTileGenerator::onAlternateTileSpawn(point, OtherLane(point, xRange));
    else
        CarnivalTileGenerator::onTileSpawn(point);
}

void PathSpawner::DisableLastAlternateTile() {
    for (const auto& tile : CarnivalTile::Near(OtherLane(path[spawnedPathIndex], xRange), 0.2f)) tile->SetActive(false);
}

COMPONENT(PathSpawner, Component, FIELDS(xRange, tileDistance, noOfPoints, initialTilesAmount));

// Chooses between one tile and two in each row of the player's lane.
class TileGameplaySettings : public Component {
public:
    bool canRespawnTile = false;  // two
    List<Vec2> xRanges;           // for one, and for two

private:
    void OnCreate() override {
        const Vec2 range = xRanges[canRespawnTile ? 1 : 0];
        Get<PathSpawner>()->SetData(canRespawnTile, range);
        // The path begins at range.x, so the object is moved there to start on its first tile.
        transform->SetPosition({range.x, transform->Position().y, transform->Position().z});
    }
};
COMPONENT(TileGameplaySettings, Component, FIELDS(canRespawnTile, xRanges));
