#pragma once

#include "party/minigames/RainbowTiles/tile_field.hpp"

class Timer;

// Announces the colour to stand on.
class RandomColorPicker : public Component {
public:
    Ref<Text> colorText;
    Ref<Image> swatch;  // the card behind the word, in the tiles' own colour
    float flickerRate = 0.2f;

    // Never the same twice running.
    void ChooseRandomColor();
    void Clear();
    bool IsAnnounced(const TileColorManager& tile) const { return EnumName(tile.tileType) == colorText->text; }
    static Color ConvertColorNameToColor(const std::string& colorName);

private:
    void OnStart() override;

    List<Ref<Material>> currentThemeMaterials;
    std::string lastChosenColor;
};

// All the tiles: warns on those of the wrong colour, hides them and brings them back.
class TileManager : public Component {
public:
    Ref<Material> flickerMat;
    Ref<GridCreationManager> gridCreationManager;
    Ref<RandomColorPicker> tileChosenColor;
    Ref<Timer> timer;
    float flickerTime = 2;  // passes
    int flickerRate = 3;    // flashes in a pass

    // From the announcement until the tiles return.
    bool tilesFlickering = false;
    List<Ref<Transform>> activeTilesTransform;  // the safe ones
    Event<> IsFlickeringStarted, IsFlickeringStoped;

    void FlickerObjects();
    void DisableTiles();
    void EnablAllTiles();
    Vec3 GetAnyRandomTile() const { return Random::Pick(Tiles())->transform->Position(); }
    void CheckForIteration();
    const List<Ref<TileColorManager>>& Tiles() const { return gridCreationManager->GetGeneratedTiles(); }

private:
    void OnDisable() override;
};

// The endless cycle: run, count down, vanish, return. Times are whole seconds.
class Timer : public Component {
public:
    int tileAppearCountdown = 2;  // of "RUN"
    int timerTime = 5;            // at most 9
    int flickerTime = 3;          // the count at which the colour is announced
    int tileReturnBackTime = 2;   // the tiles stay away one second longer
    Ref<Text> timerText;
    Ref<TileManager> tileManager;
    Actions began, ticked, vanished;

    void CountdownStarter() { Run(Countdown(timerTime)); }

private:
    void OnStart() override { timerText->text = "00:00"; }
    Routine Countdown(int seconds);
    Routine Pause(int seconds);
    void TurnTilesOff();
    void TurnTilesOn();
};
