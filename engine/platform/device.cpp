/*
 * Holds one description for the whole process; a new one replaces it entirely.
 */
#include "engine/platform/device.hpp"

namespace engine::Device {
namespace {

DeviceDescription current;

}  // namespace

const DeviceDescription& Description() { return current; }

void Describe(DeviceDescription description) { current = std::move(description); }

}  // namespace engine::Device
