/*
 * Parses the text of an enumeration's member list into parallel names and values and searches them
 * both ways, so that content may give a member by name, number or looser spelling.
 */
#include "engine/content/enums.hpp"

#include "engine/content/codec.hpp"
#include "engine/core/text.hpp"

namespace engine::content {

EnumInfo::EnumInfo(std::string_view typeName, std::string_view members) : name(typeName) {
    // "Easy, Medium, Hard = 5" gives 0, 1 and 5, and a member after Hard would get 6. The blank
    // piece after a trailing comma is skipped.
    int next = 0;
    for (const std::string& member : Split(members, ',')) {
        const auto sides = Split(member, '=');
        if (Trim(sides[0]).empty()) continue;
        if (sides.Count() > 1) {
            const auto value = ParseInt(sides[1]);
            if (!value) throw Fault(fmt::format("{}: write {} as a whole number", name, Trim(member)));
            next = *value;
        }
        names.emplace_back(Trim(sides[0]));
        values.push_back(next++);
    }
}

std::string EnumInfo::NameOf(int value) const {
    // When two members share a value, the first one declared gives the name.
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? std::to_string(value) : names[found - values.begin()];
}

std::optional<int> EnumInfo::ValueOf(std::string_view member) const {
    const auto found = std::ranges::find(names, member);
    return found == names.end() ? std::nullopt : std::optional(values[found - names.begin()]);
}

int ReadEnum(const Node& node, const EnumInfo& info) {
    const std::string& text = node.AsText();
    if (const auto value = info.ValueOf(text)) return *value;
    // A number must belong to a member: with the values 0, 1 and 5, the text 3 is refused.
    if (const auto number = ParseInt(text); number && std::ranges::count(info.values, *number)) return *number;
    // Content may write TopLeft as top-left.
    std::string loose = ToLower(text);
    std::erase(loose, '-');
    for (std::size_t i = 0; i < info.names.size(); ++i)
        if (ToLower(info.names[i]) == loose) return info.values[i];
    node.FailUnknown("member of " + info.name, text, info.names);
}

}  // namespace engine::content
