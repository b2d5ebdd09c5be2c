/*
 * Reads YAML into a tree of nodes by pulling events from libyaml one at a time. `event_` holds the
 * current event, and `Next` frees it before fetching another. `Value`, `Sequence` and `Mapping`
 * call each other: each starts with `event_` on the first event of its value and leaves it on the
 * last, so the caller goes on with `Next`. Errors of the library and of this parser both become
 * faults with file and line.
 */
#include <fmt/core.h>
#include <yaml.h>

#include <set>

#include "engine/content/node.hpp"

namespace engine::content {
namespace {

// Bounds the recursion, so that deep nesting gives a fault before it exhausts the stack. The root
// has depth 0.
constexpr int kDeepest = 200;

class Parser {
public:
    Parser(std::string_view text, const std::string& fileName) {
        // Nodes keep a pointer to the file name and outlive the parser, so the names are never
        // freed. A set does not move its elements.
        static auto& names = *new std::set<std::string>;
        file_ = &*names.insert(fileName).first;
        yaml_parser_initialize(&parser_);
        // An empty view may hold a null pointer, which libyaml does not accept. The text is not
        // copied and must outlive the parser.
        yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data()),
                                     text.size());
    }
    ~Parser() {
        yaml_event_delete(&event_);
        yaml_parser_delete(&parser_);
    }

    Node Document() {
        Next();
        // The first event opens the stream. If the second already ends it, the file is empty and
        // gives a null node.
        if (Next() == YAML_STREAM_END_EVENT) return Node().At(Here());
        Next();
        const Node root = Value(0);
        Next();
        // After the end of the document only the end of the stream may follow, so a second
        // document is refused.
        if (Next() != YAML_STREAM_END_EVENT) Fail("expected the end of the file");
        return root;
    }

private:
    yaml_event_type_t Next() {
        yaml_event_delete(&event_);
        if (!yaml_parser_parse(&parser_, &event_)) {
            // libyaml counts lines from 0.
            const Node::Place place{file_, static_cast<int>(parser_.problem_mark.line) + 1};
            Node().At(place).Fail(fmt::format("{} {}", parser_.problem ? parser_.problem : "unreadable",
                                              parser_.context ? parser_.context : ""));
        }
        return event_.type;
    }

    Node::Place Here() const { return {file_, static_cast<int>(event_.start_mark.line) + 1}; }
    [[noreturn]] void Fail(std::string_view what) const { Node().At(Here()).Fail(what); }
    std::string Text() const {
        return {reinterpret_cast<const char*>(event_.data.scalar.value), event_.data.scalar.length};
    }

    Node Value(int depth) {
        if (depth > kDeepest) Fail("nested too deeply");
        switch (event_.type) {
            case YAML_SCALAR_EVENT: return Scalar();
            case YAML_SEQUENCE_START_EVENT: return Sequence(depth);
            case YAML_MAPPING_START_EVENT: return Mapping(depth);
            default: Fail("expected a value (in place of an alias, use a template)");
        }
    }

    Node Scalar() const {
        // Block text written with `|` or `>` counts as quoted too.
        const bool quoted = event_.data.scalar.style != YAML_PLAIN_SCALAR_STYLE;
        std::string text = Text();
        // Only the unquoted forms mean null; `"null"` in quotes stays text.
        if (!quoted && (text.empty() || text == "null" || text == "~")) return Node().At(Here());
        return Node::Scalar(std::move(text), quoted, Here());
    }

    Node Sequence(int depth) {
        // Taken now, because `event_` has moved on to the closing event once the items are read.
        const Node::Place place = Here();
        std::vector<Node> items;
        while (Next() != YAML_SEQUENCE_END_EVENT) items.push_back(Value(depth + 1));
        return Node::List(std::move(items), place);
    }

    Node Mapping(int depth) {
        const Node::Place place = Here();
        std::vector<Node::Entry> entries;
        while (Next() != YAML_MAPPING_END_EVENT) {
            if (event_.type != YAML_SCALAR_EVENT) Fail("expected a name as the key");
            // Copied before `Next`, which frees the event that holds it.
            std::string key = Text();
            for (const auto& entry : entries)
                if (entry.key == key) Fail(fmt::format("'{}' is given twice", key));
            Next();
            entries.push_back({std::move(key), Value(depth + 1)});
        }
        return Node::Map(std::move(entries), place);
    }

    yaml_parser_t parser_{};
    yaml_event_t event_{};
    const std::string* file_;
};

}  // namespace

Node ParseYaml(std::string_view text, const std::string& fileName) { return Parser(text, fileName).Document(); }

}  // namespace engine::content
