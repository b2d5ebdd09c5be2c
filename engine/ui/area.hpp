#pragma once

#include "engine/content/codec.hpp"
#include "engine/core/math.hpp"

namespace engine {

// Distances from the four edges. In content: `20`, `[horizontal, vertical]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

// An upright rectangle; Y grows upwards.
struct Area {
    Vec2 min{0}, max{0};

    static Area Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    // (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 At(Vec2 fraction) const { return min + Size() * fraction; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

    Area Inset(const Insets& by) const { return {min + Vec2(by.left, by.bottom), max - Vec2(by.right, by.top)}; }
    Area Grown(float by) const { return {min - by, max + by}; }
    Area Moved(Vec2 by) const { return {min + by, max + by}; }
    Area Overlap(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    // The smallest area that holds the four transformed corners.
    Area Transformed(const Mat4& matrix) const {
        Vec2 half = Size() * 0.5f;
        Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
        return Around(Vec2(matrix * Vec4(Center(), 0, 1)), reach * 2.0f);
    }

    bool operator==(const Area&) const = default;
};

// A point of a rectangle, (0, 0) being its bottom left corner. In content: `[x, y]`, `center`, `left`, `right`, `top`,
// `bottom`, `top-left`, `top-right`, `bottom-left` or `bottom-right`.
struct Anchor : Vec2 {
    Anchor(float x = 0.5f, float y = 0.5f) : Vec2(x, y) {}
};

// A width or a height. In content: `120`, `50%` of the room, `fill` (all of it) or `auto` (what the text, row, column
// or grid on the object needs).
struct Span {
    float units = 0;
    float share = 1;
    bool hugs = false;
};

// In content: `[width, height]`, or one value for both.
struct Extent {
    Span width, height;

    Span& operator[](int axis) { return axis == 0 ? width : height; }
    const Span& operator[](int axis) const { return axis == 0 ? width : height; }
};

template <>
struct content::Codec<Insets> {
    static void Read(const Node& node, Insets& insets, const Reader&);
};
template <>
struct content::Codec<Anchor> {
    static void Read(const Node& node, Anchor& anchor, const Reader&);
};
template <>
struct content::Codec<Extent> {
    static void Read(const Node& node, Extent& extent, const Reader&);
};

}  // namespace engine
