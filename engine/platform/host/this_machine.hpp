#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/device.hpp"

// What the operating system knows and does. A run under the driver asks for none of it.
namespace engine::platform {

DeviceDescription DescribeThisMachine();
bool HasNetworkInterface();
bool LaunchBrowser(const std::string& address);

// Throws `StartError` when there is none.
std::filesystem::path DefaultDataFolder();

}  // namespace engine::platform
