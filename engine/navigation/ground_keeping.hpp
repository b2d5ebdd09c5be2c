#pragma once

#include <filesystem>

namespace engine::Navigation {

// Built meshes are kept on disk by a key of the very colliders and settings they came from, in the folder "ground"
// beside the program unless this names another. A mesh found there is read in place of being built. When `writing`,
// every mesh is built and written there instead: that is how the build fills the folder.
void UseGroundStore(const std::filesystem::path& folder, bool writing);

}  // namespace engine::Navigation
