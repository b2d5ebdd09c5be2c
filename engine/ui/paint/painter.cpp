/*
 * Turns brushes into triangles and batches for Submit. A fill is clipped to a polygon, may remove
 * what it hides, joins or opens a batch, appends its vertices and is then remembered, so that a
 * later opaque fill can remove it in turn. The current state supplies the matrix, opacity, scissor
 * and greying. Positions in the list and the records used for hiding are all in the space after
 * that matrix.
 */
#include "engine/ui/paint/painter.hpp"

#include <algorithm>

namespace engine::ui {
namespace {

// Above this many pixels, skipping the texture saves a software renderer more than another draw call costs it.
constexpr float kLargeFill = 40'000;
// The exact share is 1 - kHalfSqrt2, about 0.293, so this is slightly generous.
constexpr float kCornerDepth = 0.3f;  // how far a rounded corner stands in, as a share of its radius
// The stroke given to fills without a border, so thick that the shader's inner edge plays no part.
constexpr float kSolid = 1e6f;
constexpr float kHalfSqrt2 = 0.70710678f;
constexpr float kOpaqueSide = 40;  // the least width and height of an opaque rectangle worth telling

// Keeps the part of a convex polygon where x * line.x + y * line.y + line.z >= 0. The result is
// convex again and may be empty.
void Cut(std::vector<Vec2>& polygon, Vec3 line) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        float fromSide = glm::dot(line, Vec3(from, 1)), toSide = glm::dot(line, Vec3(to, 1));
        if (fromSide >= 0) kept.push_back(from);
        // The signs differ here, so the divisor is not zero. Sides of 3 and -1 put the new corner
        // three quarters of the way along.
        if ((fromSide >= 0) != (toSide >= 0)) kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    polygon = std::move(kept);
}

Vec4 Channels(const Color& color) { return {color.r, color.g, color.b, color.a}; }

// How far a point lies outside a rounded rectangle's edge, negative inside: the distance the shader measures.
float Beyond(Vec2 center, Vec2 half, float radius, Vec2 point) {
    // Measured from the centre of the nearest corner's circle. With half 50, radius 10 and a point
    // 50 to the right of the middle, q is (10, -40) and the result 10 - 10 = 0, on the edge.
    const Vec2 q = glm::abs(point - center) - (half - radius);
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

bool Holds(const Area& outer, const Area& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

}  // namespace

Color Toned(Color color, float shade) {
    if (shade >= 0) return color.Shaded(shade);
    const Color richer{color.r * color.r, color.g * color.g, color.b * color.b, color.a};
    // Squaring lowers weak channels most (0.9 to 0.81, but 0.3 to 0.09), so the colour gets richer
    // as it darkens. A shade of -0.2 mixes half of that in and darkens by 0.12.
    return Lerp(color, richer, -2.5f * shade).Shaded(shade * 0.6f);
}

float Painter::Magnification() const {
    // Under uneven scaling the larger axis counts. The lower limit below keeps callers from
    // dividing by zero.
    float scale = std::max(glm::length(Vec3(state.matrix[0])), glm::length(Vec3(state.matrix[1])));
    return std::max(scale * state.pixelsPerUnit, 1e-4f);
}

void Painter::Fill(const Brush& brush, std::span<const Vec3> cuts) {
    // Half the width of the edge's ramp, which lies across the edge. Without this growth its outer
    // half would be cut off. A sharp edge at magnification 2 gets 0.25 units, half a pixel.
    const float fringe = (brush.soft + 1 / Magnification()) / 2;
    const Area outer = brush.box.Grown(fringe);
    // Clears the stroke, its inner ramp and the bulge of the rounded corners, so nothing visible
    // falls into the hole.
    const Area hole = brush.box.Grown(-brush.stroke - fringe - brush.round * kCornerDepth);
    if (brush.stroke <= 0 || hole.Empty()) return Fill(brush, outer, cuts);

    // A border leaves its middle out, as every pixel counts on a software renderer.
    Fill(brush, {outer.min, {outer.max.x, hole.min.y}}, cuts);
    // The lower and upper strips take the full width and the side ones only the hole's height.
    // They do not overlap, as a translucent border would show double there.
    Fill(brush, {{outer.min.x, hole.max.y}, outer.max}, cuts);
    Fill(brush, {{outer.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, cuts);
    Fill(brush, {{hole.max.x, hole.min.y}, {outer.max.x, hole.max.y}}, cuts);
}

void Painter::Fill(const Brush& brush, const Area& part, std::span<const Vec3> cuts) {
    if (brush.box.Empty() || part.Empty() || std::max(brush.top.a, brush.bottom.a) <= 0) return;

    // The storage is reused between calls. The polygon starts as a rectangle and stays convex
    // through the cuts, which the triangle fan below relies on.
    static std::vector<Vec2> polygon;
    polygon = {part.min, {part.max.x, part.min.y}, part.max, {part.min.x, part.max.y}};
    // The band's limits become lines: an upper limit of 0.5 on a box from 0 to 100 keeps y <= 50.
    if (brush.band.x > 0) Cut(polygon, {0, 1, -brush.box.At(Vec2(brush.band.x)).y});
    if (brush.band.y < 1) Cut(polygon, {0, -1, brush.box.At(Vec2(brush.band.y)).y});
    for (Vec3 line : cuts) Cut(polygon, line);
    if (polygon.size() < 3) return;

    if (cuts.empty() && HidesScreen(brush)) {
        // Everything painted so far would be unseen, guests included. The records must go along
        // with the list, as they hold indices into its vertices.
        list = {};
        painted_.clear();
        opaque.clear();
        coversScreen = true;
    }
    if (const auto solid = cuts.empty() ? Solid(brush, part) : std::nullopt) {
        // Comes before this fill is remembered, so it cannot remove itself.
        DropHidden(*solid);
        // The largest rectangle inside the rounded one.
        const Vec2 half = solid->half - solid->radius * (1 - kHalfSqrt2);
        if (std::min(half.x, half.y) >= kOpaqueSide / 2) opaque.push_back(Area::Around(solid->center, half * 2.0f));
    }
    // Must come before the vertices are added, as a new batch starts at their current count.
    Batch& batch = BatchFor(brush, part);
    const int start = static_cast<int>(list.vertices.size());
    float ramp = brush.soft + 1 / Magnification();
    Vertex first = MakeVertex(brush, polygon[0], ramp), previous = MakeVertex(brush, polygon[1], ramp);
    // A fan around the first corner: four corners make two triangles, so six vertices.
    for (size_t i = 2; i < polygon.size(); ++i) {
        Vertex next = MakeVertex(brush, polygon[i], ramp);
        list.vertices.insert(list.vertices.end(), {first, previous, next});
        batch.count += 3;
        previous = next;
    }
    Remember(brush, start, ramp);
}

void Painter::Insert(const Area& pixels, std::function<void()> draw) {
    // Guests are not remembered as painted, so only a fill that hides the whole screen removes
    // them.
    list.batches.push_back({.scissor = state.scissor, .guest = std::move(draw), .viewport = pixels});
}

// The scale if the matrix neither turns, mirrors nor stretches unevenly. Only then does a rounded
// rectangle keep circular corners and can it be described by one radius.
std::optional<float> Painter::UprightScale() const {
    const Mat4& matrix = state.matrix;
    const float scale = matrix[0].x;
    if (matrix[0].y != 0 || matrix[1].x != 0 || scale <= 0) return std::nullopt;
    if (std::abs(matrix[1].y - scale) > scale * 1e-5f) return std::nullopt;
    return scale;
}

// Where a fill covers every pixel wholly with an opaque colour, so that whatever lies beneath it there is unseen.
std::optional<Painter::Rounded> Painter::Solid(const Brush& brush, const Area& part) const {
    // Each condition rules out a way for something beneath to show through: translucency, adding,
    // a picture's alpha, an open middle or a part left out.
    const bool opaque = std::min({brush.top.a, brush.bottom.a, state.opacity}) >= 1 && !brush.additive &&
                        !brush.picture && brush.stroke <= 0 && brush.band == Vec2(0, 1);
    const auto scale = UprightScale();
    if (!screen || !opaque || state.scissor || !scale) return std::nullopt;
    // The edge's ramp reaches half its width inside; a little more keeps clear of rounding in the shader.
    const float inside = (brush.soft + 1 / Magnification()) * 0.51f + 1e-3f;
    Vec2 half = brush.box.Size() * 0.5f;
    const float radius = std::min({brush.round, half.x, half.y});
    half -= inside;
    // A shape no thicker than its ramps has no wholly covered middle.
    if (half.x <= 0 || half.y <= 0 || !Holds(part, Area::Around(brush.box.Center(), half * 2.0f))) return std::nullopt;
    // The centre goes through the matrix and the lengths through the scale, to match the positions
    // in the list.
    return Rounded{Vec2(state.matrix * Vec4(brush.box.Center(), 0, 1)), half * *scale,
                   std::max(radius - inside, 0.0f) * *scale};
}

void Painter::DropHidden(const Rounded& solid) {
    const Area reach = Area::Around(solid.center, solid.half * 2.0f);
    const auto inside = [&](Vec2 point, float margin) {
        // With a margin, a whole circle of that radius around the point must lie inside.
        return Beyond(solid.center, solid.half, solid.radius, point) <= -margin;
    };
    const auto hidden = [&](const Painted& painted) {
        const Area& bounds = painted.bounds;
        // The solid is convex, so if it holds all four corners of the bounds it holds everything
        // between them.
        if (Holds(reach, bounds) && inside(bounds.min, 0) && inside(bounds.max, 0) &&
            inside({bounds.min.x, bounds.max.y}, 0) && inside({bounds.max.x, bounds.min.y}, 0))
            return true;
        if (!painted.shape) return false;
        // A rounded shape lies inside when the circles of its four corners do.
        const Rounded& shape = *painted.shape;
        if (!Holds(reach, Area::Around(shape.center, shape.half * 2.0f))) return false;
        // The corner circles' centres lie this far from the middle. This second test catches
        // rounded shapes whose bounds stick out at the solid's own round corners.
        const Vec2 reachOfCorners = shape.half - shape.radius;
        for (Vec2 way : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
            if (!inside(shape.center + way * reachOfCorners, shape.radius)) return false;
        return true;
    };
    std::erase_if(painted_, [&](const Painted& painted) {
        if (!hidden(painted)) return false;
        // Its triangles stay, so that the batches keep their ranges, but shrink to a point and cover nothing.
        const Vec3 point = list.vertices[painted.first].position;
        // Removing the vertices instead would shift the ranges of later batches and records.
        for (int i = painted.first; i < painted.first + painted.count; ++i) list.vertices[i].position = point;
        return true;
    });
}

void Painter::Remember(const Brush& brush, int first, float ramp) {
    Painted painted{.first = first, .count = static_cast<int>(list.vertices.size()) - first};
    if (painted.count == 0) return;
    // Starts from a real vertex, as an empty area would draw the origin into the bounds.
    painted.bounds = {Vec2(list.vertices[first].position), Vec2(list.vertices[first].position)};
    for (int i = first; i < first + painted.count; ++i) {
        painted.bounds.min = glm::min(painted.bounds.min, Vec2(list.vertices[i].position));
        painted.bounds.max = glm::max(painted.bounds.max, Vec2(list.vertices[i].position));
    }
    // Nothing is shaded beyond half the edge's ramp outside the shape.
    if (const auto scale = UprightScale()) {
        // Describes the uncut shape even if the fill was cut. That errs towards keeping a fill,
        // since cuts only make it smaller.
        const Vec2 half = brush.box.Size() * 0.5f;
        const float radius = std::min({brush.round, half.x, half.y}), outside = ramp * 0.51f + 1e-3f;
        painted.shape = Rounded{Vec2(state.matrix * Vec4(brush.box.Center(), 0, 1)), (half + outside) * *scale,
                                (radius + outside) * *scale};
    }
    painted_.push_back(painted);
}

bool Painter::HidesScreen(const Brush& brush) const {
    const bool opaque =
        std::min({brush.top.a, brush.bottom.a, state.opacity}) >= 1 && !brush.additive && !brush.picture;
    // Rounding, softness or a stroke would leave part of the box uncovered.
    const bool square = brush.round + brush.soft + brush.stroke == 0 && brush.band == Vec2(0, 1);
    const bool upright = state.matrix[0].y == 0 && state.matrix[1].x == 0;
    // The tenth allows for rounding, so a box that misses the screen's edge by less still counts.
    // Unlike for Solid, uneven scaling is fine, as the corners are square.
    return screen && opaque && square && upright && !state.scissor &&
           brush.box.Transformed(state.matrix).Grown(0.1f).Overlap(*screen) == *screen;
}

Batch& Painter::BatchFor(const Brush& brush, const Area& part) {
    Batch* last = list.batches.empty() ? nullptr : &list.batches.back();
    // Only the last batch may be extended, since joining an earlier one would change the painting
    // order.
    if (last && (last->scissor != state.scissor || last->guest)) last = nullptr;

    Batch wanted{.scissor = state.scissor, .first = static_cast<int>(list.vertices.size())};
    if (brush.picture) {
        wanted.texture = brush.picture->texture;
    } else {
        Vec2 pixels = part.Size() * Magnification();
        // A fill of 300 x 200 pixels gets a plain batch, while one of 200 x 200 does not exceed
        // the limit.
        if (pixels.x * pixels.y > kLargeFill) {
            wanted.shading = Shading::Plain;
        } else if (last) {
            // A small fill without a picture fits either shading and any texture, as its texel
            // comes out white, so it costs no draw call.
            return *last;
        }
    }
    if (last && last->shading == wanted.shading && last->texture == wanted.texture) return *last;
    return list.batches.emplace_back(wanted);
}

Vertex Painter::MakeVertex(const Brush& brush, Vec2 point, float ramp) const {
    // Runs from 0 to 1 over the band, not the box: with a band from 0.5 to 1 on a box 100 high, a
    // point at 75 gets 0.5.
    float height = InverseLerp(brush.band.x, brush.band.y, (point.y - brush.box.min.y) / brush.box.Size().y);
    Vec4 color = glm::clamp(glm::mix(Channels(brush.bottom), Channels(brush.top), height), 0.0f, 1.0f);
    Vec3 light(color);
    // The weights add up to 1. The grey is slightly bluish, and 12 percent of the original colour
    // remains.
    if (state.grey) light = glm::mix(light, glm::dot(light, Vec3(0.3f, 0.55f, 0.15f)) * Vec3(0.92f, 0.9f, 1), 0.88f);
    float alpha = color.a * state.opacity;
    // The half rounds to the nearest byte. White at alpha 0.5 becomes 128 in all four channels, or
    // 128, 128, 128, 0 when additive.
    Vec4 bytes = Vec4(light * alpha, brush.additive ? 0 : alpha) * 255.0f + 0.5f;

    Vec4 texel(0, 0, 0, 1);  // no gain and a full bias make any texel white
    if (brush.picture) {
        // The uv follows the picture's box, which may differ from the shape that cuts it.
        Vec2 uv = brush.picture->uv.At((point - brush.pictureBox.min) / brush.pictureBox.Size());
        texel = {uv, brush.gain, brush.bias};
    }

    Vec2 half = brush.box.Size() * 0.5f;
    // Capped at half the shorter side, so a large value makes a pill: a 100 x 40 box gets radius
    // 20 and corner centres 30 and 0 from the middle.
    float radius = std::min({brush.round, half.x, half.y});
    return {Vec3(state.matrix * Vec4(point, 0, 1)),
            {uint8_t(bytes.r), uint8_t(bytes.g), uint8_t(bytes.b), uint8_t(bytes.a)},
            texel,
            {point - brush.box.Center(), half - radius},
            {radius, 1 / ramp, brush.stroke > 0 ? brush.stroke : kSolid}};
}

}  // namespace engine::ui
