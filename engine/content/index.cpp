/*
 * Keeps one index for the whole process, from resource paths and scene names to the Source behind
 * each. Mount walks a folder and AddSource derives the paths, reading at most the names inside
 * sets. Source::Parsed reads the YAML when it is first asked for and marks it with the current
 * generation, and NextGeneration drops what has not been asked for lately. The index is made on
 * first use, with the game's content mounted in it.
 */
#include "engine/content/index.hpp"

#include <fmt/core.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "engine/content/bundle.hpp"
#include "engine/content/library.hpp"
#include "engine/core/scenes.hpp"

namespace engine::content {

namespace fs = std::filesystem;

namespace {

struct Index {
    Sources resources, scenes;
    std::vector<fs::path> mounted;
    int generation = 0;
};

fs::path ThisProgram() {
    std::error_code ignored;
    // On failure this is an empty path, so FolderWithContent skips its loop and tries the current
    // folder.
    return fs::read_symlink("/proc/self/exe", ignored);
}

// The folder beside the program, or above it, that holds `content`; nothing when there is none.
std::optional<fs::path> FolderWithContent() {
    std::error_code ignored;
    // For /opt/game/bin/app this tries `content` in app, bin, game and opt. The root has no
    // relative path, which ends the loop; its parent is itself, so nothing else would.
    for (fs::path at = ThisProgram(); at.has_relative_path(); at = at.parent_path())
        if (fs::is_directory(at / "content", ignored)) return at;
    if (const fs::path here = fs::current_path(ignored); fs::is_directory(here / "content", ignored)) return here;
    return std::nullopt;
}

Index& TheIndex() {
    static Index* index = nullptr;
    if (!index) {
        // Without its content the game cannot name a single scene, so it says where it looked.
        if (!FolderWithContent()) {
            std::error_code ignored;
            throw Fault(
                fmt::format("the game's content is missing: there is no folder 'content' beside {} or above "
                            "it, nor in {}",
                            ThisProgram().string(), fs::current_path(ignored).string()));
        }
        // Set before the call of Mount, which calls TheIndex again and must find it there. It is
        // never deleted, so references into it last as long as the process.
        index = new Index;
        Mount(ProjectFolder() / "content");
    }
    return *index;
}

std::string ShortName(const fs::path& file) {
    // Files given from memory have relative names, which are kept as they are.
    return (file.is_absolute() ? file.lexically_proximate(ProjectFolder()) : file).string();
}

void Register(Sources& sources, const std::string& path, const Source& source) {
    // try_emplace leaves a known entry untouched, so the first source keeps the path and the
    // second is the fault.
    const auto [known, isNew] = sources.try_emplace(path, source);
    if (!isNew)
        throw Fault(fmt::format("{}: '{}' is also in {}", ShortName(source.file), path, ShortName(known->second.file)));
}

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

// The names of a set's entries, read off the lines that begin with a key, without parsing the whole file; nothing when
// a line at the margin is anything else than a plain or double-quoted key, and the file must be parsed to know.
std::optional<std::vector<std::string>> NamesInSet(const fs::path& file) {
    const std::string text = ReadFile(file);
    std::vector<std::string> names;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Indented lines belong to the entry above them, so they are passed over with comments and
        // empty lines.
        if (line.empty() || line[0] == ' ' || line[0] == '#') continue;
        size_t colon = 0;
        std::string_view name;
        if (line[0] == '"') {
            // One past the closing quote, where the colon must be. With no closing quote, npos + 1
            // wraps to 0. For `"Ab": 1` this is 4, and the name is the two characters from 1.
            colon = line.find('"', 1) + 1;
            if (colon == 0 || line.substr(1, colon - 2).find('\\') != std::string_view::npos) return std::nullopt;
            name = line.substr(1, colon - 2);
        } else {
            // These begin lists, flow collections, anchors, tags and other forms that need the
            // real parser; `-` also covers the `---` line.
            if (std::string_view("-{[?&*!|>%'@`\t").find(line[0]) != std::string_view::npos) return std::nullopt;
            colon = line.find(": ");
            if (colon == std::string_view::npos && line.back() == ':') colon = line.size() - 1;
            if (colon == std::string_view::npos) return std::nullopt;
            name = line.substr(0, colon);
            if (name.find_first_of("#:\"") != std::string_view::npos || name.back() == ' ') return std::nullopt;
        }
        // A quoted key may be followed by something else, such as a space before the colon; that
        // too is left to the parser.
        if (colon >= line.size() || line[colon] != ':' || (colon + 1 < line.size() && line[colon + 1] != ' '))
            return std::nullopt;
        names.emplace_back(name);
    }
    return names;
}

void AddSource(const fs::path& relative, Source source) {
    fs::path path;
    // Leading folders are dropped up to the first whose name begins with a capital; from there on
    // all are kept. `models/Props/wood/Chair.yaml` becomes `Props/wood/Chair`.
    for (const fs::path& part : relative.parent_path())
        if (!path.empty() || std::isupper(static_cast<unsigned char>(part.string()[0]))) path /= part;
    const fs::path stem = relative.stem();
    source.isYaml = relative.extension() == ".yaml";
    source.given = source.node.has_value();
    if (source.isYaml && stem.extension() == ".scene") {
        // Scenes are known by file name alone, so two in different folders cannot share one.
        Register(TheIndex().scenes, stem.stem(), source);
    } else if (source.isYaml && stem.extension() == ".set") {
        // A set given as text has no file to be read again from, so it keeps its entries.
        if (source.node) {
            for (const auto& [name, node] : source.Parsed().Entries())
                Guard(nullptr, [&] {
                    Source entry{source.file, node};
                    entry.given = true;
                    Register(TheIndex().resources, path / name, entry);
                });
            return;
        }
        std::optional<std::vector<std::string>> names = NamesInSet(source.file);
        if (!names) {
            // `source` is a local copy, so the document parsed here goes when the function
            // returns, and the entries are still read on demand.
            names.emplace();
            for (const auto& [name, node] : source.Parsed().Entries()) names->push_back(name);
        }
        // Entries lie in the set's folder, not below the set's name: `Ball` in
        // `Props/Toys.set.yaml` is `Props/Ball`.
        for (const std::string& name : *names)
            Guard(nullptr, [&] { Register(TheIndex().resources, path / name, {source.file, {}, true, path, name}); });
    } else {
        // The extension is not part of the path, so `Wood.png` and `Wood.yaml` in one folder
        // clash.
        Register(TheIndex().resources, path / stem, source);
    }
}

}  // namespace

