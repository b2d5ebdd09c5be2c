/*
 * Saves and loads the runner's tuning as a fixed-layout binary record: a constant preamble, five
 * floats and an end byte. Saving and loading both build the preamble and walk the same member
 * table, so they cannot drift apart. Loading accepts only a file that matches the preamble byte
 * for byte.
 */
#include "party/minigames/Shortcut/player_data.hpp"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "engine/core/log.hpp"
#include "engine/platform/application.hpp"

namespace {

constexpr char kHeaderRecord = 0x00, kLibraryRecord = 0x0C, kClassRecord = 0x05, kMessageEnd = 0x0B;
constexpr char kPrimitive = 0x00, kSingle = 0x0B;
constexpr int kRootId = 1, kHeaderId = -1, kMajorVersion = 1, kMinorVersion = 0, kLibraryId = 2;
// Far beyond any tuning, and small enough to keep the runner's pose finite.
constexpr float kLargestValue = 1e6f;

struct Member {
    std::string_view name;
    float PlayerDataShortcut::* value;
};
// The order here is the order in the file. Renaming, adding or moving an entry changes the
// preamble or the meaning of the values, and a changed preamble makes existing files count as
// absent.
constexpr std::array<Member, 5> kMembers{{{"forwardSpeed", &PlayerDataShortcut::forwardSpeed},
                                          {"horizontalSpeed", &PlayerDataShortcut::horizontalSpeed},
                                          {"dropBricksDelayTime", &PlayerDataShortcut::dropBricksDelayTime},
                                          {"waveAmplitude", &PlayerDataShortcut::waveAmplitude},
                                          {"waveFrequency", &PlayerDataShortcut::waveFrequency}}};

// Lowest byte first, whatever the machine's own order: 1 becomes 01 00 00 00, and -1 becomes four
// FF bytes.
std::string Word(std::uint32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    return bytes;
}

std::uint32_t WordAt(std::string_view bytes, size_t at) {
    std::uint32_t value = 0;
    // The cast to an unsigned byte keeps values from 0x80 up from spreading their sign into the
    // higher bits.
    for (int i = 0; i < 4; ++i) value |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

// Every name is short enough for a length of one byte.
std::string Prefixed(std::string_view name) { return static_cast<char>(name.size()) + std::string(name); }

// All that comes before the values, which is the same in every file.
std::string Preamble() {
    std::string bytes = kHeaderRecord + Word(kRootId) + Word(kHeaderId) + Word(kMajorVersion) + Word(kMinorVersion);
    bytes += kLibraryRecord + Word(kLibraryId);
    // At 62 characters this still fits a one-byte length; from 128 on the format needs a second
    // byte.
    bytes += Prefixed("Hijinks, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    bytes += kClassRecord + Word(kRootId) + Prefixed("PlayerDataShortcut") + Word(kMembers.size());
    for (const Member& member : kMembers) bytes += Prefixed(member.name);
    return bytes.append(kMembers.size(), kPrimitive).append(kMembers.size(), kSingle) + Word(kLibraryId);
}

}  // namespace

BinaryDataHandler::BinaryDataHandler() : savePath(engine::Application::DataFolder() + "/playerData.dat") {}

void BinaryDataHandler::SaveData(const PlayerDataShortcut& dataShortcut) {
    std::ofstream file(savePath, std::ios::binary);
    file << Preamble();
    for (const Member& member : kMembers) file << Word(std::bit_cast<std::uint32_t>(dataShortcut.*member.value));
    file << kMessageEnd;
    // Closing flushes the buffer, so the test below also catches a write that fails only at that
    // point.
    file.close();
    if (!file) engine::Log::Error("Could not write {}", savePath);
}

std::optional<PlayerDataShortcut> BinaryDataHandler::LoadData() {
    const std::string preamble = Preamble();
    const size_t size = preamble.size() + sizeof(float) * kMembers.size() + 1;
    // One byte more than the record, to notice a longer file.
    std::string bytes(size + 1, 0);
    std::ifstream file(savePath, std::ios::binary);
    // A missing file reads 0 bytes and a short one fewer than size; both fail the length test,
    // which also makes back() valid.
    bytes.resize(file.read(bytes.data(), std::ssize(bytes)).gcount());
    if (bytes.size() != size || !bytes.starts_with(preamble) || bytes.back() != kMessageEnd) return std::nullopt;

    PlayerDataShortcut data;
    size_t at = preamble.size();
    for (const Member& member : kMembers) {
        const float value = std::bit_cast<float>(WordAt(bytes, at));
        // One bad value rejects the whole record, so no caller gets a half-filled one.
        if (!std::isfinite(value) || std::abs(value) > kLargestValue) return std::nullopt;
        data.*member.value = value;
        at += sizeof(float);
    }
    return data;
}
