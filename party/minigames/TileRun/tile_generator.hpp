#pragma once

#include "party/minigames/TileRun/carnival_tile.hpp"

// The scene's two pools of tiles. The lanes and the player reach it through its events.
class CarnivalTileGenerator : public Component {
public:
    static inline Event<int, const List<Vec3>&> onInitialTilesSpawn;
    static inline Event<int, Vec2, const List<Vec3>&> onInitialTilesSpawnAlternate;
    static inline Event<Vec3> onTileSpawn;
    static inline Event<Vec3, Vec3> onAlternateTileSpawn;  // the sound tile's place, and the cracked one's
    static inline Event<const List<Color>&> OnTileButtonSwap;
    static inline Event<Vec3, CarnivalTileType> SpawnReviveTile;

    Ref<CarnivalTile> redTile, greenTile;
    int poolAmount = 0;      // of each colour; a pool grows when it runs out
    List<Color> TileColors;  // what a swap turns a green button into, and a red one

    Ref<CarnivalTile> GetRandomTile();
    void InvokeTileButtonSwap() { OnTileButtonSwap(TileColors); }
    // Of a random colour unless one is given.
    void GenerateReviveTile(Vec3 correctPos, std::optional<CarnivalTileType> type = {});

private:
    void OnCreate() override;
    void OnDisable() override;
    List<Ref<CarnivalTile>>& Pool(CarnivalTileType type) {
        return type == CarnivalTileType::Red ? redTiles : greenTiles;
    }
    Ref<CarnivalTile> Grow(CarnivalTileType type);
    Ref<CarnivalTile> GetTile(CarnivalTileType type);
    void LayRow(Vec3 correctPos, std::optional<Vec3> wrongPos, bool rises, bool isFirst = false);
    void InstantGenerate(int amount, const List<Vec3>& positions);
    void InstantGenerateAlternate(int amount, Vec2 xRange, const List<Vec3>& positions);
    void SpawnTile(Vec3 positon) { LayRow(positon, {}, true); }
    void SpawnAlternateTiles(Vec3 correctPos, Vec3 wrongPos) { LayRow(correctPos, wrongPos, true); }

    List<Ref<CarnivalTile>> greenTiles, redTiles;
};

inline CarnivalTileType OtherType(CarnivalTileType type) {
    return type == CarnivalTileType::Red ? CarnivalTileType::Green : CarnivalTileType::Red;
}

// The place beside `point`, in the other of the two lanes.
inline Vec3 OtherLane(Vec3 point, Vec2 xRange) { return {point.x == xRange.x ? xRange.y : xRange.x, point.y, point.z}; }
