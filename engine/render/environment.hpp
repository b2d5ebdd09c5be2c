#pragma once

#include "engine/content/resources.hpp"

namespace engine {

// The gradient behind everything.
class Sky : public Asset {
public:
    Color top{0.22f, 0.58f, 1};
    Color horizon{0.78f, 0.93f, 1};
    std::optional<Color> bottom;  // the horizon's colour by default
    bool stars = false;
};

// A scene's sky, light and fog. The one enabled last counts; without any there is clear daylight.
//     Environment: {sky: {top: navy, horizon: pink}, sunAngles: [30, 60], fogStart: 30, fogEnd: 120}
class Environment : public Component {
public:
    Ref<Sky> sky;
    Vec2 sunAngles{52, -45};  // the pitch and heading at which the light travels
    Color sunColor{1, 0.96f, 0.84f};
    float sunIntensity = 1;
    float shadowStrength = 1;
    Color ambientSky{0.76f, 0.75f, 0.87f};
    Color ambientEquator{0.77f, 0.74f, 0.82f};
    Color ambientGround{0.64f, 0.57f, 0.64f};
    Color rimColor{0.85f, 0.92f, 1};
    bool fog = true;
    std::optional<Color> fogColor;  // the sky's horizon by default
    float fogStart = 50, fogEnd = 260;

    // Never empty: makes one in the scene when there is none.
    static Ref<Environment> Current();
    static Ref<Environment> Find();  // empty when there is none

    void OnEnable() override;
    void OnDisable() override;
};

// A day passing over the scene's environment: the hour moves the sun across the sky and dims it and the sky towards
// night.
class SkySystem : public Component {
public:
    Ref<Sky> day, night;   // the scene's sky at noon and at midnight; the environment's own by default
    float timeOfDay = 12;  // hours, 0 to 24

    void SetTimeOfDay(float hours);

private:
    void OnStart() override;
};

// The four nearest to the camera shine. Lamps that need only look lit are cheaper as parts with `glow`.
class PointLight : public Component {
public:
    Color color;
    float intensity = 1;
    float range = 8;

    static List<Ref<PointLight>> All();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
