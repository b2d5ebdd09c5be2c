#pragma once

#include "engine/content/node.hpp"
#include "engine/core/random.hpp"

namespace engine::content {

// The names that a template or a repeated item can use, and its random values.
struct Scope {
    const Scope* outer = nullptr;
    RandomStream* random = nullptr;
    std::vector<Node::Entry> values;

    Scope Inner() const { return {this, random, {}}; }
    const Node* Find(std::string_view name) const;
};

// Works out `text`, such as "size.x / 2 + i". Mistakes are reported at `where`.
Node Evaluate(std::string_view text, const Scope& scope, const Node& where);
// False for nothing, `false`, 0, and an empty text or list.
bool IsTrue(const Node& value);
Node NumberNode(double number, Node::Place place = {});

}  // namespace engine::content
