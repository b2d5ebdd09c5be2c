#include "engine/render/environment.hpp"

#include "engine/content/declare.hpp"

namespace engine {
namespace {

List<Ref<Environment>> liveEnvironments;
List<Ref<PointLight>> liveLights;

}  // namespace

Ref<Environment> Environment::Find() { return liveEnvironments.empty() ? nullptr : liveEnvironments.back(); }
Ref<Environment> Environment::Current() {
    return Find() ? Find() : GameObject::Create("Environment")->Add<Environment>();
}
void Environment::OnEnable() { liveEnvironments.Add(this); }
void Environment::OnDisable() { liveEnvironments.Remove(this); }

List<Ref<PointLight>> PointLight::All() { return liveLights; }
void PointLight::OnEnable() { liveLights.Add(this); }
void PointLight::OnDisable() { liveLights.Remove(this); }

ASSET(Sky, Asset, FIELDS(top, horizon, bottom, stars));
COMPONENT(Environment, Component,
          FIELDS(sky, sunAngles, sunColor, sunIntensity, shadowStrength, ambientSky, ambientEquator, ambientGround,
                 rimColor, fog, fogColor, fogStart, fogEnd),
          ORDER(-1000));
COMPONENT(PointLight, Component, FIELDS(color, intensity, range));

}  // namespace engine
