#pragma once

#include <filesystem>
#include <vector>

#include "engine/content/node.hpp"

// The content folders as a whole, for the application, the tools and tests.
namespace engine::content {

// The nearest folder above the running program that holds "content". That content is always mounted.
std::filesystem::path ProjectFolder();
// Adds the files below a folder, their paths below `under` when it is given. Two resources with one path are a fault.
// The sources of bundles inside it are left out.
void Mount(const std::filesystem::path& folder, const std::filesystem::path& under = {});
// The sources of bundles in the game's content ("Spooky.bundle"), which are mounted only as bundles.
std::vector<std::filesystem::path> BundleSources();
// Adds one file from memory, as if it lay in a mounted folder: AddFile("Test.scene.yaml", "- name: Floor").
void AddFile(const std::string& fileName, std::string_view yaml);

// What a YAML resource says, with its templates, parameters and repeats worked out. Throws when it is missing.
Node LoadNode(std::string_view path);
// Where a resource that is not YAML lies; empty when there is none.
std::filesystem::path FileOf(std::string_view path);
std::vector<std::string> SceneNames();

// Builds the scene and returns the fields that its classes need (NEEDS) and that it leaves empty. Throws as loading
// does on a scene that does not load.
std::vector<std::string> CheckScene(std::string_view scene);
// Builds every scene and loads every resource, running no game code but OnLoad. Returns the errors.
std::vector<std::string> CheckAll();

}  // namespace engine::content
