/*
 * Keeps the classes that content can name and finds them by that name or by C++ type. Both lookups
 * pass through `Completed`, which adds the inherited members the first time a class is asked for.
 * All classes must therefore be registered before the first lookup, or a base that comes later is
 * not taken in.
 */
#include "engine/content/types.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>

#include "engine/core/log.hpp"

namespace engine::content {
namespace {

struct Registry {
    struct Entry {
        TypeInfo info;
        bool inherited = false;
    };
    std::map<std::string, Entry, std::less<>> byName;
    // Points into `byName`, whose elements keep their address when others are added.
    std::unordered_map<std::type_index, Entry*> byType;
};

Registry& Types() {
    static auto& registry = *new Registry;
    return registry;
}

// Classes register in any order, so a base's members are added at the first lookup.
const TypeInfo* Completed(Registry::Entry& entry) {
    TypeInfo& info = entry.info;
    // Marks the entry and tells whether it was marked before, so the members are added once.
    // Looking up the base completes that one first, which brings in the whole chain.
    if (std::exchange(entry.inherited, true)) return &info;
    if (const TypeInfo* base = FindType(*info.base)) {
        // Inherited members go to the end, so a search from the front finds a class's own member
        // before one of the same name in its base.
        info.fields.insert(info.fields.end(), base->fields.begin(), base->fields.end());
        info.actions.insert(info.actions.end(), base->actions.begin(), base->actions.end());
        info.needed.insert(info.needed.end(), base->needed.begin(), base->needed.end());
        // 0 stands for no order of its own.
        if (info.order == 0) info.order = base->order;
    }
    return &info;
}

void Replace(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes where the new text begins, so `to` must not contain `from`, or the loop
    // would not end.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at)) text.replace(at, from.size(), to);
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = readable ? readable : type.name();
    std::free(readable);
    Replace(name, "(anonymous namespace)::", "");
    // `engine::content::Node` becomes `Node`. A name with `<` is left out, since its last colon
    // may lie inside the arguments.
    if (name.starts_with("engine::") && name.find('<') == name.npos) name.erase(0, name.rfind(':') + 1);
    Replace(name, "engine::", "");
    Replace(name, "::", ".");
    return name;
}

void RegisterType(TypeInfo info) {
    info.name = TypeName(*info.type);
    // Runs before the base's fields are added, so a class can only list needed fields that it
    // declares itself.
    for (const std::string_view needed : info.needed)
        if (std::ranges::none_of(info.fields, [&](const Field& field) { return field.name == needed; })) {
            Log::Error("{} needs {}, which is not among its fields", info.name, needed);
            std::abort();
        }
    const auto [entry, isNew] = Types().byName.try_emplace(info.name, Registry::Entry{info});
    if (!isNew) {
        Log::Error("two classes are declared as {}", info.name);
        std::abort();
    }
    Types().byType[*info.type] = &entry->second;
}

const TypeInfo* FindType(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : Completed(found->second);
}

const TypeInfo* FindType(const std::type_info& type) {
    const auto found = Types().byType.find(type);
    return found == Types().byType.end() ? nullptr : Completed(*found->second);
}

std::vector<std::string> TypeNames() {
    std::vector<std::string> names;
    for (const auto& entry : Types().byName) names.push_back(entry.first);
    return names;
}

const Action* TypeInfo::FindAction(std::string_view action) const {
    const auto found = std::ranges::find(actions, action, &Action::name);
    return found == actions.end() ? nullptr : &*found;
}

Node Inspect(const Object& object) {
    // Goes by the object's actual class; an unregistered one gives an empty map.
    const TypeInfo* type = FindType(typeid(object));
    return type ? WriteFields(type->fields, &object, {}) : Node::Map({}, {});
}

}  // namespace engine::content