const Node& Source::Parsed() {
    // Marked even when the YAML is already held, or NextGeneration would drop YAML still in use.
    // The returned reference is good until that call resets the node.
    readIn = TheIndex().generation;
    if (node) return *node;
    if (!isYaml || !fs::is_regular_file(file)) throw Fault(fmt::format("{} cannot be read as YAML", ShortName(file)));
    Node document = ParseYaml(ReadFile(file), ShortName(file));
    if (entry.empty()) return node.emplace(std::move(document));
    for (const auto& [name, value] : document.Entries()) {
        // The names were fixed at mount. One that the file has gained since, or that belongs to
        // another file, is a fault.
        const auto sibling = AllResources().find((folder / name).string());
        if (sibling == AllResources().end() || sibling->second.file != file)
            throw Fault(fmt::format("{}: '{}' was not seen when the content was mounted", ShortName(file), name));
        // YAML that a sibling still holds is not replaced, since references to it may be in use.
        // This source is among the siblings, so the loop fills its own node as well.
        if (!sibling->second.node) sibling->second.node = value;
    }
    if (!node) throw Fault(fmt::format("{} no longer holds '{}'", ShortName(file), entry));
    return *node;
}

fs::path ProjectFolder() {
    // Worked out once; a later change of the current folder has no effect.
    static const fs::path folder = [] {
        std::error_code ignored;
        return FolderWithContent().value_or(fs::current_path(ignored));
    }();
    return folder;
}

void Mount(const fs::path& folder, const fs::path& under) {
    auto& mounted = TheIndex().mounted;
    // A second mount of the same folder does nothing; its files would all clash with themselves.
    if (std::ranges::count(mounted, folder)) return;
    mounted.push_back(folder);
    std::vector<fs::path> files;
    std::error_code missing;
    for (auto entry = fs::recursive_directory_iterator(folder, missing); entry != fs::recursive_directory_iterator();
         entry.increment(missing)) {
        if (entry->is_directory() && IsBundleSource(entry->path()))
            entry.disable_recursion_pending();
        else if (entry->is_regular_file() && entry->path().extension() != ".cpp")
            files.push_back(entry->path());
    }
    // Folders are listed in no fixed order. Sorting makes the same file win a clash on each run.
    std::ranges::sort(files);
    for (const fs::path& file : files)
        Guard(nullptr, [&] { AddSource(under / file.lexically_relative(folder), {file}); });
}

std::vector<fs::path> BundleSources() {
    std::vector<fs::path> folders;
    std::error_code missing;
    for (auto entry = fs::recursive_directory_iterator(ProjectFolder() / "content", missing);
         entry != fs::recursive_directory_iterator(); entry.increment(missing))
        if (entry->is_directory() && IsBundleSource(entry->path())) {
            folders.push_back(entry->path());
            entry.disable_recursion_pending();
        }
    std::ranges::sort(folders);
    return folders;
}

void AddFile(const std::string& fileName, std::string_view yaml) {
    AddSource(fileName, {fileName, ParseYaml(yaml, fileName)});
}

void NextGeneration() {
    Index& index = TheIndex();
    for (Sources* sources : {&index.resources, &index.scenes})
        for (auto& [path, source] : *sources)
            if (source.node && !source.given && source.readIn <= index.generation - Scenes::kKeptOver)
                source.node.reset();
    ++index.generation;
}

void RequireContent() { TheIndex(); }
Sources& AllResources() { return TheIndex().resources; }
Sources& AllScenes() { return TheIndex().scenes; }

// Without a slash, npos + 1 is 0 and the whole path is returned.
std::string_view LastPart(std::string_view path) { return path.substr(path.rfind('/') + 1); }

Source* FindSource(std::string_view path) {
    Sources& resources = AllResources();
    auto found = resources.find(path);
    if (found == resources.end()) found = resources.find(fmt::format("{}*", path.substr(0, path.rfind('/') + 1)));
    return found == resources.end() ? nullptr : &found->second;
}

Source& RequireSource(std::string_view path, const Node& where) {
    if (Source* source = FindSource(path)) return *source;
    std::vector<std::string> known;
    for (const auto& entry : AllResources()) known.push_back(entry.first);
    where.FailUnknown("resource", path, known);
}

fs::path FileOf(std::string_view path) {
    const Source* source = FindSource(path);
    return source && !source->isYaml ? source->file : fs::path();
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : AllScenes()) names.push_back(entry.first);
    return names;
}

}  // namespace engine::content
