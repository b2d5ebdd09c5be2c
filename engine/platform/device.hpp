#pragma once

#include <string>

#include "engine/core/event.hpp"

namespace engine {

struct DeviceDescription {
    std::string model = "Virtual device";
    int memoryMegabytes = 8000;
    int processorCount = 8;
    int processorMegahertz = 3000;
};

namespace Device {

// Under the driver, and in tests, this is the default description above until they give another.
const DeviceDescription& Description();
void Describe(DeviceDescription description);

// The system is short of memory.
inline Event<> lowMemory;

}  // namespace Device
}  // namespace engine
