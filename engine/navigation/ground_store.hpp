#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/navigation/baking.hpp"

// Built meshes kept on disk by the key of what they were built from, so that a scene's ground is there when it loads.
// The folder "ground" beside the program holds them; the build fills it by playing every scene up to its ground. A
// file is data from outside: one that is unreadable, damaged, stale or unsound is passed over, and the mesh is built.
namespace engine::navigation {

// The folder to read, and whether every mesh built from now on is written there (for the build), in place of reading.
void UseStore(std::filesystem::path folder, bool writing);

// The stored mesh of that key, if there is a sound one.
std::optional<MeshData> Stored(uint64_t key);
// Keeps a freshly built mesh when the store is being written.
void Keep(uint64_t key, const MeshData& data);

}  // namespace engine::navigation
