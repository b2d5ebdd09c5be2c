/*
 * Keeps each mesh in a file named after its key, behind a header that lets a reader recognise a
 * foreign, stale or cut-off file. The global `store`, set by UseStore, picks one of two modes:
 * when writing, Stored finds nothing and Keep saves; otherwise Stored reads and Keep does nothing.
 * UseStore therefore has to run before the lookups it is meant to affect.
 */
#include "engine/navigation/ground_store.hpp"

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <fstream>

#include <unistd.h>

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
    // Fills the gap before the 8-byte key, so that the struct written out as raw bytes has no
    // padding.
    uint32_t unused;
    uint64_t key;
    uint64_t size;
    uint64_t checksum;
};

fs::path ProgramFolder() {
    std::error_code ignored;
    // On failure the path is empty, which makes the store's folder a relative "ground".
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

// The mesh in a stored file, if the file is whole and the mesh sound.
std::optional<MeshData> Read(std::ifstream& file, uint64_t key, uint64_t fileSize) {
    Header header{};
    // The size is held against both the limit and the real file before a buffer of that size is
    // allocated.
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic ||
        header.format != kFormat || header.key != key || header.size > kLargest ||
        fileSize != sizeof header + header.size) {
        return std::nullopt;
    }
    MeshData data(header.size);
    if (!file.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size())) ||
        Checksum(data) != header.checksum || !SoundMesh(data)) {
        return std::nullopt;
    }
    return data;
}

}  // namespace

void UseStore(fs::path folder, bool writing) { store = {std::move(folder), writing}; }

std::optional<MeshData> Stored(uint64_t key) {
    if (store.writing) return std::nullopt;
    const fs::path path = FileOf(key);
    std::ifstream file(path, std::ios::binary);
    // A mesh that was never stored is an ordinary case and gives no warning.
    if (!file) return std::nullopt;
    std::error_code unknown;
    // If the size cannot be read this is the largest uintmax_t, which matches no header, so Read
    // refuses the file.
    auto data = Read(file, key, fs::file_size(path, unknown));
    if (!data) Log::Warning("the stored ground {} is damaged, so it is built anew", path.filename().string());
    return data;
}

void Keep(uint64_t key, const MeshData& data) {
    if (!store.writing || data.empty()) return;
    std::error_code failed;
    fs::create_directories(store.folder, failed);
    // Scenes are built in several processes at once, and two of them may build the same ground.
    const fs::path path = FileOf(key), part = fs::path(path) += fmt::format(".{}.part", getpid());
    const Header header{kMagic, kFormat, 0, key, data.size(), Checksum(data)};
    {
        // The block closes the file before it is renamed.
        std::ofstream file(part, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
        if (!file.flush()) failed = std::make_error_code(std::errc::io_error);
    }
    // The rename replaces the file in one step, so a reader never meets a half-written one.
    if (!failed) fs::rename(part, path, failed);
    if (failed) Log::Error("could not keep the ground in {}: {}", path.string(), failed.message());
}

}  // namespace engine::navigation
