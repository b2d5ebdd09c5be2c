/*
 * Tracks the enabled environments and point lights, and lets a SkySystem drive the current
 * environment by the hour. SetTimeOfDay overwrites that environment's sun angles and intensity, so
 * values set there by hand last only until its next call.
 */
#include "engine/render/environment.hpp"

#include <cmath>

#include "engine/content/declare.hpp"

namespace engine {
namespace {

List<Ref<Environment>> liveEnvironments;
List<Ref<PointLight>> liveLights;

}  // namespace

// When the last one is disabled, the one before it counts again.
Ref<Environment> Environment::Find() { return liveEnvironments.empty() ? nullptr : liveEnvironments.back(); }
Ref<Environment> Environment::Current() {
    return Find() ? Find() : GameObject::Create("Environment")->Add<Environment>();
}
void Environment::OnEnable() { liveEnvironments.Add(this); }
void Environment::OnDisable() { liveEnvironments.Remove(this); }

List<Ref<PointLight>> PointLight::All() { return liveLights; }
void PointLight::OnEnable() { liveLights.Add(this); }
void PointLight::OnDisable() { liveLights.Remove(this); }

void SkySystem::OnStart() { SetTimeOfDay(timeOfDay); }

void SkySystem::SetTimeOfDay(float hours) {
    // The second pass handles negative hours: -1 becomes 23, while 25 becomes 1 and 24 becomes 0.
    timeOfDay = std::fmod(std::fmod(hours, 24.0f) + 24.0f, 24.0f);
    const auto environment = Environment::Current();
    // Remembered once, before the night sky can take its place in the environment.
    if (!day) day = environment->sky;
    // The sun rises at 6 and sets at 18; below the horizon it gives no light.
    const float height = std::sin((timeOfDay - 6) / 12 * kPi);
    environment->sunAngles.x = std::max(height, 0.05f) * 80;
    environment->sunAngles.y = (timeOfDay - 12) * 15;
    environment->sunIntensity = std::max(height, 0.0f) * 0.9f + 0.1f;
    if (!day || !night) return;
    const float light = Clamp(height * 2 + 0.5f, 0.0f, 1.0f);
    // A sky that is neither of the two was set elsewhere and is left alone. The swap falls where
    // height crosses zero, at 6 and 18.
    if (!environment->sky || environment->sky == day || environment->sky == night)
        environment->sky = light > 0.5f ? day : night;
}

ASSET(Sky, Asset, FIELDS(top, horizon, bottom, stars));
COMPONENT(Environment, Component,
          FIELDS(sky, sunAngles, sunColor, sunIntensity, shadowStrength, ambientSky, ambientEquator, ambientGround,
                 rimColor, fog, fogColor, fogStart, fogEnd),
          ORDER(-1000));
COMPONENT(PointLight, Component, FIELDS(color, intensity, range));
COMPONENT(SkySystem, Component, FIELDS(day, night, timeOfDay), ACTIONS(SetTimeOfDay));

}  // namespace engine
