#include "engine/navigation/ground_store.hpp"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <fstream>

#include "engine/core/log.hpp"

namespace engine::navigation {
namespace {

namespace fs = std::filesystem;

constexpr std::array<char, 8> kMagic{'H', 'J', 'G', 'R', 'O', 'U', 'N', 'D'};
constexpr uint32_t kFormat = 1;
constexpr uint64_t kLargest = 64 << 20;  // bytes; the house's mesh is well under a megabyte

// What precedes the mesh's bytes in a file.
struct Header {
    std::array<char, 8> magic;
    uint32_t format;
    uint32_t unused;
    uint64_t key;
    uint64_t size;
    uint64_t checksum;
};

fs::path ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

struct Store {
    fs::path folder = ProgramFolder() / "ground";
    bool writing = false;
} store;

fs::path FileOf(uint64_t key) { return store.folder / fmt::format("{:016x}.ground", key); }

uint64_t Checksum(const MeshData& data) {
    uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : data) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

}  // namespace

void UseStore(fs::path folder, bool writing) { store = {std::move(folder), writing}; }

std::optional<MeshData> Stored(uint64_t key) {
    if (store.writing) return std::nullopt;
    std::ifstream file(FileOf(key), std::ios::binary);
    Header header{};
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.magic != kMagic || header.format != kFormat || header.key != key || header.size > kLargest) {
        return std::nullopt;
    }
    MeshData data(header.size);
    if (!file.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size())) || file.peek() != EOF ||
        Checksum(data) != header.checksum || !SoundMesh(data)) {
        Log::Warning("the stored ground {} is damaged, so it is built anew", FileOf(key).filename().string());
        return std::nullopt;
    }
    return data;
}

void Keep(uint64_t key, const MeshData& data) {
    if (!store.writing || data.empty()) return;
    std::error_code failed;
    fs::create_directories(store.folder, failed);
    const fs::path path = FileOf(key), part = fs::path(path) += ".part";
    const Header header{kMagic, kFormat, 0, key, data.size(), Checksum(data)};
    {
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        if (!file.flush()) failed = std::make_error_code(std::errc::io_error);
    }
    if (!failed) fs::rename(part, path, failed);
    if (failed) Log::Error("could not keep the ground in {}: {}", path.string(), failed.message());
}

}  // namespace engine::navigation
