/*
 * Builds trees of detached objects from expanded content, for whole scenes and for single
 * templates. Builder works in two passes: Add makes an object, its components and its children and
 * queues each component's fields; Finish then reads the queue, when everything a field may refer
 * to exists. Until Finish succeeds the builder owns the roots, and its destructor frees them if
 * anything throws on the way.
 */
#include "engine/content/builder.hpp"

#include <bit>

#include "engine/content/expand.hpp"
#include "engine/content/index.hpp"
#include "engine/content/merge.hpp"
#include "engine/core/lifecycle.hpp"

namespace engine::content {

using detail::Lifecycle;

namespace {

// Makes all objects and components first and reads their fields afterwards, so that references may point forward.
class Builder {
public:
    // After a successful Finish the list is empty and this does nothing.
    ~Builder() {
        for (const auto& root : roots_) Lifecycle::Free(*root->object);
    }

    GameObject& Add(const Node& node, Transform* parent, std::string_view fallbackName = "Object") {
        if (!node.IsMap()) node.FailExpected("an object");
        const Node* name = node.Find("name") ? node.Find("name") : node.Find(kTemplateName);
        GameObject& object = Lifecycle::NewDetached(name ? name->AsText() : std::string(fallbackName), parent);
        // Noted before any key is read, so that a mistake further down still frees the object.
        if (!parent) roots_.push_back(object.transform);
        for (const auto& [key, value] : node.Entries()) {
            if (IsComponentKey(key))
                AddComponent(object, key, value);
            else
                SetProperty(object, key, value);
        }
        if (const Node* children = node.Find("children"))
            for (const Node& child : children->Items()) Add(child, object.transform.Pointer());
        return object;
    }

    List<Ref<Transform>> Finish(bool isScene) {
        // The cast to Object* matters: ReadFields takes an untyped pointer, and Clone also passes
        // Object* to the fields' `address`. The roots are handed over only for a scene; a
        // template's reader gets null.
        for (const auto& [component, type, fields] : unread_)
            ReadFields(fields, type->fields, static_cast<Object*>(component),
                       {component->object.Pointer(), isScene ? &roots_ : nullptr});
        // Emptying the list passes the objects on to the caller; were they left in it, the
        // destructor would free them.
        return std::exchange(roots_, {});
    }

private:
    struct Unread {
        Component* component;
        const TypeInfo* type;
        Node fields;
    };

    // Components are capitalised, but for the odd one whose name is not.
    static bool IsComponentKey(const std::string& key) {
        return std::isupper(static_cast<unsigned char>(key[0])) || FindType(key);
    }

    // Handles the keys that belong to the object itself. A list of two for `at` leaves z at 0, so
    // [3, 4] becomes (3, 4, 0). The keys in the last condition are accepted without effect here,
    // since Add reads the name and the children itself; anything else is an error.
    static void SetProperty(GameObject& object, const std::string& key, const Node& value) {
        if (key == "at")
            object.transform->SetLocalPosition(
                value.IsList() && value.Items().size() == 2 ? Vec3(ReadAs<Vec2>(value), 0) : ReadAs<Vec3>(value));
        else if (key == "rotate")
            object.transform->SetLocalRotation(ReadAs<Quat>(value));
        else if (key == "scale")
            object.transform->SetLocalScale(ReadAs<Vec3>(value));
        else if (key == "active")
            Lifecycle::Preset(object, ReadAs<bool>(value));
        else if (key == "tag")
            object.tag = ReadAs<std::string>(value);
        else if (key == "layer")
            object.layer = ReadLayer(value);
        else if (key != "name" && key != "children" && key != "slot" && key != kTemplateName)
            value.FailUnknown("key of an object", key,
                              {"name", "at", "rotate", "scale", "active", "tag", "layer", "children"});
    }

    // A layer is read as a mask and must have exactly one bit: 8 gives layer 3, while `all` or a
    // list of two layers fails.
    static int ReadLayer(const Node& value) {
        const auto bits = ReadAs<LayerMask>(value).bits;
        if (!std::has_single_bit(bits)) value.FailExpected("one layer");
        return std::countr_zero(bits);
    }

    void AddComponent(GameObject& object, std::string_view key, Node fields) {
        // A map cannot hold the same key twice, so a suffix tells components of one class apart:
        // `CameraNoise#2` makes another CameraNoise.
        const std::string_view name = key.substr(0, key.find('#'));
        const TypeInfo* type = FindType(name);
        if (!type) fields.FailUnknown("component", name, TypeNames());
        if (type->isAsset || !type->create) fields.Fail(fmt::format("{} cannot be put on an object", name));
        Component* component = static_cast<Component*>(type->create());
        Lifecycle::Attach(object, std::unique_ptr<Component>(component));
        const Node* enabled = fields.Find("enabled");
        // Preset before the component's fields are read. `enabled` points into `fields`, so its
        // value has to be taken before `fields` is replaced below.
        if (enabled) Lifecycle::Preset(*component, ReadAs<bool>(*enabled));
        // A fragment with a field named after a class passes for an object, and is given its template's name.
        if (enabled || fields.Find(kTemplateName)) {
            // Neither key is a field of the class, and ReadFields would refuse them as unknown.
            // The new map keeps the old one's place in the source for later messages.
            std::vector<Node::Entry> rest = fields.Entries();
            std::erase_if(rest, [](const auto& entry) { return entry.key == "enabled" || entry.key == kTemplateName; });
            fields = Node::Map(std::move(rest), fields.Where());
        }
        unread_.push_back({component, type, fields});
    }

    List<Ref<Transform>> roots_;
    std::vector<Unread> unread_;
};

}  // namespace

// `name` has to be one of AllScenes().
List<Ref<Transform>> BuildScene(std::string_view name) {
    const Node objects = ExpandFile(AllScenes().find(name)->second.Parsed());
    Builder builder;
    for (const Node& object : objects.Items()) builder.Add(object, nullptr);
    return builder.Finish(true);
}

void BuildTemplate(const Node& node, std::string_view fallbackName, Ref<Object>& made) {
    Builder builder;
    made = builder.Add(node, nullptr, fallbackName);
    // The returned list is not needed, as `made` already refers to the root, but the call is: it
    // reads the fields and takes the root from the builder.
    builder.Finish(false);
}

}  // namespace engine::content
