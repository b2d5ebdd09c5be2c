#include "engine/platform/host/this_machine.hpp"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/platform/host/start_error.hpp"

namespace engine::platform {
namespace {

namespace fs = std::filesystem;

// The game scores a device by memory, cores and clock, on a scale made for phones. A desktop core does several times
// the work of a phone's, and virtual machines report no clock at all, so a computer counts as at least a good phone.
constexpr int kLeastProcessors = 8;
constexpr int kLeastMegahertz = 3000;

std::string FirstLineOf(const char* file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

}  // namespace

DeviceDescription DescribeThisMachine() {
    const std::string model = FirstLineOf("/sys/devices/virtual/dmi/id/product_name");
    const int kilohertz = std::atoi(FirstLineOf("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq").c_str());
    return {
        .model = model.empty() ? "PC" : model,
        .memoryMegabytes = SDL_GetSystemRAM(),
        .processorCount = std::max(SDL_GetCPUCount(), kLeastProcessors),
        .processorMegahertz = std::max(kilohertz / 1000, kLeastMegahertz),
    };
}

bool HasNetworkInterface() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;

    bool found = false;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        const bool leadsOut = (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
        found = found || (leadsOut && (family == AF_INET || family == AF_INET6));
    }
    freeifaddrs(first);
    return found;
}

// SDL hands the address to the system's opener as one argument; no shell reads it.
bool LaunchBrowser(const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }

fs::path DefaultDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "hijinks";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/hijinks";
    throw StartError("there is no home folder to keep progress in; name one with --data-dir");
}

}  // namespace engine::platform
