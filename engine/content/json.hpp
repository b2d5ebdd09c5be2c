#pragma once

#include "engine/content/codec.hpp"

namespace engine {

namespace content {
std::string PrintJson(const Node& node);
Node ParseJson(std::string_view text);  // throws a Fault
}  // namespace content

// Compact, with fields in their declared order and enumerations as numbers.
template <class T>
std::string ToJson(const T& value) {
    return content::PrintJson(content::Write(value, {.stored = true}));
}

// Nothing when the text is not JSON of that shape. Missing fields keep their defaults; unknown ones are passed over.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    try {
        return content::ReadAs<T>(content::ParseJson(text), {.stored = true});
    } catch (const Fault&) {
        return std::nullopt;
    }
}

}  // namespace engine
