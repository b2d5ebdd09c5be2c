/*
 * Turns the paths written in content into objects, components, assets and wires. `Resolve` walks
 * an object path step by step; `ReadReference` and `ReadWire` build on it, the first to fill a
 * field, the second to bind an action to its target. The `Reader` says where a path starts
 * (`owner`) and which objects count as the top of the scene (`roots`). Mistakes in an argument are
 * raised while the content is read, although the action itself runs later.
 */
#include "engine/content/builder.hpp"
#include "engine/core/lifecycle.hpp"
#include "engine/core/text.hpp"

namespace engine::content {
namespace {

using Transforms = List<Ref<Transform>>;

// The first character decides: `./Door` and `~Door` lead to objects, while `Popups/PausePopup` has
// its first match at 6 and so names a resource. Empty text is no object path either.
bool IsObjectPath(std::string_view text) { return text.find_first_of("./~") == 0; }

// Roots given by the reader come first. An owner inside a template gets an empty list, so its
// paths cannot reach into the running scene.
const Transforms& RootsOf(const Reader& reader) {
    static const Transforms kNone;
    if (reader.roots) return *reader.roots;
    return reader.owner && reader.owner->IsTemplate() ? kNone : detail::Lifecycle::Roots();
}

// Gathers the names that could have been meant, so that the message can suggest one. `deep` is
// false when only the objects in `among` themselves were candidates.
[[noreturn]] void FailToFind(const Node& where, std::string_view name, const Transforms& among, bool deep) {
    std::vector<std::string> names;
    for (const auto& top : among)
        detail::WalkTree(*top, Inactive::Include, [&](GameObject& object) {
            names.push_back(object.name);
            return deep;
        });
    where.FailUnknown("object", name, names);
}

// Looks outward from the owner: at each level the descendants come before the object itself, then
// the same is tried one parent up. Only after that come the roots by name, and last whatever lies
// below them. The nearest match therefore wins over one of the same name elsewhere. The reader
// must have an owner.
Transform& Nearest(std::string_view name, const Node& where, const Reader& reader) {
    for (Ref<Transform> at = reader.owner->transform; at; at = at->Parent()) {
        if (const auto found = at->FindDescendant(name)) return *found;
        if (at->Name() == name) return *at;
    }
    const Transforms& roots = RootsOf(reader);
    if (Transform* root = detail::FindAmong(roots, name)) return *root;
    for (const auto& root : roots)
        if (const auto found = root->FindDescendant(name)) return *found;
    // Without roots, as in a template, the suggestions come from the owner's own tree.
    FailToFind(where, name, roots.empty() ? Transforms{reader.owner->transform->Root()} : roots, true);
}

// From an owner `Lamp` whose parent is `Room`, `../Door` first moves to `Room` and then picks
// `Door` among its children. `/Room/Door` starts at the scene instead and looks for `Room` among
// the roots.
GameObject& Resolve(std::string_view path, const Node& where, const Reader& reader) {
    if (!IsObjectPath(path)) where.Fail(fmt::format("expected a path that begins with . / or ~, found '{}'", path));
    if (!reader.owner && path[0] != '/') where.Fail("an asset cannot refer to an object of a scene");
    Transform* at = path[0] == '/' ? nullptr : reader.owner->transform.Pointer();  // null stands for the scene
    for (const std::string& step : Split(path, '/')) {
        // The empty steps come from a leading or doubled slash.
        if (step.empty() || step == ".") continue;
        if (step == "..") {
            // The parent of a root is null, which is the scene again, so the next name is looked
            // up among the roots. A further `..` stays there.
            at = at ? at->Parent().Pointer() : nullptr;
        } else if (step[0] == '~' && at) {
            // The search starts at the object reached so far, not at the first owner, so the steps
            // before the `~` narrow it.
            at = &Nearest(step.substr(1), where, {at->object.Pointer(), reader.roots});
        } else {
            const Transforms& among = at ? at->Children() : RootsOf(reader);
            at = detail::FindAmong(among, step);
            if (!at) FailToFind(where, step, among, false);
        }
    }
    // `/` alone, or enough `..` steps, ends at the scene, which is not an object.
    if (!at) where.Fail(fmt::format("'{}' leads to no object", path));
    return *at->object;
}

// Follows the registered bases upwards from the component's actual class. The walk ends without a
// match at the first base that is not registered.
bool IsA(const Component& component, const TypeInfo& wanted) {
    const TypeInfo* type = FindType(typeid(component));
    while (type && type != &wanted) type = FindType(*type->base);
    return type != nullptr;
}

using Call = decltype(detail::Wire::call);

// The argument is read here rather than in the returned call, so a bad value fails with its line
// while content loads. The cast in the call relies on `ReadWire` pairing it with a `GameObject`.
Call ObjectAction(std::string_view name, const Node& argument, const Node& where) {
    if (name == "Destroy") return [](Object& target, const void*) { Destroy(target); };
    if (name != "SetActive") where.FailUnknown("action of an object", name, {"SetActive", "Destroy"});
    return [active = ReadAs<bool>(argument)](Object& target, const void*) {
        static_cast<GameObject&>(target).SetActive(active);
    };
}

// A path given as the argument begins at the action's target.
Call ComponentAction(Component& component, std::string_view name, const Node& argument, const Reader& reader,
                     const std::type_info* carried) {
    // Used when the action runs: the owner is whatever target is passed then, and the roots are
    // left out, so `RootsOf` chooses them at that time.
    const auto readerAt = [](Object& target) { return Reader{static_cast<Component&>(target).object.Pointer()}; };
    const TypeInfo& type = *FindType(typeid(component));
    // Used for the check now, with the roots of the tree that is being read.
    const Reader checking{component.object.Pointer(), reader.roots};
    // Actions are tried first, then `enabled`, then fields, so an action hides a field of the same
    // name.
    if (const Action* action = type.FindAction(name)) {
        // The carried value goes through only if its type is exactly the one the action takes and
        // no argument is written. A written argument wins over the carried value.
        if (carried && *carried == *action->takes && argument.IsNull())
            return [=](Object& target, const void* value) { action->call(&target, value, {}, {}); };
        // A call without a target only checks the argument.
        action->call(nullptr, nullptr, argument, checking);
        return [=](Object& target, const void*) { action->call(&target, nullptr, argument, readerAt(target)); };
    }
    if (name == "enabled")
        return [on = ReadAs<bool>(argument)](Object& target, const void*) {
            static_cast<Component&>(target).SetEnabled(on);
        };
    // The calls keep `action` and `field` as places inside the registered type. They stay valid
    // because the registry is never freed and the lookup above has already added the inherited
    // members.
    if (const auto field = std::ranges::find(type.fields, name, &Field::name); field != type.fields.end()) {
        // The argument is read into a throwaway object first, so it is checked without changing
        // the component. `create` is not null here, since the type is that of an existing object.
        const std::unique_ptr<Object> scratch(type.create());
        field->type->read(argument, field->address(scratch.get()), checking);
        return [=](Object& target, const void*) {
            field->type->read(argument, field->address(&target), readerAt(target));
        };
    }
    std::vector<std::string> known;
    for (const Action& action : type.actions) known.emplace_back(action.name);
    argument.FailUnknown("action of " + type.name, name, known);
}

// In `./Door:Animator.Play(open)` the colon is at 6 and the bracket at 20, in a text of 26
// characters. The member is the 13 characters from 7, `Animator.Play`, and the argument the 4 from
// 21, `open`.
detail::Wire ReadWire(const Node& node, const Reader& reader, const std::type_info* carried) {
    const std::string_view text = node.AsText();
    // The bracket is sought only after the colon, so brackets in the path do not count.
    const auto colon = text.find(':'), open = text.find('(', colon);
    if (colon == text.npos || (open != text.npos && !text.ends_with(')'))) node.FailExpected("PATH:Class.Action");
    // Without a bracket the length becomes huge, and `substr` cuts it at the end of the text.
    const std::string_view member = text.substr(colon + 1, open - colon - 1);
    const std::string written(open == text.npos ? "" : text.substr(open + 1, text.size() - open - 2));
    // `Play()` and `Play` both give a null argument. It takes the wire's place, so that its faults
    // name the right line.
    const Node argument = (written.empty() ? Node() : Node::Plain(written)).At(node.Where());
    GameObject& object = Resolve(text.substr(0, colon), node, reader);

    // The last dot splits, because a class name may hold dots itself:
    // `MiniGame.SoundManager.Play`. With no dot the action belongs to the object.
    const auto dot = member.rfind('.');
    if (dot == member.npos) return {object, ObjectAction(member, argument, node)};
    const TypeInfo* type = FindType(member.substr(0, dot));
    if (!type) node.FailUnknown("component", member.substr(0, dot), TypeNames());
    // The first component of the class, or of one derived from it, is taken. Its action is then
    // looked up in its actual class, so those of the derived class can be named too.
    for (const auto& component : object.Components())
        if (IsA(*component, *type))
            return {*component, ComponentAction(*component, member.substr(dot + 1), argument, reader, carried)};
    node.Fail(fmt::format("{} has no {}", object.Path(), type->name));
}

// Either the wanted class's fields, or `Class: fields` for a class derived from it.
Object& ReadAssetInPlace(const Node& node, const std::type_info& wanted) {
    // A map with one entry whose key is no asset class is read as the fields of the wanted class.
    // Whether a named class suits the field is left to `fits` in `ReadReference`.
    if (node.IsMap() && node.Entries().size() == 1)
        if (const TypeInfo* named = FindType(node.Entries()[0].key); named && named->isAsset)
            return BuildAsset(*named, node.Entries()[0].value);
    const TypeInfo* type = FindType(wanted);
    if (!type || !type->isAsset) node.FailExpected("the path of a " + TypeName(wanted));
    return BuildAsset(*type, node);
}

}  // namespace

// `PATH:Class`: that component of the object, for a field that takes any component.
Component& NamedComponent(std::string_view text, const Node& node, const Reader& reader) {
    const auto colon = text.find(':');
    GameObject& object = Resolve(text.substr(0, colon), node, reader);
    const TypeInfo* type = FindType(text.substr(colon + 1));
    if (!type) node.FailUnknown("component", text.substr(colon + 1), TypeNames());
    for (const auto& component : object.Components())
        if (IsA(*component, *type)) return *component;
    node.Fail(fmt::format("{} has no {}", object.Path(), type->name));
}

// Null stays an empty reference. Anything else must lead to an object that `fits` accepts, or the
// read fails.
Object* ReadReference(const Node& node, const std::type_info& type, bool (*fits)(Object&), const Reader& reader) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar() && IsObjectPath(node.AsText()) && node.AsText().find(':') != std::string::npos) {
        Component& found = NamedComponent(node.AsText(), node, reader);
        if (fits(found)) return &found;
        node.Fail(fmt::format("expected a {} at {}", TypeName(type), found.Describe()));
    }
    // A map or list is an asset written in place, a scalar is an object path or else a resource
    // path.
    Object& found = !node.IsScalar()              ? ReadAssetInPlace(node, type)
                    : IsObjectPath(node.AsText()) ? Resolve(node.AsText(), node, reader)
                                                  : LoadResource(node.AsText(), node);
    if (fits(found)) return &found;
    // A path to an object may fill a field that wants a component: the first one that fits is
    // used.
    if (const auto* object = dynamic_cast<GameObject*>(&found))
        for (const auto& component : object->Components())
            if (fits(*component)) return component.get();
    node.Fail(fmt::format("expected a {} at {}", TypeName(type), found.Describe()));
}

std::vector<Node> ExpandWildcards(const Node& node, const Reader& reader) {
    std::vector<Node> items;
    for (const Node& item : node.IsScalar() ? std::vector{node} : node.Items()) {
        if (!item.IsScalar() || !item.AsText().ends_with("/*") || !IsObjectPath(item.AsText())) {
            items.push_back(item);
            continue;
        }
        const std::string parent = item.AsText().substr(0, item.AsText().size() - 2);
        std::map<std::string, int> seen;
        for (const auto& child : Resolve(parent, item, reader).transform->Children())
            items.push_back(
                Node::Text(fmt::format("{}/{}[{}]", parent, child->Name(), seen[child->Name()]++)).At(item.Where()));
    }
    return items;
}

// A single scalar counts as a list of one, and null gives no wires.
std::vector<detail::Wire> ReadWires(const Node& node, const Reader& reader, const std::type_info* carried) {
    std::vector<detail::Wire> wires;
    for (const Node& item : node.IsScalar() ? std::vector{node} : node.Items())
        wires.push_back(ReadWire(item, reader, carried));
    return wires;
}

}  // namespace engine::content
