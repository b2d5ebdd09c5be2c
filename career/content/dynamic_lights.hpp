#pragma once

#include "engine/game.hpp"

// Lamps that fade with their distance from each camera as it is about to draw, and the small light effects: a noisy
// flicker, a paper lamp that drifts in and out, a blink and the colours of the hours.

class DynamicLightController;

// Every distance-faded light, in the order they came.
namespace DynamicLightsManager {

inline List<Ref<DynamicLightController>> m_dynamicLightsControllers;

void UpdateLightsForCamera(Camera& camera);
inline void OnBeginCameraRendering(Camera& camera) { UpdateLightsForCamera(camera); }
void ResetAllLights();
inline void AddLight(const Ref<DynamicLightController>& controller) {
    if (!m_dynamicLightsControllers.Contains(controller)) m_dynamicLightsControllers.Add(controller);
}
inline void RemoveLight(const Ref<DynamicLightController>& controller) {
    m_dynamicLightsControllers.Remove(controller);
}
inline void Clear() { m_dynamicLightsControllers.clear(); }

// Once the first scene is there, each camera updates the lights before it draws.
void Init();

}  // namespace DynamicLightsManager

// Drifts a light's place, turn and brightness by smooth noise.
class LightFlicker : public Component {
public:
    float m_PositionJitterScale = 0, m_RotationJitterScale = 0, m_IntensityJitterScale = 0;
    float m_Timescale = 0;
    Vec3 m_InitialPosition;
    Quat m_InitialRotation;
    float m_InitialIntensity = 0;
    float m_XSeed = 0, m_YSeed = 0, m_ZSeed = 0;
    Ref<PointLight> m_Light;
    float m_flickerIntensityOffset = 1;

    float flickerIntensityOffset() const { return m_flickerIntensityOffset; }
    float modifiedIntensity() const { return m_InitialIntensity + m_flickerIntensityOffset; }

    static Vec3 PerlinNoise3D(Vec3 uv, int octaves, float freq) {
        Vec3 sum(0);
        for (int i = 1; i <= octaves; ++i)
            for (int axis = 0; axis < 3; ++axis) sum[axis] += PerlinNoise(uv[axis] * freq * float(i));
        return sum;
    }

private:
    // Its own stream, seeded by its object, so that no flicker moves the game's own draws.
    void OnStart() override {
        RandomStream seeds(std::hash<std::string>{}(object->Path()));
        m_XSeed = seeds.Range(0.0f, 248.0f);
        m_YSeed = seeds.Range(0.0f, 248.0f);
        m_ZSeed = seeds.Range(0.0f, 248.0f);
        m_Light = Get<PointLight>();
        if (m_Light) m_InitialIntensity = m_Light->intensity;
        m_InitialPosition = transform->Position();
        m_InitialRotation = transform->Rotation();
    }
    void OnUpdate() override {
        const float s = Time::Now() * m_Timescale;
        const Vec3 v = PerlinNoise3D({s + m_XSeed, s + m_YSeed, s + m_ZSeed}, 2, 1) * 2.0f - Vec3(1);
        transform->SetPose(m_InitialPosition + v * m_PositionJitterScale,
                           m_InitialRotation * Euler(v * m_RotationJitterScale));
        m_flickerIntensityOffset = v.x * m_IntensityJitterScale;
        if (m_Light) m_Light->intensity = m_InitialIntensity + m_flickerIntensityOffset;
    }
};

// Off beyond its display distance from a camera, fading through the band just inside it.
class DynamicLightController : public Component {
public:
    float maxDisplayDistance = 50, attenuationDistance = 5;
    Curve intensityCurve = Curve::Linear(0, 0, 1, 1), rangeCurve = Curve::Linear(0, 0, 1, 1);
    Ref<PointLight> m_light;
    Ref<LightFlicker> m_flicker;
    float m_origIntensity = 0, m_origRange = 0;

    void UpdateForCamera(const Camera& camera) {
        if (!IsEnabled() || !m_light) return;
        const float d = Distance(camera.transform->Position(), transform->Position());
        if (d >= maxDisplayDistance) {
            m_light->SetEnabled(false);
            return;
        }
        m_light->SetEnabled(true);
        const float fadeStart = maxDisplayDistance - attenuationDistance;
        const float t = fadeStart == maxDisplayDistance
                            ? 0.0f
                            : Clamp((d - fadeStart) / (maxDisplayDistance - fadeStart), 0.0f, 1.0f);
        m_light->intensity = intensityCurve.Evaluate(1 - t) * BaseIntensity();
        m_light->range = rangeCurve.Evaluate(1 - t) * m_origRange;
    }
    void Reset() {
        if (!m_light) return;
        m_light->SetEnabled(IsEnabled());
        m_light->intensity = BaseIntensity();
        m_light->range = m_origRange;
    }

private:
    void OnCreate() override {
        m_light = Get<PointLight>();
        m_flicker = Get<LightFlicker>();
        if (m_light) {
            m_origIntensity = m_light->intensity;
            m_origRange = m_light->range;
        }
        DynamicLightsManager::AddLight(this);
    }
    void OnDestroy() override { DynamicLightsManager::RemoveLight(this); }
    float BaseIntensity() const { return m_flicker ? m_flicker->modifiedIntensity() : m_origIntensity; }
};

