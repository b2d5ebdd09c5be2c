#include <fmt/core.h>

#include <fstream>

#include "engine/content/bundle.hpp"
#include "engine/content/library.hpp"

// Packs every bundle source of the content ("Spooky.bundle") into the folder given, as "Spooky.bundle" files.
int main(int count, char** arguments) {
    using namespace engine;
    if (count != 2) {
        fmt::print(stderr, "usage: hijinks-bundle FOLDER\n");
        return 2;
    }
    const std::filesystem::path into = arguments[1];
    std::filesystem::create_directories(into);
    for (const auto& source : content::BundleSources()) {
        const std::string bytes = content::PackBundle(source);
        std::ofstream(into / source.filename(), std::ios::binary).write(bytes.data(), std::ssize(bytes));
        fmt::print("{}: {} bytes\n", source.filename().string(), bytes.size());
    }
    return 0;
}
