#pragma once

#include "engine/content/node.hpp"

namespace engine::content {

// Works out the templates, parameters, expressions and repeats of a whole file's value.
Node ExpandFile(const Node& node);
// The same for a resource, with its parameters at their defaults. A missing one is a mistake at `where`.
Node ExpandResource(std::string_view path, const Node& where);

}  // namespace engine::content
