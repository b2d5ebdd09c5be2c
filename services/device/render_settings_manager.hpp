#pragma once

#include "engine/game.hpp"

// How many times the sides of textures are halved.
ENUM(TextureSizes, High, Half, Quater, Eighth);

// Scores the device at start-up, and switches a weak one to the low-end settings. Kept across scenes.
class RenderSettingsManager : public Component {
public:
    static inline Ref<RenderSettingsManager> instance;

    Ref<GameObject> performancePopup;
    float machineScore = 0;  // gigahertz x gigabytes x processors
    bool IsOnLowMemory = false;
    Event<> onLowFPS;

    // Applies the low-end settings: once a run, and for good.
    void OptimizeGameplay();
    // The same, as for the weakest of devices.
    void CheckOptimize();
    void ShowPerformancePopup() { performancePopup->SetActive(true); }
    void OnLowFPS() { onLowFPS(); }

    static void LowerTextureLimit(TextureSizes textureSizes);
    static void LowerTextureLimit();  // by one step

private:
    void OnCreate() override;
    void OnStart() override;
    void CalculateSystemScore();
    void OnLowMemory();

    bool isAlreadyOptimized = false;
};

// Whether the device scored LowTier or Potato.
bool IsWeakDevice();
