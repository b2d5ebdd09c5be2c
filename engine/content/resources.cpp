/*
 * Loads resources by path, keeps them for everyone who asks again, and checks content for faults.
 * `LoadResource` looks into `Loaded` and calls `Build` on a miss; that goes by extension for plain
 * files, while YAML is expanded and becomes an asset or a template. Assets written in place take
 * the way through `BuildAsset`, which has its own store. Both hand their assets to
 * `Resources::Adopt`, which owns them from then on. An extension must be registered before a file
 * of that kind is loaded.
 */
#include "engine/content/resources.hpp"

#include "engine/content/builder.hpp"
#include "engine/content/expand.hpp"
#include "engine/content/index.hpp"
#include "engine/content/json.hpp"
#include "engine/content/library.hpp"
#include "engine/core/lifecycle.hpp"

namespace engine {
namespace content {
namespace {

using MakeAsset = std::unique_ptr<Asset> (*)(const std::filesystem::path&);

// A static inside a function exists at its first use, so `FileType` objects at namespace scope can
// register in any order of initialisation.
std::map<std::string, MakeAsset>& FileTypes() {
    static std::map<std::string, MakeAsset> types;
    return types;
}

// Never destroyed, so the references in it can still be used while other statics are torn down.
std::map<std::string, Ref<Object>, std::less<>>& Loaded() {
    static auto& loaded = *new std::map<std::string, Ref<Object>, std::less<>>;
    return loaded;
}

Asset& NewAsset(const TypeInfo& type, const Node& where) {
    if (!type.create) where.Fail(fmt::format("{} is abstract", type.name));
    return Resources::Adopt(std::unique_ptr<Asset>(static_cast<Asset*>(type.create())));
}

// A fault from `OnLoad` is raised again at the fields, which adds their file and line to the
// message.
void ReadAsset(Asset& asset, const TypeInfo& type, const Node& fields) {
    ReadFields(fields, type.fields, static_cast<Object*>(&asset), {});
    try {
        asset.OnLoad();
    } catch (const Fault& fault) {
        fields.Fail(fault.what());
    }
}

// An asset file is a map with one entry, whose key is an asset class. Null means that the node is
// a template.
const TypeInfo* AssetTypeOf(const Node& node) {
    const TypeInfo* type = node.IsMap() && node.Entries().size() == 1 ? FindType(node.Entries()[0].key) : nullptr;
    return type && type->isAsset ? type : nullptr;
}

Asset& Named(Asset& asset, std::string_view path) {
    asset.path = path;
    asset.name = LastPart(path);
    return asset;
}

// `made` is set before the fields are read and before `OnLoad`, so a resource that leads back to
// itself while loading finds this entry instead of being built without end. Path and name are also
// in place by the time `OnLoad` runs.
void Build(std::string_view path, const Node& where, Ref<Object>& made) {
    if (const Source& source = RequireSource(path, where); !source.isYaml) {
        const auto type = FileTypes().find(source.file.extension());
        if (type == FileTypes().end()) where.Fail(fmt::format("'{}' is not a kind of file that can be loaded", path));
        Asset& asset = Named(Resources::Adopt(type->second(source.file)), path);
        made = asset;
        return asset.OnLoad();
    }
    const Node node = ExpandResource(path, where);
    const TypeInfo* type = AssetTypeOf(node);
    if (!type) return BuildTemplate(node, LastPart(path), made);
    Asset& asset = Named(NewAsset(*type, node), path);
    made = asset;
    ReadAsset(asset, *type, node.Entries()[0].value);
}

void CheckResource(const std::string& path, const Source& source) {
    // YAML whose last part begins with a small letter is passed over, as are names that are empty
    // or begin with `*`. Files of other kinds are checked whatever their initial.
    const char initial = LastPart(path).empty() ? '*' : LastPart(path)[0];
    if (initial == '*' || (source.isYaml && std::islower(static_cast<unsigned char>(initial)))) return;
    if (!source.isYaml && !FileTypes().contains(source.file.extension())) return;
    // Settings and lists are plain values, which their readers check.
    if (source.isYaml && (!LoadNode(path).IsMap() || path.starts_with("Settings/"))) return;
    LoadResource(path, {});
}

// The fields that the classes need and that a scene leaves empty, one line each.
void CheckNeeds(const Transform& transform, List<std::string>& errors) {
    for (const auto& component : transform.object->Components()) {
        const Component& held = *component;
        const TypeInfo* type = FindType(typeid(held));
        if (!type) continue;
        for (const std::string_view needed : type->needed) {
            const auto field = std::ranges::find(type->fields, needed, &Field::name);
            // Writing the field out as a node lets one test serve every field type: null or an
            // empty list counts as left empty.
            const Node value = field->type->write(field->address(static_cast<Object*>(component.get())), {});
            if (value.IsNull() || (value.IsList() && value.Items().empty()))
                errors.Add(
                    fmt::format("{}: {}.{} is needed and left empty", transform.object->Path(), type->name, needed));
        }
    }
    for (int i = 0; i < transform.ChildCount(); ++i) CheckNeeds(*transform.Child(i), errors);
}

}  // namespace

// The extension includes the dot, as `extension()` returns it. Registering one twice keeps the
// later maker.
FileType::FileType(std::string extension, MakeAsset make) { FileTypes()[extension] = make; }

Object& BuildAsset(const TypeInfo& type, const Node& fields) {
    // Loading a scene again, or repeating an item, must not make its assets again.
    static auto& made = *new std::map<std::string, Asset*>;
    const auto [file, line] = fields.Where();
    // Equal fields on two lines make two assets. One line repeated with different values also
    // makes several, because the printed fields are part of the key.
    const std::string key = fmt::format("{} {} {} {}", type.name, file ? *file : "", line, PrintJson(fields));
    if (const auto known = made.find(key); known != made.end()) return *known->second;
    Asset& asset = NewAsset(type, fields);
    ReadAsset(asset, type, fields);
    // Recorded only after reading succeeded, so a failed asset is not handed out by the next call.
    return *(made[key] = &asset);
}

Object& LoadResource(std::string_view path, const Node& where) {
    // Building may load further resources and so add entries; the reference survives that, because
    // a map does not move its elements.
    Ref<Object>& made = Loaded()[std::string(path)];
    try {
        if (!made) Build(path, where, made);
    } catch (const Fault&) {
        // Build may have set the entry before it failed. Clearing it makes the next call try again
        // rather than return something half read.
        made = nullptr;
        throw;
    }
    return *made;
}

std::vector<std::string> CheckScene(std::string_view scene) {
    List<std::string> empty;
    const auto roots = BuildScene(scene);
    // All roots are checked before any is freed, so references between them still lead somewhere.
    for (const auto& root : roots) CheckNeeds(*root, empty);
    for (const auto& root : roots) detail::Lifecycle::Free(*root->object);
    return empty;
}

std::vector<std::string> CheckAll() {
    List<std::string> errors;
    const auto check = [&](const std::string& name, const auto& load) {
        try {
            load();
        } catch (const std::exception& error) {
            // A recorded error starts with its message, followed by the name. One broken resource
            // that several others use is therefore listed once, under the first that met it.
            const auto sameCause = [&](const std::string& known) { return known.starts_with(error.what()); };
            if (std::ranges::none_of(errors, sameCause)) errors.Add(fmt::format("{}  [in {}]", error.what(), name));
        }
    };
    // Resources go before scenes, so a fault they share is listed under the resource.
    for (const auto& [path, source] : AllResources()) check(path, [&] { CheckResource(path, source); });
    for (const std::string& scene : SceneNames())
        check(scene, [&] {
            for (const std::string& error : CheckScene(scene)) errors.Add(fmt::format("{}  [in {}]", error, scene));
        });
    return errors;
}

}  // namespace content

bool Resources::Exists(std::string_view path) { return content::FindSource(path) != nullptr; }

List<std::string> Resources::InFolder(std::string_view folder) {
    List<std::string> paths;
    for (const auto& [path, source] : content::AllResources()) {
        const std::string_view name = content::LastPart(path);
        // `Sounds` takes in `Sounds/Click` but not `Sounds/Ui/Click`, whose last part would have
        // to follow the folder directly.
        if (name != "*" && path == fmt::format("{}/{}", folder, name)) paths.push_back(path);
    }
    return paths;
}

void Resources::Release(std::string_view path) {
    const auto found = content::Loaded().find(path);
    if (found == content::Loaded().end()) return;
    // For an asset the cast gives null, and its entry stays.
    if (GameObject* object = dynamic_cast<GameObject*>(found->second.Pointer())) {
        detail::Lifecycle::Free(*object);
        content::Loaded().erase(found);
    }
}

Asset& Resources::Adopt(std::unique_ptr<Asset> asset) {
    static auto& assets = *new std::vector<std::unique_ptr<Asset>>;
    // The vector may move its pointers as it grows, but not the assets, so the returned reference
    // stays valid.
    return *assets.emplace_back(std::move(asset));
}

}  // namespace engine
