/*
 * Picks the level's theme and applies its scenery, light and floor. The index is kept in storage
 * and moves on by one when the manager is disabled, so themes take turns. Choosing happens at
 * creation, but applying waits for a call to ApplyTheme.
 */
#include "party/minigames/RainbowTiles/theme_manager.hpp"

#include "services/services.hpp"

namespace {

constexpr Stored<int> kThemeIndex{"ThemeIndex", 0};

void ApplyLight(const ThemeManager::LightColor& light) {
    Environment& scene = *Environment::Current();
    scene.ambientSky = light.lightColor;
    scene.ambientEquator = light.equatorColor;
    scene.ambientGround = light.groundColor;
    scene.fogColor = light.fogColor;
    scene.fogStart = light.fogStart;
    scene.fogEnd = light.fogEnd;

    Camera& camera = *Camera::Main();
    camera.clearMode = light.cameraMode;
    // Light and fog are set by now; an unhandled mode leaves sky and background as they were.
    if (light.cameraMode == ClearMode::Skybox)
        scene.sky = light.skyBoxMaterial;
    else if (light.cameraMode == ClearMode::SolidColor)
        camera.background = light.cameraColor;
    else
        Log::Warning("Unhandled camera mode: {}", light.cameraMode);
}

}  // namespace

void ThemeManager::OnCreate() {
    instance = this;
    // Also keeps the remainder below from dividing by zero.
    if (_themeColor.empty()) return;
    // With five themes, a stored 5 wraps to 0; a negative value counts as 0.
    themeIndex = std::max(kThemeIndex.Get(), 0) % _themeColor.Count();
    kThemeIndex.Set(themeIndex);
}

void ThemeManager::OnDisable() { kThemeIndex.Set(themeIndex + 1); }

// The index must be within _themeColor.
void ThemeManager::ApplyTheme(int index) {
    const ThemeColor& theme = _themeColor[index];
    theme.environment.themeObject->SetActive(true);
    ApplyLight(theme.lightColor);
    for (const auto& floor : floors) floor->material = theme.LevelColor.floorMaterial;
}

RECORD(ThemeManager::EnvironmentColor, themeObject);
RECORD(ThemeManager::LightColor, lightColor, equatorColor, groundColor, fogColor, fogStart, fogEnd, cameraMode,
       skyBoxMaterial, cameraColor);
RECORD(ThemeManager::LevelColor, tilematerials, floorMaterial);
RECORD(ThemeManager::ThemeColor, environment, lightColor, LevelColor);
COMPONENT(ThemeManager, Component, FIELDS(_themeColor, floors, themeIndex), ACTIONS(ApplyTheme));
