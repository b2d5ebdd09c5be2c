#pragma once

#include <fmt/core.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/list.hpp"

// Declares an enumeration whose names content, JSON, fmt and EnumName know. Values are whole numbers as written.
//     ENUM(Skill, Easy, Medium, Hard = 5);
#define ENUM(Name, ...) ENGINE_ENUM(inline, Name, __VA_ARGS__)
// The same inside a class.
#define MEMBER_ENUM(Name, ...) ENGINE_ENUM(friend, Name, __VA_ARGS__)

#define ENGINE_ENUM(specifier, Name, ...)                                              \
    enum class Name : int { __VA_ARGS__ };                                             \
    [[maybe_unused]] specifier const ::engine::content::EnumInfo& DescribeEnum(Name) { \
        static const ::engine::content::EnumInfo info(#Name, #__VA_ARGS__);            \
        return info;                                                                   \
    }                                                                                  \
    static_assert(true)

namespace engine {

namespace content {

struct EnumInfo {
    EnumInfo(std::string_view name, std::string_view members);
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view member) const;

    std::string name;
    std::vector<std::string> names;
    std::vector<int> values;
};

template <class E>
concept DeclaredEnum = std::is_enum_v<E> && requires(E value) { DescribeEnum(value); };

}  // namespace content

// The member's name, or the number of a value that has none.
template <content::DeclaredEnum E>
std::string EnumName(E value) {
    return DescribeEnum(value).NameOf(static_cast<int>(value));
}
template <content::DeclaredEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = DescribeEnum(E{}).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}
template <content::DeclaredEnum E>
List<E> EnumValues() {
    List<E> members;
    for (int value : DescribeEnum(E{}).values) members.push_back(static_cast<E>(value));
    return members;
}

}  // namespace engine

template <engine::content::DeclaredEnum E>
struct fmt::formatter<E> : fmt::formatter<fmt::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<fmt::string_view>::format(engine::EnumName(value), context);
    }
};
