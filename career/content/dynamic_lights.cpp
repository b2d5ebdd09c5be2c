/*
 * Hooks the distance-faded lights into drawing: a static initialiser listens for scene loads, the
 * first load runs Init, and from then on the manager hands each camera about to draw to the
 * registered controllers. The light components themselves live in the header and are registered
 * here with their fields.
 */
#include "career/content/dynamic_lights.hpp"

void DynamicLightsManager::Init() {
    // Each scene load calls Init again; the flag keeps a second callback from joining the first,
    // which would repeat the update for each camera.
    static bool done = false;
    if (std::exchange(done, true)) return;
    Camera::beforeRender.Add(Callback<Camera&>(&OnBeginCameraRendering));
}

namespace {

const bool initialised = [] {
    Scenes::loaded.Add(Callback<const std::string&>([](const std::string&) { DynamicLightsManager::Init(); }));
    return true;
}();

}  // namespace

void DynamicLightsManager::UpdateLightsForCamera(Camera& camera) {
    // Walks a copy of the list, so a controller that leaves or joins meanwhile does not upset the
    // loop.
    for (const auto& controller : List(m_dynamicLightsControllers))
        if (controller) controller->UpdateForCamera(camera);
}

void DynamicLightsManager::ResetAllLights() {
    for (const auto& controller : List(m_dynamicLightsControllers))
        if (controller) controller->Reset();
}

COMPONENT(LightFlicker, Component,
          FIELDS(m_PositionJitterScale, m_RotationJitterScale, m_IntensityJitterScale, m_Timescale));

COMPONENT(DynamicLightController, Component,
          FIELDS(maxDisplayDistance, attenuationDistance, intensityCurve, rangeCurve), ACTIONS(Reset));

COMPONENT(WashiLightController, Component,
          FIELDS(size, referenceMaterial, texture, channelIndex, minIntensity, maxIntensity, randomDuration,
                 presenceRandomDuration, presenceAmount, renderers, displayAffectedRenderers, objectsSearchFilter,
                 shaderSearchFilter, worldU, worldV, tilingOffset),
          ACTIONS(ApplyTexture));

COMPONENT(LightBlinkEffect, Component, FIELDS(Light));

RECORD(mColorValues, colorStartValue, colorPeakValue, colorEndValue);

RECORD(mMaterialColor, Mat, colorValues);

COMPONENT(DayNightCycle, Component, FIELDS(generalMaterialData, skyManager, DayNightSlider), ACTIONS(setTime));