ENUM(ChannelIndex, r, g, b, a);

// A paper lamp's glow cast on the surfaces around it: its brightness drifts, and it comes and goes.
class WashiLightController : public Component {
public:
    Vec3 size{4, 2, 0.5f};
    Ref<Material> referenceMaterial;
    Ref<Texture> texture;
    ChannelIndex channelIndex = ChannelIndex::r;
    float minIntensity = 0.5f, maxIntensity = 2;
    float randomDuration = 1, presenceRandomDuration = 5;
    float presenceAmount = 0.5f;
    List<Ref<Renderer>> renderers;
    bool displayAffectedRenderers = false;  // for authors
    std::string objectsSearchFilter = "WashiLight";
    std::string shaderSearchFilter;
    Vec3 worldU{1, 0, 0}, worldV{0, 1, 0};
    Vec4 tilingOffset{1, 1, 0, 0};
    float intensitySeed = 0, presenceSeed = 0;

    Ref<Material> instancedMaterial() {
        if (!material_ && referenceMaterial) {
            material_ = Resources::Create<Material>();
            const Material& from = *referenceMaterial;
            material_->color = from.color;
            material_->texture = from.texture;
            material_->tiling = from.tiling;
            material_->offset = from.offset;
            material_->opacity = from.opacity;
            material_->emission = from.emission;
            material_->unlit = from.unlit;
            material_->doubleSided = from.doubleSided;
            material_->renderQueue = from.renderQueue;
            material_->name = object->name + " " + from.name;
        }
        return material_;
    }
    void ApplyTexture() {
        size = glm::abs(size);
        transform->SetLocalScale(1);
        worldU = transform->Right();
        worldV = transform->Up();
        const Vec3 p0 = transform->TransformPoint(-size / 2.0f), p1 = transform->TransformPoint(size / 2.0f);
        const float a = glm::dot(p0, worldU), b = glm::dot(p0, worldV);
        tilingOffset = {glm::dot(p1, worldU) - a, glm::dot(p1, worldV) - b, a, b};
        const auto lamp = instancedMaterial();
        if (!lamp) return;
        lamp->SetVector("_World_U", Vec4(worldU, 0));
        lamp->SetVector("_World_V", Vec4(worldV, 0));
        lamp->SetVector("_TilingOffset", tilingOffset);
        lamp->SetTexture("_Texture", texture);
        lamp->SetFloat("_Texture_Channel", float(channelIndex));
        for (const auto& renderer : renderers)
            if (renderer) renderer->SetMaterial(lamp);
    }

private:
    void OnStart() override {
        RandomStream seeds(std::hash<std::string>{}(object->Path()));
        intensitySeed = seeds.Range(0.0f, 100.0f);
        presenceSeed = seeds.Range(0.0f, 100.0f);
        ApplyTexture();
    }
    void OnUpdate() override {
        const float k = Clamp(PerlinNoise(Time::Now() / randomDuration, intensitySeed), 0.0f, 1.0f);
        const float intensity = minIntensity + (maxIntensity - minIntensity) * k;
        if (const auto lamp = instancedMaterial()) {
            lamp->SetFloat("_Intensity", intensity);
            const float glow = intensity * 0.25f;
            lamp->emission = {lamp->color.r * glow, lamp->color.g * glow, lamp->color.b * glow};
        }
        const bool present =
            presenceAmount >= 1 || PerlinNoise(Time::Now() / presenceRandomDuration, presenceSeed) < presenceAmount;
        for (const auto& renderer : renderers)
            if (renderer) renderer->SetEnabled(present);
    }

    Ref<Material> material_;
};

// On for 0.2 s, off for 0.2 s, for as long as it is on.
class LightBlinkEffect : public Component {
public:
    Ref<GameObject> Light;

private:
    void OnStart() override { Run(Blink()); }
    Routine Blink() {
        while (true) {
            co_yield Seconds(0.2f);
            if (Light) Light->SetActive(false);
            co_yield Seconds(0.2f);
            if (Light) Light->SetActive(true);
        }
    }
};

struct mColorValues {
    Color colorStartValue, colorPeakValue, colorEndValue;
};

struct mMaterialColor {
    Ref<Material> Mat;
    mColorValues colorValues;
};

// The hour of the day, given by a slider or an event, sets the sky and the colours of the scene's materials.
class DayNightCycle : public Component {
public:
    List<mMaterialColor> generalMaterialData;
    Ref<SkySystem> skyManager;
    float DayNightSlider = 12;  // hours

    void setTime(float time) {
        DayNightSlider = time;
        if (skyManager) skyManager->SetTimeOfDay(time);
        for (const auto& entry : generalMaterialData)
            if (entry.Mat) entry.Mat->color = GetNewColor(entry.colorValues, time / 24);
    }
    float Timeline() {
        if (skyManager) skyManager->SetTimeOfDay(DayNightSlider);
        return DayNightSlider / 24;
    }
    // Start to peak until 0.6 of the day, then peak to end, both at the same share.
    static Color GetNewColor(const mColorValues& values, float v) {
        const float t = Clamp(v, 0.0f, 1.0f);
        return v <= 0.6f ? Lerp(values.colorStartValue, values.colorPeakValue, t)
                         : Lerp(values.colorPeakValue, values.colorEndValue, t);
    }
};
