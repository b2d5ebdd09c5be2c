/*
 * Scores the device, sorts it into a tier and lowers texture size, view distance and the
 * fixed-step rate when the tier is weak, remote configuration asks for it or memory runs low.
 * These ways all meet in OptimizeGameplay, whose guard lets only the first through, so the tier at
 * that moment decides how far the settings drop.
 */
#include "services/device/render_settings_manager.hpp"

#include "engine/render/graphics.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

using Constant::DeviceCalibre;
using Constant::DeviceData::deviceCalibre;

namespace {

// Follows the enum's last member: three halvings take a side of 1024 down to 128.
constexpr int kMostHalvings = static_cast<int>(TextureSizes::Eighth);

}  // namespace

bool IsWeakDevice() { return deviceCalibre != DeviceCalibre::Normal; }

void RenderSettingsManager::OnCreate() {
    Device::lowMemory.Add(this, &RenderSettingsManager::OnLowMemory);
    instance = this;
}

void RenderSettingsManager::OnStart() {
    object->Keep();
    CalculateSystemScore();
    Application::SetTargetFrameRate(30);
}

void RenderSettingsManager::CalculateSystemScore() {
    const DeviceDescription& device = Device::Description();
    // 2000 MHz, 3000 MB and 8 processors give 2 x 3 x 8 = 48, which is LowTier. The float divisors
    // keep the fractions.
    machineScore = (device.processorMegahertz / 1000.0f) * (device.memoryMegabytes / 1000.0f) * device.processorCount;
    Constant::DeviceData::SetDeviceScore(machineScore);
    if (IsWeakDevice() || Constant::Optimize_Gameplay)
        OptimizeGameplay();
    else
        Constant::isLowEndDevice = false;
}

void RenderSettingsManager::OptimizeGameplay() {
    if (std::exchange(isAlreadyOptimized, true)) return;
    Log::Info("Game >> {}", deviceCalibre);
    Constant::isLowEndDevice = true;

    // Every tier but Potato takes the milder values, and that includes a Normal device sent here
    // by the remote switch or by low memory.
    const bool potato = deviceCalibre == DeviceCalibre::Potato;
    Constant::LogDesignEvent(potato ? "Optimization:Low End" : "Optimization:Very Low End");
    LowerTextureLimit(potato ? TextureSizes::Eighth : TextureSizes::Quater);
    Constant::cameraFar = potato ? 19 : 23;
    Constant::enemyCameraFar = potato ? 6 : 10;
    // About 33 fixed steps a second.
    Time::SetFixedDelta(0.03f);

    // The settings above are applied again in each run that needs them, but the notice and its
    // event are held back once the preference is set.
    if (PreferenceManager::OptimizationMessageGiven.Get()) return;
    PreferenceManager::OptimizationMessageGiven.Set(true);
    Constant::LogDesignEvent(fmt::format("Splash:LowSpecsDevice:MachineScore:{}", machineScore));
    ShowPerformancePopup();
}

void RenderSettingsManager::CheckOptimize() {
    // Set first, because OptimizeGameplay picks its values by tier. If the settings were already
    // applied, only the tier changes.
    deviceCalibre = DeviceCalibre::Potato;
    OptimizeGameplay();
}

void RenderSettingsManager::LowerTextureLimit(TextureSizes textureSizes) {
    Log::Info("Game >> Texture Low End");
    if (Graphics::settings.textureHalvings < kMostHalvings) {
        Log::Info("Game >> Texture Low End {}", textureSizes);
        Graphics::settings.textureHalvings = static_cast<int>(textureSizes);
    }
    // Set even when the textures are already at their limit.
    Graphics::settings.quality = Quality::Low;
}

void RenderSettingsManager::LowerTextureLimit() {
    // From 3 halvings this asks for 4, which the enum does not have; the check against
    // kMostHalvings drops it.
    LowerTextureLimit(static_cast<TextureSizes>(Graphics::settings.textureHalvings + 1));
}

void RenderSettingsManager::OnLowMemory() {
    IsOnLowMemory = true;
    Log::Info("Game >> Low Memory");
    OptimizeGameplay();
}

COMPONENT(RenderSettingsManager, Component, FIELDS(performancePopup, machineScore), ACTIONS(CheckOptimize));

// Of this and RenderSettingsManager, whichever runs last sets the rate.
class TargetFrameRate : public Component {
public:
    int FrameRate = 60;

private:
    // Applied at creation, whereas the manager sets its 30 at its start.
    void OnCreate() override { Application::SetTargetFrameRate(FrameRate); }
};
COMPONENT(TargetFrameRate, Component, FIELDS(FrameRate));
