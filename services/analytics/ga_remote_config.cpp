/*
 * Turns remote text into the career's settings, by two routes. The first update announced makes
 * the full pass: play switches, logging, notifications, level difficulty and, three seconds later,
 * the advert wait. A check two seconds after the start applies just the play switches if values
 * are already there, so these can be applied twice in a run.
 */
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/analytics/remote_reading.hpp"
#include "services/device/render_settings_manager.hpp"

namespace {

// A 1 anywhere in the text counts, so "1", "10" and "21" are on, while "0" and "true" are off.
bool HasOne(std::string_view text) { return text.find('1') != std::string_view::npos; }

void ApplyPowerUps() {
    Constant::isPowerUpBoxes = GetRemoteValue("ShowPowerUpBoxes", "0") == "0";
    if (const auto seconds = RemoteNumber("PowerUpTimer", 10)) Constant::AutoPowerUpUITime = *seconds;
    Constant::PowerUpBoxesInteractive = GetRemoteValue("PwUpInteract", "0") == "1";
}

void ApplyCrashReporter() {
    // Leaving here does not clear the flag: a value without a 1 keeps canUseBusgnag as it was.
    if (!HasOne(GetRemoteValue("isBugsnag", "0"))) return;
    Constant::canUseBusgnag = true;
    Constant::LogDesignEvent("IntermediateToMenu:Bugsnag:Start");
}

void ApplyOptimisation() {
    Constant::Optimize_Gameplay = HasOne(GetRemoteValue("isOptimize", "0"));
    if (Constant::Optimize_Gameplay) RenderSettingsManager::instance->OptimizeGameplay();
}

void ApplyBoosters() {
    const auto parts = RemoteList("BoosterCtr22", "1,1,1,1");
    if (!parts) return;
    Constant::showBoosterPanel = HasOne((*parts)[0]);
    // The first part is the panel, so booster i reads part i + 1: "1,0,1,0" shows the panel and
    // sets the flags to off, on, off. RemoteList has ensured four parts, which keeps index 3 in
    // range.
    for (int i = 0; i < 3; ++i) Constant::isBoosterOnRAD[i] = HasOne((*parts)[i + 1]);
}

void ApplyFlyingInventory() {
    const auto parts = RemoteList("FlyInventory", "1,10");
    const auto seconds = parts ? NumberIn("FlyInventory", (*parts)[1]) : std::nullopt;
    // Leaving before the first assignment keeps the pair consistent: "1,abc" changes neither
    // setting, while "1,10" sets true and 10.
    if (!seconds) return;
    Constant::shouldShowFlyingInventory = (*parts)[0] == "1";
    Constant::showFlyingInventoryItemAfterTime = *seconds;
}

void ApplyFootsteps() {
    const auto parts = RemoteList("footsteps", "1,1,35");
    // The third part is parsed first, as it alone can be refused. "1,0,35" then gives a timer of
    // 35, footsteps on and the arrow off.
    const auto seconds = parts ? NumberIn("footsteps", (*parts)[2]) : std::nullopt;
    if (!seconds) return;
    Constant::footstepTimer = *seconds;
    Constant::footstepenable = HasOne((*parts)[0]);
    Constant::arrowenable = HasOne((*parts)[1]);
    Log::Info("Footstep GA Val {}", fmt::join(*parts, ","));
}

void ApplyPlaySwitches() {
    ApplyPowerUps();
    ApplyCrashReporter();
    ApplyOptimisation();
    Constant::enableSecondaryCamera = HasOne(GetRemoteValue("useSecCamera", "0"));
    Constant::usePaidEvents = HasOne(GetRemoteValue("usePEvents", "0"));
    ApplyBoosters();
    ApplyFlyingInventory();
    Constant::DunskRemoteConfig = GetRemoteValue("HideDunsk", "1") == "1";
    ApplyFootsteps();
}

void ApplyEasyLevels() {
    auto& levels = CentralVariables::allLevelDifficulty;
    levels.assign(Constant::totalNumberOfLevels, Constant::LevelDifficulty::Hard);
    const std::string easyLevels = RemoteValues::Get("EasyLevels");
    if (easyLevels.empty()) return;
    for (const std::string& entry : Split(easyLevels, ',')) {
        // An entry that is no number becomes 0, which the range check drops along with numbers
        // past the last level. Levels count from 1, so "2,5" makes indexes 1 and 4 Easy and the
        // rest stay Hard.
        const int level = NumberIn("EasyLevels", entry).value_or(0);
        if (level >= 1 && level <= levels.Count()) levels[level - 1] = Constant::LevelDifficulty::Easy;
    }
}

}  // namespace

// Copies the career's remote values into Constant, once a run.
class GARemoteConfig : public Component {
private:
    // Static, so it also holds for a later instance of the component in the same run.
    static inline bool isRemoteConfigCalled = false;

    void OnStart() override {
        CentralVariables::allLevelDifficulty.assign(Constant::totalNumberOfLevels, Constant::LevelDifficulty::Easy);
        RemoteValues::updated.Add(this, &GARemoteConfig::MyOnRemoteConfigsUpdateFunction);
        Invoke(&GARemoteConfig::ApplyIfReady, 2);
    }

    // Values that arrived before this subscribed are never announced to it.
    void ApplyIfReady() {
        // Leaves isRemoteConfigCalled alone, so a later update still makes the full pass.
        if (RemoteValues::IsReady()) ApplyPlaySwitches();
    }

    void MyOnRemoteConfigsUpdateFunction() {
        Log::Info("Remote Config Initialized!");
        if (std::exchange(isRemoteConfigCalled, true)) return;
        ApplyPlaySwitches();
        Constant::canLog = RemoteValues::Get("CanLog", "0") == "1";
        // Reads canLog, so it has to follow the line that sets it.
        engine::Log::SetLoggingSwitch(Constant::canLog || Constant::isDebugBuild);
        Constant::areNotificationsAllowed = RemoteValues::Get("isNotif", "0") == "1";
        Invoke(&GARemoteConfig::ApplyAdvertWait, 3);
        ApplyEasyLevels();
    }

    void ApplyAdvertWait() {
        if (const auto seconds = RemoteNumber("AdLoadWait", 4))
            AdsManager::Instance->waitBetweenRewardedNotLoadedRequest = *seconds;
    }
};
COMPONENT(GARemoteConfig, Component);
