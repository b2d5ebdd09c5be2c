#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/ui/area.hpp"

namespace engine::ui {

// One shader draws everything: a texel, sharpened if it is a glyph's, times a colour, cut to a rounded rectangle.
struct Vertex {
    Vec3 position;
    std::array<uint8_t, 4> color;  // premultiplied
    Vec4 texel;                    // u, v, gain, bias
    Vec4 shape;                    // x and y from the middle, half the width and height between the corners' centres
    Vec3 edge;                     // corner radius, 1 / width of the edge's ramp, thickness of a stroke
};

enum class Shading { Picture, Plain };

struct Batch {
    Shading shading = Shading::Picture;
    unsigned texture = 0;         // the atlas when 0
    std::optional<Area> scissor;  // in pixels
    int first = 0, count = 0;

    std::function<void()> guest;  // draws in place of the vertices...
    Area viewport;                // ...into these pixels
};

struct DrawList {
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

// Draws into the bound target.
void Submit(const DrawList& list, const Mat4& projection, bool depthTest);

}  // namespace engine::ui
