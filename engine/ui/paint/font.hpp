#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/area.hpp"

// League Spartan through FreeType. All lengths are in ems, so one set of numbers serves every size.
namespace engine::ui::font {

// How far from its edge a glyph's distance field reaches, which bounds the width of an outline.
constexpr float kFieldReach = 0.2f;

struct Glyph {
    char32_t code = 0;
    bool bold = false;

    auto operator<=>(const Glyph&) const = default;
};

// Rows run from the top. 128 is the glyph's edge, 255 is kFieldReach inside it and 0 as far outside.
struct DistanceField {
    int width = 0, height = 0;
    std::vector<uint8_t> values;
    Area area;  // relative to the pen on the baseline
};

float Advance(Glyph glyph);
float CapitalHeight();
DistanceField Rasterise(Glyph glyph);

}  // namespace engine::ui::font
