#include <fmt/core.h>

#include "engine/content/library.hpp"

// Loads all content and prints what is wrong with it.
int main() {
    using namespace engine;
    content::Mount(content::ProjectFolder() / "tests/content");
    // A chapter's bundle is checked as the game mounts it once it has come.
    for (const auto& bundle : content::BundleSources()) content::Mount(bundle, "Chapters" / bundle.stem());
    const auto errors = content::CheckAll();
    for (const std::string& error : errors) fmt::print("{}\n", error);
    const auto count = errors.size() + Faults::Count();
    fmt::print("content check: {} errors\n", count);
    return count == 0 ? 0 : 1;
}
