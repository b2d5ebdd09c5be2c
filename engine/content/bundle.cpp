/*
 * Packs a folder into one string of bytes and unpacks such a string into a folder again. A bundle
 * is the magic line, a line with the manifest's length, the manifest as JSON and then the files'
 * bytes end to end. No offsets are stored, so the manifest's order is the data's order, and both
 * directions walk it by adding up sizes. UnpackBundle has ReadManifest check the structure, then
 * checks the required resources and the checksums, and only then touches the disk.
 */
#include "engine/content/bundle.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

namespace engine::content {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMagic = "HIJINKS-BUNDLE 1\n";
// Used both to check names on unpacking and to look for files in MissingResource. The comparison
// is exact, so `Door.SVG` is refused.
constexpr std::array kKinds = {".yaml", ".mp4", ".svg"};
constexpr std::size_t kMaxNameLength = 200;
constexpr int kMaxDepth = 8;

struct Entry {
    std::string name;
    std::uint64_t size = 0;
    std::uint64_t checksum = 0;
};

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

// The ban on a leading dot rules out "." and ".." along with hidden files. The short list of
// characters leaves out the backslash and the colon, so a part cannot hold a Windows separator or
// a drive letter. Ranges are spelled out so that the locale has no say.
bool IsNamePart(std::string_view part) {
    if (part.empty() || part.front() == '.') return false;
    return std::ranges::all_of(part, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
               c == '.';
    });
}

// A relative name of plain parts, none of them "." or "..", of a kind that bundles carry.
std::optional<std::string> NameFault(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength) return "a name is empty or too long";
    int depth = 0;
    // For "a/b.yaml" the parts are 0 to 1 and 2 to 8, and a start of 9 ends the loop. The <= gives
    // "a/" one more part, an empty one, which is refused; a leading slash fails in the same way.
    // Eight parts pass and a ninth does not.
    for (std::size_t start = 0; start <= name.size(); ++depth) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (!IsNamePart(name.substr(start, end - start)) || depth >= kMaxDepth)
            return fmt::format("'{}' is not a name inside the bundle", name);
        start = end + 1;
    }
    const std::string extension = fs::path(name).extension().string();
    if (std::ranges::find(kKinds, extension) == kKinds.end())
        return fmt::format("'{}' is not a kind of file that a bundle carries", name);
    return std::nullopt;
}

// Returns the reason for a refusal, or nothing when all is well. Only then may `entries` and
// `dataStart` be used, as a fault can leave the list half filled.
std::optional<std::string> ReadManifest(std::string_view bytes, const BundleLimits& limits, std::vector<Entry>& entries,
                                        std::size_t& dataStart) {
    if (bytes.size() > limits.maxBytes) return "the bundle is larger than a chapter may be";
    if (!bytes.starts_with(kMagic)) return "this is not a bundle";
    const std::size_t lengthEnd = bytes.find('\n', kMagic.size());
    std::uint64_t length = 0;
    // The order of these tests matters: the newline must exist before the digits up to it are
    // read, and the length must be read before it is compared. The subtraction cannot wrap,
    // because the newline lies within the bytes.
    if (lengthEnd == std::string_view::npos ||
        std::from_chars(bytes.data() + kMagic.size(), bytes.data() + lengthEnd, length).ec != std::errc() ||
        length > bytes.size() - lengthEnd - 1)
        return "the bundle's manifest is cut short";
    // Without exceptions, bad JSON gives a discarded value, which is not an object and so fails
    // the next check.
    const nlohmann::json manifest =
        nlohmann::json::parse(bytes.substr(lengthEnd + 1, length), nullptr, /*allow_exceptions=*/false);
    if (!manifest.is_object() || !manifest.contains("entries") || !manifest["entries"].is_array())
        return "the bundle's manifest is damaged";
    if (manifest["entries"].size() > limits.maxEntries) return "the bundle holds too many files";
    std::uint64_t total = 0;
    for (const auto& item : manifest["entries"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("size") ||
            !item["size"].is_number_unsigned() || !item.contains("checksum") || !item["checksum"].is_string())
            return "the bundle's manifest is damaged";
        Entry entry{item["name"].get<std::string>(), item["size"].get<std::uint64_t>(), 0};
        const std::string checksum = item["checksum"].get<std::string>();
        if (std::from_chars(checksum.data(), checksum.data() + checksum.size(), entry.checksum, 16).ec != std::errc())
            return "the bundle's manifest is damaged";
        if (auto fault = NameFault(entry.name)) return fault;
        if (std::ranges::any_of(entries, [&](const Entry& known) { return known.name == entry.name; }))
            return fmt::format("'{}' is in the bundle twice", entry.name);
        // Checked before the sum: with at most 512 entries of 64 MiB each, the default total stays
        // below 2^64 and cannot wrap around.
        if (entry.size > limits.maxEntryBytes) return fmt::format("'{}' is larger than a file may be", entry.name);
        total += entry.size;
        entries.push_back(std::move(entry));
    }
    dataStart = lengthEnd + 1 + length;
    // Exact equality refuses missing bytes as well as surplus ones. UnpackBundle relies on it when
    // it cuts the data by sizes alone and when it finds the start of the data from the end.
    if (total != bytes.size() - dataStart) return "the bundle's size does not match its manifest";
    return std::nullopt;
}

