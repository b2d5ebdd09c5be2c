#pragma once

#include "engine/game.hpp"

// A runner's lane: where the sound tile of each row lies, and how far ahead the rows have been laid out.
class PathSpawner : public Component {
public:
    Vec2 xRange;  // the two places across that a tile can have
    float tileDistance = 2;
    int noOfPoints = 0;
    int initialTilesAmount = 2;
    bool canSpawnAlternate = false;  // each row has a cracked tile beside the sound one

    void SpawnNextPathTile();
    // Takes away the cracked tile of the furthest row.
    void DisableLastAlternateTile();
    void UnSpawnTile() { spawnedPathIndex = std::max(spawnedPathIndex - 1, -1); }

    int GetPathCount() const { return path.Count(); }
    Vec3 GetJumpPosition(int jumpIndex) const { return path[jumpIndex]; }
    float GetTileDistance() const { return tileDistance; }
    void SetTiles(int tiles) { noOfPoints = tiles; }
    void SetData(bool gameplayVairent, Vec2 range);

private:
    void OnStart() override;

    List<Vec3> path;
    int spawnedPathIndex = 0;
};
