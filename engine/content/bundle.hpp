#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// A content bundle: one file that carries a folder of data (templates, scenes, pictures, films), with a manifest that
// names every file, its size and its checksum. Nothing in one is ever run.
namespace engine::content {

struct BundleLimits {
    std::uint64_t maxBytes = 256ull << 20;  // the whole bundle
    std::uint64_t maxEntryBytes = 64ull << 20;
    std::size_t maxEntries = 512;
};

// The bundle of every file below the folder, in the order of their names.
std::string PackBundle(const std::filesystem::path& folder);

// Checks the whole bundle before anything is written: every name stays inside its folder and is of a known kind, every
// size and checksum matches the manifest, the limits hold, and each of the `required` resources (named as the content
// library names them, without their extensions) is there. Then writes the files below `folder`, which replaces
// whatever stood there only once all of them are written. The reason when the bundle is refused or cannot be written.
std::optional<std::string> UnpackBundle(std::string_view bytes, const std::filesystem::path& folder,
                                        const BundleLimits& limits = {}, std::span<const std::string> required = {});

// The first of the `required` resources that no file below `folder` holds.
std::optional<std::string> MissingResource(const std::filesystem::path& folder, std::span<const std::string> required);

// FNV-1a, 64 bits.
std::uint64_t Checksum(std::string_view bytes);

// The folders below `content` that are the sources of bundles ("Spooky.bundle"): they are not mounted with the rest.
bool IsBundleSource(const std::filesystem::path& folder);

}  // namespace engine::content