// The resource a file of the bundle holds: its name without its extension, which every name has.
std::string ResourceOf(std::string_view name) { return fs::path(name).replace_extension().generic_string(); }

}  // namespace

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    // The cast matters: a negative char would be sign-extended and flip the upper bits too, giving
    // another checksum where char is signed.
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

bool IsBundleSource(const fs::path& folder) { return folder.extension() == ".bundle"; }

std::string PackBundle(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& item : fs::recursive_directory_iterator(folder))
        if (item.is_regular_file()) files.push_back(item.path());
    // The iterator's order is unspecified; sorting makes equal folders give equal bundles.
    std::ranges::sort(files);
    nlohmann::json entries = nlohmann::json::array();
    std::string data;
    for (const fs::path& file : files) {
        const std::string bytes = ReadFile(file);
        entries.push_back({{"name", file.lexically_relative(folder).generic_string()},
                           {"size", bytes.size()},
                           {"checksum", fmt::format("{:016x}", Checksum(bytes))}});
        data += bytes;
    }
    const std::string manifest = nlohmann::json{{"entries", entries}}.dump();
    // The length counts the JSON alone. An empty folder gives the manifest {"entries":[]}, so its
    // length line reads 14 and nothing follows the JSON.
    return fmt::format("{}{}\n{}{}", kMagic, manifest.size(), manifest, data);
}

std::optional<std::string> MissingResource(const fs::path& folder, std::span<const std::string> required) {
    for (const std::string& resource : required) {
        std::error_code error;
        // The extension is appended, not replaced, so a dot within the resource's name survives.
        // With the error code a file that cannot be examined counts as absent instead of throwing.
        if (std::ranges::none_of(kKinds, [&](std::string_view kind) {
                return fs::is_regular_file(folder / (resource + std::string(kind)), error);
            }))
            return resource;
    }
    return std::nullopt;
}

std::optional<std::string> UnpackBundle(std::string_view bytes, const fs::path& folder, const BundleLimits& limits,
                                        std::span<const std::string> required) {
    std::vector<Entry> entries;
    std::size_t at = 0;
    if (auto fault = ReadManifest(bytes, limits, entries, at)) return fault;
    // A bundle that is sound but lacks what it is for is as damaged as a cut one.
    for (const std::string& resource : required)
        if (std::ranges::none_of(entries, [&](const Entry& entry) { return ResourceOf(entry.name) == resource; }))
            return fmt::format("the bundle is damaged: it lacks {}", resource);
    for (const Entry& entry : entries) {
        if (Checksum(bytes.substr(at, entry.size)) != entry.checksum) return fmt::format("'{}' is damaged", entry.name);
        at += entry.size;
    }
    // Written beside the folder first, so that a failure leaves neither half a chapter nor a damaged old one.
    const fs::path partial = fs::path(folder) += ".partial";
    std::error_code error;
    // Files left from an interrupted run would otherwise move into the new folder with the rest.
    fs::remove_all(partial, error);
    // Back to the start of the data, which the checksums have walked past: 1000 bytes with entries
    // of 300 and 500 give 200.
    at = bytes.size();
    for (const Entry& entry : entries) at -= entry.size;
    for (const Entry& entry : entries) {
        const fs::path file = partial / entry.name;
        // The error needs no check here: if the folder cannot be made, the file in it cannot be
        // opened, and the stream's state reports that below.
        fs::create_directories(file.parent_path(), error);
        std::ofstream stream(file, std::ios::binary);
        stream.write(bytes.data() + at, static_cast<std::streamsize>(entry.size));
        at += entry.size;
        if (!stream) {
            fs::remove_all(partial, error);
            return fmt::format("'{}' could not be written", entry.name);
        }
    }
    // Without entries the loop has made no folder, and the rename would have nothing to move.
    if (entries.empty()) fs::create_directories(partial, error);
    // A rename cannot replace a folder that has files in it, so the old one goes first. The rename
    // then sets `error` anew, and its outcome is the one tested.
    fs::remove_all(folder, error);
    fs::rename(partial, folder, error);
    if (error) {
        fs::remove_all(partial, error);
        return fmt::format("{} could not be written", folder.string());
    }
    return std::nullopt;
}

}  // namespace engine::content
