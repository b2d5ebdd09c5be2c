#pragma once

#include "engine/content/node.hpp"

namespace engine::content {

// Under this key an object keeps the name of its template, which serves when it is given none.
inline constexpr std::string_view kTemplateName = "(template)";

// Lays `over` on `base`: maps merge, `children` are changed by name or added at the slot, the rest is replaced.
Node Merge(const Node& base, const Node& over);
// A copy of the map with one key set.
Node WithEntry(const Node& map, std::string_view key, Node value);

}  // namespace engine::content
