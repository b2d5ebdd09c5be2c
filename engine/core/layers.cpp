/*
 * Turns layer names or numbers into indexes from 0 to 31 and back, using the entries of
 * Settings/Layers.
 */
#include "engine/core/layers.hpp"

#include <fmt/core.h>

#include "engine/content/library.hpp"
#include "engine/core/text.hpp"

namespace engine {

std::optional<int> Layers::Find(std::string_view nameOrNumber) {
    static const content::Node names = content::LoadNode("Settings/Layers");
    const content::Node* named = names.Find(nameOrNumber);
    // Text that names no entry is parsed as a number itself, so "5" can mean layer 5.
    const auto layer = ParseInt(named ? named->AsText() : nameOrNumber);
    // An empty optional compares below 0, so text that is no number also gives nullopt.
    return layer >= 0 && layer < 32 ? layer : std::nullopt;
}

int Layers::Named(std::string_view name) {
    if (const auto layer = Find(name)) return *layer;
    throw Fault(fmt::format("unknown layer '{}'", name));
}

std::string Layers::NameOf(int layer) {
    const content::Node names = content::LoadNode("Settings/Layers");
    for (const auto& [name, number] : names.Entries())
        if (ParseInt(number.AsText()) == layer) return name;
    return {};
}

LayerMask LayerMask::Of(std::string_view name) { return Of(Layers::Named(name)); }

}  // namespace engine
