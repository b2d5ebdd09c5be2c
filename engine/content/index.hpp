#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/content/node.hpp"

// What the mounted folders hold.
namespace engine::content {

struct Source {
    std::filesystem::path file;
    std::optional<Node> node;  // YAML is parsed when first needed
    bool isYaml = true;
    // For an entry of a set: its folder in the index and its name in the file. The set is read at mount only for its
    // names, and again, for all its entries at once, when the first of them is needed: a scene holds only the sets it
    // uses, not the whole content's.
    std::filesystem::path folder;
    std::string entry;
    int readIn = 0;      // the generation that last asked for its YAML
    bool given = false;  // written as text, with no file to read it again from

    const Node& Parsed();
};

using Sources = std::map<std::string, Source, std::less<>>;

// Throws a fault that says where it looked when the game's content cannot be found.
void RequireContent();
Sources& AllResources();
Sources& AllScenes();
// The resource with that path, else its folder's "*"; null when there is neither.
Source* FindSource(std::string_view path);
// The same, but a missing one is a mistake at `where`.
Source& RequireSource(std::string_view path, const Node& where);
std::string_view LastPart(std::string_view path);
// Begins a generation, one for each scene. The YAML of a file that no generation has asked for over the last
// Scenes::kKeptOver is let go, and read again from its file when it is next needed; a source given as text keeps its
// own.
void NextGeneration();

}  // namespace engine::content
