#pragma once

#include "engine/game.hpp"

// The names are also those of the tile materials, and the words that are announced.
ENUM(TileType, Yellow, Green, Red, Blue, Purple, Orange);

// One floor tile.
class TileColorManager : public Component {
public:
    TileType tileType = TileType::Yellow;

    void SelectRandomColor();
    // Keeps its colour when the theme has no material of that name.
    void SetColorandType(TileType type);
    // Flashes `rate` times in each of `flickerTime` passes of two seconds.
    void FickerColor(float flickerTime, int rate, Ref<Material> material);
    void StopFlickering() { flickerRoutine.Stop(); }
    void Reappear();

private:
    void OnStart() override;
    Routine Ficker(float flickerTime, int flickerCount, Ref<Material> material);

    List<Ref<Material>> materials;
    Ref<Renderer> tileMeshRenderer;
    RoutineHandle flickerRoutine;
    int currentMatIndex = 0;
};

struct GridData {
    int Rows = 0;    // across the course
    int Colums = 0;  // along it
};

// Lays the tiles out as grids, one behind the other.
class GridCreationManager : public Component {
public:
    Ref<Transform> parent;  // one spacing short of the first tile, on both axes
    List<GridData> gridData;
    float gridDistance = 0;
    float offsetToAdd = 2;
    Ref<TileColorManager> tileToInstantiate;

    void GenerateGridsFromList();
    void GenerateGrid(int rows, int columns);
    const List<Ref<TileColorManager>>& GetGeneratedTiles() const { return generatedTiles; }

private:
    void OnCreate() override { GenerateGridsFromList(); }

    List<Ref<TileColorManager>> generatedTiles;
    Vec3 refPosition;
};
