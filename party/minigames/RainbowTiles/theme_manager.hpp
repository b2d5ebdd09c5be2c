#pragma once

#include "engine/game.hpp"

// The look of this play: each visit to the scene takes the next theme of the list.
class ThemeManager : public Component {
public:
    struct EnvironmentColor {
        Ref<GameObject> themeObject;
    };
    struct LightColor {
        Color lightColor, equatorColor, groundColor, fogColor;
        float fogStart = 50, fogEnd = 260;
        ClearMode cameraMode = ClearMode::Skybox;
        Ref<Sky> skyBoxMaterial;
        Color cameraColor;
    };
    struct LevelColor {
        List<Ref<Material>> tilematerials;  // named after the first members of TileType; at least two
        Ref<Material> floorMaterial;
    };
    struct ThemeColor {
        EnvironmentColor environment;
        LightColor lightColor;
        ThemeManager::LevelColor LevelColor;
    };

    static inline Ref<ThemeManager> instance;

    List<ThemeColor> _themeColor;
    List<Ref<Renderer>> floors;
    int themeIndex = 0;

    const List<Ref<Material>>& GeActiveThemeMaterials() const {
        return _themeColor[themeIndex].LevelColor.tilematerials;
    }
    void ApplyTheme(int index);

private:
    void OnCreate() override;
    void OnStart() override { ApplyTheme(themeIndex); }
    void OnDisable() override;
};
