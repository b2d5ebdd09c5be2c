/*
 * Works out the few shared values that need logic: whether the second robber is left out, dates to
 * and from text, and the device's tier, which is sorted anew with each score.
 */
#include "services/constants/constant.hpp"

namespace Constant {

// Level 4 of episode 10 is the exception: he stays there, while level 3 hides him.
bool HideDunsk() {
    return DunskRemoteConfig &&
           (currentEpisode == 1 || currentEpisode == 9 || (currentEpisode == 10 && CurrLevel != 4));
}

std::string ConvertDateTimeToString(DateTime dateTime) { return dateTime.Format(DateTime::kRfc1123); }

DateTime ConverStringToDateTime(const std::string& text) {
    return DateTime::Parse(text, DateTime::kRfc1123).value_or(Calendar::Now());
}

void DeviceData::SetDeviceScore(float score) {
    deviceScore = score;
    SetDeviceTier();
}

void DeviceData::SetDeviceTier() {
    // Both bounds are inclusive and the lower is tested first: 40 gives Potato, 65 LowTier, 66
    // Normal.
    if (deviceScore <= potatoTierDeviceScore)
        deviceCalibre = DeviceCalibre::Potato;
    else if (deviceScore <= lowTierDeviceScore)
        deviceCalibre = DeviceCalibre::LowTier;
    else
        deviceCalibre = DeviceCalibre::Normal;
}

}  // namespace Constant

std::string CentralVariables::DATA_PATH() { return Application::DataFolder(); }
