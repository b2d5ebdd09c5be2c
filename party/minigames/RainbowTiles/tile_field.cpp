/*
 * Builds the floor from a list of grids and gives each tile a colour from the active theme. A
 * tile's type, material and material index are set together, because the announcement is checked
 * against the type while the player sees the material. Blinking swaps the material only and leaves
 * the type alone.
 */
#include "party/minigames/RainbowTiles/tile_field.hpp"

#include "party/minigames/RainbowTiles/theme_manager.hpp"

void TileColorManager::OnStart() {
    tileMeshRenderer = GetInChildren<Renderer>();
    materials = ThemeManager::instance->GeActiveThemeMaterials();
    SelectRandomColor();
}

// Draws among as many leading types as the theme has materials: with four, only Yellow, Green, Red
// and Blue can come up.
void TileColorManager::SelectRandomColor() {
    SetColorandType(static_cast<TileType>(Random::Range(0, materials.Count())));
}

void TileColorManager::SetColorandType(TileType type) {
    const std::string colorName = EnumName(type);
    for (int i = 0; i < materials.Count(); ++i) {
        if (materials[i]->name != colorName) continue;
        tileMeshRenderer->material = materials[i];
        tileType = type;
        object->name = fmt::format("{0}tile", colorName);
        currentMatIndex = i;
    }
}

void TileColorManager::FickerColor(float flickerTime, int rate, Ref<Material> material) {
    flickerRoutine = Run(Ficker(flickerTime, rate, material));
}

// With 2 passes and a count of 3 there are 6 flashes, each a third of a second in the warning
// material and a third in the tile's own, 4 seconds in all.
Routine TileColorManager::Ficker(float flickerTime, int flickerCount, Ref<Material> material) {
    const Ref<Material> own = materials[currentMatIndex];
    for (int flash = 0; flash < CeilToInt(flickerTime) * flickerCount; ++flash) {
        tileMeshRenderer->material = material;
        co_yield Seconds(1.0f / flickerCount);
        tileMeshRenderer->material = own;
        co_yield Seconds(1.0f / flickerCount);
    }
}

// Only the model grows: the tile bears weight at once.
void TileColorManager::Reappear() {
    // Tiles that stayed visible must not shrink and grow again.
    if (IsActive()) return;
    SetActive(true);
    tileMeshRenderer->transform->SetLocalScale(0.3f);
    Tween::Scale(tileMeshRenderer->transform, 1, 0.3f).Ease(Ease::OutBack);
}

void GridCreationManager::GenerateGridsFromList() {
    refPosition = parent->Position();
    for (const GridData& grid : gridData) {
        GenerateGrid(grid.Rows, grid.Colums);
        // Four columns at a spacing of 2 end at z 8, and refPosition moves there; with no
        // gridDistance the next grid starts at 10, so the spacing carries on unbroken.
        refPosition.z += grid.Colums * offsetToAdd + gridDistance;
    }
}

void GridCreationManager::GenerateGrid(int rows, int columns) {
    for (int row = 1; row <= rows; ++row)
        for (int column = 1; column <= columns; ++column)
            generatedTiles.Add(
                Instantiate(tileToInstantiate, refPosition + Vec3(row, 0, column) * offsetToAdd, {}, parent));
}

RECORD(GridData, Rows, Colums);
COMPONENT(TileColorManager, Component, FIELDS(tileType), ACTIONS(StopFlickering));
COMPONENT(GridCreationManager, Component, FIELDS(parent, gridData, gridDistance, offsetToAdd, tileToInstantiate));
