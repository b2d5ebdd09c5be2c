#pragma once

#include "engine/content/codec.hpp"

// The classes that content can name.
namespace engine::content {

struct Action {
    std::string_view name;
    const std::type_info* takes;  // void for none
    // Passes `value` if there is one, else the written `argument`. Without a target the latter is only checked.
    void (*call)(Object* target, const void* value, const Node& argument, const Reader& reader);
};

struct TypeInfo {
    std::string name;  // "MiniGame.SoundManager" for MiniGame::SoundManager
    const std::type_info* type = nullptr;
    const std::type_info* base = nullptr;
    Object* (*create)() = nullptr;  // null for an abstract class
    bool isAsset = false;
    int order = 0;
    std::vector<Field> fields;  // once looked up: its own first, then the inherited ones
    std::vector<Action> actions;
    std::vector<std::string_view> needed;  // fields that a scene must fill

    const Action* FindAction(std::string_view action) const;
};

void RegisterType(TypeInfo info);
// Null when there is none.
const TypeInfo* FindType(std::string_view name);
const TypeInfo* FindType(const std::type_info& type);
std::vector<std::string> TypeNames();
// The name in content or, for a class that has none, in C++.
std::string TypeName(const std::type_info& type);
// The declared fields of a component or asset, as a map.
Node Inspect(const Object& object);

}  // namespace engine::content
