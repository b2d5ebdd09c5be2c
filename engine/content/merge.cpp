/*
 * Lays one object's Node over another's, as when a template is used with changes. Merge joins maps
 * key by key and hands the children to MergeChildren, which edits those it finds by name and adds
 * the rest, at the slot if there is one. Nodes are not changed in place: each step returns a new
 * one, rebuilt from the edited descendant up to the top.
 */
#include "engine/content/merge.hpp"

#include <functional>
#include <optional>

#include "engine/content/types.hpp"

namespace engine::content {
namespace {

using Edit = std::function<Node(const Node&)>;

// The result is a view into the object's own text, so it must not outlive the object.
std::string_view NameOf(const Node& object) {
    const Node* name = object.Find("name");
    if (!name) name = object.Find(kTemplateName);
    return name && name->IsScalar() ? name->AsText() : std::string_view();
}

std::vector<Node> ChildrenOf(const Node& object) {
    const Node* children = object.Find("children");
    return children ? children->Items() : std::vector<Node>();
}

// The object with the descendant at `path` ("A/B" or "~B") edited; nothing when there is none.
std::optional<Node> EditBelow(const Node& object, std::string_view path, const Edit& edit) {
    const bool anywhere = path.starts_with('~');
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash).substr(anywhere);
    std::vector<Node> children = ChildrenOf(object);
    // The first match wins, and a child is tried before its own descendants. If a name fits but
    // the rest of the path does not, the search goes on.
    for (Node& child : children) {
        std::optional<Node> edited;
        if (NameOf(child) == name)
            edited = slash == path.npos ? edit(child) : EditBelow(child, path.substr(slash + 1), edit);
        if (!edited && anywhere) edited = EditBelow(child, path, edit);
        if (!edited) continue;
        child = *edited;
        return WithEntry(object, "children", Node::List(std::move(children), object.Where()));
    }
    return std::nullopt;
}

Node AddChildren(const Node& object, const std::vector<Node>& added) {
    if (const Node* slot = object.Find("slot"); slot && !slot->IsNull()) {
        // The object at the slot may have a slot of its own, which the inner call then follows.
        const auto edited = EditBelow(object, slot->AsText(), [&](const Node& at) { return AddChildren(at, added); });
        if (!edited) slot->Fail("the slot names no child");
        return *edited;
    }
    std::vector<Node> children = ChildrenOf(object);
    children.insert(children.end(), added.begin(), added.end());
    return WithEntry(object, "children", Node::List(std::move(children), object.Where()));
}

Node MergeChildren(Node object, const Node& children) {
    std::vector<Node> added;
    for (const Node& child : children.Items()) {
        // A child that has just a template and no `name` is a new one, even if its template's name
        // matches a known child.
        const std::string_view name = child.Find("name") ? NameOf(child) : "";
        const auto change = [&](const Node& known) {
            // The known name is put back, as the child's may be a path: `Arm/Hand` must leave the
            // child named `Hand`.
            return WithEntry(Merge(known, child), "name", Node::Text(std::string(NameOf(known))));
        };
        if (const auto edited = name.empty() ? std::nullopt : EditBelow(object, name, change))
            object = *edited;
        else if (name.find_first_of("~/") != name.npos)
            child.Fail(fmt::format("the template has no child '{}'", name));
        else
            added.push_back(child);
    }
    // Added after the loop, so a later child in the same list cannot match one that is new.
    return added.empty() ? object : AddChildren(object, added);
}

// `Text: Hello` stands for `Text: {text: Hello}`, and must merge as that.
Node SpelledOut(std::string_view key, const Node& value) {
    if (value.IsMap()) return value;
    // The part from `#` on is not in the type's name: `Text#2` is looked up as `Text`.
    const TypeInfo* type = FindType(key.substr(0, key.find('#')));
    if (!type || type->fields.empty()) return value;
    // An empty map changes nothing when merged, whereas null would replace the whole base value.
    if (value.IsNull()) return Node::Map({}, value.Where());
    return Node::Map({{std::string(type->fields[0].name), value}}, value.Where());
}

}  // namespace

Node WithEntry(const Node& map, std::string_view key, Node value) {
    std::vector<Node::Entry> entries = map.Entries();
    // A known key keeps its position; a new one goes to the end.
    const auto known = std::ranges::find(entries, key, &Node::Entry::key);
    if (known == entries.end())
        entries.push_back({std::string(key), std::move(value)});
    else
        known->value = std::move(value);
    return Node::Map(std::move(entries), map.Where());
}

Node Merge(const Node& base, const Node& over) {
    // Anything but two maps is replaced whole, lists included.
    if (!base.IsMap() || !over.IsMap()) return over;
    std::vector<Node::Entry> entries = base.Entries();
    for (const auto& [key, value] : over.Entries()) {
        if (key == "children" || key == "slot") continue;
        const auto known = std::ranges::find(entries, key, &Node::Entry::key);
        if (known == entries.end())
            entries.push_back({key, value});
        else if (value.IsScalar() && !value.IsQuoted() && value.AsText() == "remove")
            entries.erase(known);
        else
            known->value = Merge(SpelledOut(key, known->value), SpelledOut(key, value));
    }
    Node merged = Node::Map(std::move(entries), over.Where());
    // The children go in while the base's slot still holds. The new slot is set afterwards and so
    // applies to later merges.
    if (const Node* children = over.Find("children")) merged = MergeChildren(merged, *children);
    if (const Node* slot = over.Find("slot")) merged = WithEntry(merged, "slot", *slot);
    return merged;
}

}  // namespace engine::content
