/*
 * Keeps a pool of tiles for each colour and lays rows from them when the lanes or the player raise
 * its static events. A free tile is simply an inactive one: laying it switches it on, breaking
 * switches it off, and a pool without a free tile grows by one.
 */
#include "party/minigames/TileRun/tile_generator.hpp"

namespace {

void Lay(CarnivalTile& tile, Vec3 position, bool rises, bool isFirst) {
    tile.IsFirstTile = isFirst;
    tile.SetPosition(position, rises);
    // Switched on last, so that the tile appears with its place already set.
    tile.SetActive(true);
}

}  // namespace

void CarnivalTileGenerator::OnCreate() {
    for (int i = 0; i < poolAmount; ++i) {
        Grow(CarnivalTileType::Red);
        Grow(CarnivalTileType::Green);
    }
    onInitialTilesSpawn.Add(this, &CarnivalTileGenerator::InstantGenerate);
    onInitialTilesSpawnAlternate.Add(this, &CarnivalTileGenerator::InstantGenerateAlternate);
    onTileSpawn.Add(this, &CarnivalTileGenerator::SpawnTile);
    onAlternateTileSpawn.Add(this, &CarnivalTileGenerator::SpawnAlternateTiles);
    SpawnReviveTile.Add(this, &CarnivalTileGenerator::GenerateReviveTile);
}

// The events are static and outlive this object, so it must take its handlers out.
void CarnivalTileGenerator::OnDisable() {
    onInitialTilesSpawn.RemoveAll(this);
    onInitialTilesSpawnAlternate.RemoveAll(this);
    onTileSpawn.RemoveAll(this);
    onAlternateTileSpawn.RemoveAll(this);
    SpawnReviveTile.RemoveAll(this);
}

Ref<CarnivalTile> CarnivalTileGenerator::Grow(CarnivalTileType type) {
    const Ref<CarnivalTile> tile = Instantiate(type == CarnivalTileType::Red ? redTile : greenTile, transform);
    tile->SetActive(false);
    Pool(type).Add(tile);
    return tile;
}

// The tile counts as free until it is laid, so a second call before that would return the same
// one.
Ref<CarnivalTile> CarnivalTileGenerator::GetTile(CarnivalTileType type) {
    for (const Ref<CarnivalTile>& tile : Pool(type))
        if (!tile->object->IsActive()) return tile;
    return Grow(type);
}

Ref<CarnivalTile> CarnivalTileGenerator::GetRandomTile() {
    return GetTile(Random::Range(0, 2) == 1 ? CarnivalTileType::Red : CarnivalTileType::Green);
}

void CarnivalTileGenerator::LayRow(Vec3 correctPos, std::optional<Vec3> wrongPos, bool rises, bool isFirst) {
    const Ref<CarnivalTile> correct = GetRandomTile();
    Lay(*correct, correctPos, rises, isFirst);
    if (!wrongPos) return;
    // The wrong tile has the other colour, so that a colour names one tile of the row: beside a
    // red sound tile lies a green cracked one.
    const Ref<CarnivalTile> wrong = GetTile(OtherType(correct->type));
    Lay(*wrong, *wrongPos, rises, false);
    // Must follow Lay, since switching the tile on brings back its whole look.
    wrong->EnableHardCrack();
}

void CarnivalTileGenerator::InstantGenerate(int amount, const List<Vec3>& positions) {
    for (int i = 0; i < amount; ++i) LayRow(positions[i], {}, false, i == 0);
}

void CarnivalTileGenerator::InstantGenerateAlternate(int amount, Vec2 xRange, const List<Vec3>& positions) {
    for (int i = 0; i < amount; ++i) LayRow(positions[i], OtherLane(positions[i], xRange), false, i == 0);
}

void CarnivalTileGenerator::GenerateReviveTile(Vec3 correctPos, std::optional<CarnivalTileType> type) {
    // Laid as a first tile, so that it doesn't crack under the revived player.
    Lay(*(type ? GetTile(*type) : GetRandomTile()), correctPos, false, true);
}

COMPONENT(CarnivalTileGenerator, Component, FIELDS(redTile, greenTile, poolAmount, TileColors),
          ACTIONS(InvokeTileButtonSwap));
