/*
 * Converts between Node trees and JSON text by way of nlohmann's ordered_json, which keeps fields
 * in order. ToNode and FromNode recurse over the values, and quoting on the Node side tells
 * strings from numbers.
 */
#include "engine/content/json.hpp"

#include <nlohmann/json.hpp>

namespace engine::content {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepest = 64;

Node ToNode(const Json& json, int depth) {
    // The outermost value is at depth 0, so 64 levels below it are accepted. The limit bounds the
    // recursion.
    if (depth > kDeepest) throw Fault("the JSON is nested too deeply");
    if (json.is_array()) {
        std::vector<Node> items;
        for (const Json& item : json) items.push_back(ToNode(item, depth + 1));
        return Node::List(std::move(items), {});
    }
    if (json.is_object()) {
        std::vector<Node::Entry> entries;
        for (const auto& [key, value] : json.items()) entries.push_back({key, ToNode(value, depth + 1)});
        return Node::Map(std::move(entries), {});
    }
    if (json.is_null()) return {};
    // Strings stay apart from numbers here, so the string "5" does not come back as the number 5.
    return json.is_string() ? Node::Text(json.get<std::string>()) : Node::Plain(json.dump());
}

Json FromNode(const Node& node) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar()) {
        // Plain text is tried as JSON: `12` and `true` keep their types, while `null` or `Hello`
        // becomes a string.
        const Json plain = node.IsQuoted() ? Json() : Json::parse(node.AsText(), nullptr, false);
        return plain.is_number() || plain.is_boolean() ? plain : Json(node.AsText());
    }
    Json json = node.IsList() ? Json::array() : Json::object();
    if (node.IsList())
        for (const Node& item : node.Items()) json.push_back(FromNode(item));
    else
        for (const auto& [key, value] : node.Entries()) json[key] = FromNode(value);
    return json;
}

}  // namespace

// Invalid UTF-8 is replaced, where the default handler would throw.
std::string PrintJson(const Node& node) { return FromNode(node).dump(-1, ' ', false, Json::error_handler_t::replace); }

Node ParseJson(std::string_view text) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) throw Fault("the text is not JSON");
    return ToNode(json, 0);
}

}  // namespace engine::content
