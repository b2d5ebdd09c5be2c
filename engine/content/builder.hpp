#pragma once

#include "engine/content/types.hpp"

// Turns expanded content into objects that stand outside any scene. A mistake throws and leaves nothing behind.
namespace engine::content {

List<Ref<Transform>> BuildScene(std::string_view name);
// `made` gets the root before its fields are read, so that templates may refer to each other in a circle.
void BuildTemplate(const Node& node, std::string_view fallbackName, Ref<Object>& made);

// A resource, loaded once.
Object& LoadResource(std::string_view path, const Node& where);
// An asset whose fields are written in place.
Object& BuildAsset(const TypeInfo& type, const Node& fields);

}  // namespace engine::content
