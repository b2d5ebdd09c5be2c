#pragma once

#include <filesystem>

#include "engine/content/codec.hpp"

namespace engine {

// Data that is loaded once, shared by all who name it, and never freed.
class Asset : public Object {
public:
    std::string path;  // its resource path; empty for one written in place or made by code
    std::string name;  // the last part of the path

    // Called once its fields are read. A Fault thrown here is an error in the content.
    virtual void OnLoad() {}
    std::string Describe() const override { return path; }
};

// Templates and assets by resource path: a file's path from its first capitalised part on, without the extension.
// content/party/shell/Popups/PausePopup.yaml is "Popups/PausePopup".
namespace Resources {

bool Exists(std::string_view path);
// The paths directly in a folder ("Sounds"), sorted.
List<std::string> InFolder(std::string_view folder);

// An asset, a template, or a component of a template's root. A fault when there is no such thing.
template <class T = GameObject>
Ref<T> Load(std::string_view path) {
    return content::ReadAs<Ref<T>>(content::Node::Text(std::string(path)));
}
// Empty when nothing has that path.
template <class T = GameObject>
Ref<T> TryLoad(std::string_view path) {
    return Exists(path) ? Load<T>(path) : Ref<T>();
}

// Frees the template loaded from that path, which the next Load builds anew: for one that is copied once, such as a
// level, whose copy is all that is needed of it. Assets, and what was never loaded, are left as they are.
void Release(std::string_view path);

// Gives an asset made by code the same endless life as a loaded one.
Asset& Adopt(std::unique_ptr<Asset> asset);
template <class T>
Ref<T> Create() {
    return static_cast<T*>(&Adopt(std::make_unique<T>()));
}

}  // namespace Resources

namespace content {

// Lets files of an extension (".svg") be assets: `const FileType kSvg{".svg", MakeTexture};` at namespace scope.
struct FileType {
    FileType(std::string extension, std::unique_ptr<Asset> (*make)(const std::filesystem::path& file));
};

}  // namespace content
}  // namespace engine
