#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fault.hpp"

namespace engine::content {

// A value of a content file or of JSON, with the place it came from. Copies share their data.
class Node {
public:
    enum class Kind : char { Null, Scalar, List, Map };
    struct Entry;
    struct Place {
        const std::string* file = nullptr;
        int line = 0;
    };

    Node() = default;
    // A quoted scalar is text even if it looks like a number.
    static Node Scalar(std::string text, bool quoted, Place place);
    static Node List(std::vector<Node> items, Place place);
    static Node Map(std::vector<Entry> entries, Place place);
    static Node Text(std::string text) { return Scalar(std::move(text), true, {}); }
    static Node Plain(std::string text) { return Scalar(std::move(text), false, {}); }

    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsScalar() const { return kind_ == Kind::Scalar; }
    bool IsList() const { return kind_ == Kind::List; }
    bool IsMap() const { return kind_ == Kind::Map; }
    bool IsQuoted() const { return quoted_; }
    // Holds, at no depth, an expression or a word of the templates: expanding it gives it back as it is.
    bool IsLiteral() const { return literal_; }
    Place Where() const { return place_; }
    Node At(Place place) const;

    // Each fails when the node is of another kind; a null node has no items and no entries.
    const std::string& AsText() const;
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;
    const Node* Find(std::string_view key) const;  // null also when this is no map

    // Throws a Fault that begins with file and line.
    [[noreturn]] void Fail(std::string_view what) const;
    [[noreturn]] void FailExpected(std::string_view what) const;
    [[noreturn]] void FailUnknown(std::string_view kind, std::string_view name,
                                  const std::vector<std::string>& known) const;

private:
    std::shared_ptr<const void> data_;
    Place place_;
    Kind kind_ = Kind::Null;
    bool quoted_ = false;
    bool literal_ = true;
};

struct Node::Entry {
    std::string key;
    Node value;
};

Node ParseYaml(std::string_view text, const std::string& fileName);

}  // namespace engine::content
