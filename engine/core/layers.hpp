#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A set of the 32 layers. In content: `all`, a layer, a list of layers, or `{except: [...]}`.
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool Has(int layer) const { return (bits >> layer) & 1u; }
    LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    static LayerMask Of(int layer) { return {1u << layer}; }
    static LayerMask Of(std::string_view name);
};

// Layers are named in Settings/Layers.
namespace Layers {
std::optional<int> Find(std::string_view nameOrNumber);
int Named(std::string_view name);  // a fault when unknown
std::string NameOf(int layer);     // empty when it has no name
}  // namespace Layers

}  // namespace engine
