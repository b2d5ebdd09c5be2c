/*
 * Builds nodes and gives checked access to what they hold. Each factory puts its payload behind a
 * type-erased shared pointer and sets `kind_` to match; the accessors test the kind before they
 * cast back, so the two must agree. Whether a node is literal is settled from its children when it
 * is built, so asking later needs no walk through the tree. The failure helpers end in `Fail`,
 * which puts the node's file and line before the message.
 */
#include "engine/content/node.hpp"

#include <fmt/core.h>

#include "engine/core/text.hpp"

namespace engine::content {
namespace {

// What expansion evaluates or acts on; see expand.cpp. A word here that expansion passes over only costs a copy.
bool IsExpression(std::string_view text) {
    // A lone `=` or `$` is plain text.
    if (text.size() < 2) return false;
    // `$speed` counts as an expression, while `$5` stays text because a digit follows the sign.
    const bool named = text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]));
    return text[0] == '=' || named || text.find("${") != text.npos || text.starts_with("...$");
}

bool IsTemplateKey(std::string_view key) {
    static constexpr std::string_view kKeys[] = {"use",    "with",    "params", "let",   "if",
                                                 "repeat", "scatter", "each",   "cycle", "pick"};
    return key.find('$') != key.npos || std::ranges::find(kKeys, key) != std::end(kKeys);
}

}  // namespace

Node Node::Scalar(std::string text, bool quoted, Place place) {
    Node node;
    // Must come before the move below, which takes the text away.
    node.literal_ = !IsExpression(text);
    node.data_ = std::make_shared<std::string>(std::move(text));
    node.kind_ = Kind::Scalar;
    node.quoted_ = quoted;
    node.place_ = place;
    return node;
}

Node Node::List(std::vector<Node> items, Place place) {
    Node node;
    node.literal_ = std::ranges::all_of(items, &Node::IsLiteral);
    node.data_ = std::make_shared<std::vector<Node>>(std::move(items));
    node.kind_ = Kind::List;
    node.place_ = place;
    return node;
}

Node Node::Map(std::vector<Entry> entries, Place place) {
    Node node;
    node.literal_ = std::ranges::all_of(
        entries, [](const Entry& entry) { return entry.value.IsLiteral() && !IsTemplateKey(entry.key); });
    node.data_ = std::make_shared<std::vector<Entry>>(std::move(entries));
    node.kind_ = Kind::Map;
    node.place_ = place;
    return node;
}

Node Node::At(Place place) const {
    // Only this node gets the new place; the children sit in the shared data and keep theirs.
    Node moved = *this;
    moved.place_ = place;
    return moved;
}

const std::string& Node::AsText() const {
    if (!IsScalar()) FailExpected("a single value");
    return *static_cast<const std::string*>(data_.get());
}

const std::vector<Node>& Node::Items() const {
    // Static, because a reference to it is returned.
    static const std::vector<Node> kNone;
    if (IsNull()) return kNone;
    if (!IsList()) FailExpected("a list");
    return *static_cast<const std::vector<Node>*>(data_.get());
}

const std::vector<Node::Entry>& Node::Entries() const {
    static const std::vector<Entry> kNone;
    if (IsNull()) return kNone;
    if (!IsMap()) FailExpected("a map");
    return *static_cast<const std::vector<Entry>*>(data_.get());
}

// The pointer leads into the shared data, so it holds only while some copy of this node lives.
const Node* Node::Find(std::string_view key) const {
    if (IsMap())
        for (const Entry& entry : Entries())
            if (entry.key == key) return &entry.value;
    return nullptr;
}

void Node::Fail(std::string_view what) const {
    throw Fault(place_.file ? fmt::format("{}:{}: {}", *place_.file, place_.line, what) : std::string(what));
}

void Node::FailExpected(std::string_view what) const {
    const std::string found = IsScalar() ? "'" + AsText() + "'" : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("expected {}, found {}", what, found));
}

void Node::FailUnknown(std::string_view kind, std::string_view name, const std::vector<std::string>& known) const {
    Fail(fmt::format("unknown {} '{}'{}", kind, name, SuggestName(name, known)));
}

}  // namespace engine::content
