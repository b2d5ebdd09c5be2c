/*
 * Turns corners and control points into flat outlines whose points carry normals, and fills such
 * outlines with triangles. RoundCorners bends or splits corners through AppendCorner, while
 * CurveThrough lifts its points into space, lets SampleSpline choose the samples and flattens them
 * again. Normals lie to the right of travel, so they face outward only when a closed outline runs
 * anticlockwise; SignedArea tells which way it runs, and Triangulate counts on that direction too.
 */
#include "engine/render/outline.hpp"

#include <algorithm>
#include <cmath>

namespace engine::render {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kSmoothTurn = 22;  // degrees; a gentler corner is shaded as a curve

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 RightOf(Vec2 direction) {
    const float length = glm::length(direction);
    // A zero length falls back to +X, which keeps coincident points from yielding NaN normals.
    return length > kTiny ? Vec2(direction.y, -direction.x) / length : Vec2(1, 0);
}

void AppendCorner(Outline& outline, Vec2 before, Vec2 corner, Vec2 after, float radius, float tolerance) {
    const Vec2 in = RightOf(corner - before), out = RightOf(after - corner);
    const float turn = glm::degrees(std::acos(std::clamp(glm::dot(in, out), -1.f, 1.f)));
    const float lengthIn = glm::distance(before, corner), lengthOut = glm::distance(corner, after);
    // A corner may use at most half of each neighbouring edge, so two curves on one edge never
    // overlap. Coincident points give a cut of 0 and so stay clear of the divisions by length
    // below.
    const float cut = std::min({radius, lengthIn / 2, lengthOut / 2});
    if (turn < kSmoothTurn) {
        outline.push_back({corner, glm::normalize(in + out)});
    } else if (cut < 1.5f * tolerance) {
        outline.push_back({corner, in});
        outline.push_back({corner, out});
    } else {
        const Vec2 start = glm::mix(corner, before, cut / lengthIn), end = glm::mix(corner, after, cut / lengthOut);
        const int segments = ArcSegments(cut, turn, 2 * tolerance);
        for (int i = 0; i <= segments; ++i) {
            // A quadratic curve from start to end, pulled toward the corner. b - a is its
            // direction, divided by cut so that a small radius does not fall under kTiny.
            const float t = float(i) / float(segments);
            const Vec2 a = glm::mix(start, corner, t), b = glm::mix(corner, end, t);
            outline.push_back({glm::mix(a, b, t), RightOf((b - a) / cut)});
        }
    }
}

}  // namespace

int ArcSegments(float radius, float degrees, float tolerance) {
    // The gap between arc and chord is about radius * pi² / (2 * n²), solved here for n. Radius 1
    // at tolerance 0.02 gives 15.7 for a full circle, so 90 degrees takes 4 pieces.
    const float whole = std::clamp(glm::pi<float>() * std::sqrt(std::abs(radius) / (2 * tolerance)), 4.f, 64.f);
    // The 0.01 stops rounding error from adding a piece to a whole count.
    return std::max(1, int(std::ceil(whole * std::min(std::abs(degrees), 360.f) / 360 - 0.01f)));
}

// Adds segments + 1 points, both ends included; segments must be at least 1.
void AppendArc(Outline& outline, Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments) {
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, float(i) / float(segments)));
        const Vec2 normal(std::cos(angle), std::sin(angle));
        outline.push_back({centre + normal * radius, normal});
    }
}

Outline RoundCorners(std::span<const Vec2> corners, bool closed, float radius, float tolerance) {
    Outline outline;
    const size_t count = corners.size();
    if (count < 2) return outline;
    for (size_t i = 0; i < count; ++i) {
        const Vec2 before = corners[(i + count - 1) % count], corner = corners[i], after = corners[(i + 1) % count];
        if (!closed && i == 0)
            outline.push_back({corner, RightOf(after - corner)});
        else if (!closed && i == count - 1)
            outline.push_back({corner, RightOf(corner - before)});
        else
            AppendCorner(outline, before, corner, after, radius, tolerance);
    }
    return outline;
}

std::vector<SplineSample> SampleSpline(std::span<const Vec3> points, bool closed, float tolerance) {
    const int count = int(points.size());
    const auto at = [&](int i) { return points[size_t(closed ? (i + count) % count : std::clamp(i, 0, count - 1))]; };
    std::vector<SplineSample> samples;
    if (count < 2) return samples;
    const int spans = closed ? count : count - 1;
    for (int i = 0; i < spans; ++i) {
        const Vec3 chord = at(i + 1) - at(i);
        // Catmull-Rom tangents: half the way from the previous point to the next. At an open end
        // the missing neighbour is the end point itself.
        const Vec3 enter = (at(i + 1) - at(i - 1)) * 0.5f, leave = (at(i + 2) - at(i)) * 0.5f;
        const Vec3 square = 3.f * chord - 2.f * enter - leave, cube = enter + leave - 2.f * chord;
        // Estimates from the tangents' sideways parts how far the span bows off its chord. A bow
        // of 0.1 at tolerance 0.02 takes 3 steps, a straight span 1.
        const float bow = (glm::length(glm::cross(enter, chord)) + glm::length(glm::cross(leave, chord))) /
                          (8 * glm::length(chord) + kTiny);
        const int steps = std::clamp(int(std::ceil(std::sqrt(bow / tolerance))), 1, 8);
        const bool last = !closed && i == spans - 1;
        // Each span leaves its end to the next one; only the last span of an open curve adds its
        // own.
        for (int step = 0; step < steps + last; ++step) {
            const float t = float(step) / float(steps);
            samples.push_back(
                {at(i) + t * (enter + t * (square + t * cube)), enter + t * (2.f * square + 3 * t * cube)});
        }
    }
    return samples;
}

Outline CurveThrough(std::span<const Vec2> points, bool closed, float tolerance) {
    std::vector<Vec3> raised;
    for (Vec2 point : points) raised.emplace_back(point, 0);
    Outline outline;
    for (const SplineSample& sample : SampleSpline(raised, closed, tolerance))
        outline.push_back({Vec2(sample.position), RightOf(Vec2(sample.tangent))});
    return outline;
}

float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) twice += Cross2(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

std::vector<uint32_t> Triangulate(const Outline& outline) {
    const auto at = [&](uint32_t index) { return outline[index].position; };
    std::vector<uint32_t> left, triangles;
    // Keeps only the last of a run of coincident points, since a zero-length edge can never form
    // an ear. The indices still refer to the full outline.
    for (uint32_t i = 0; i < outline.size(); ++i)
        if (glm::distance(at(i), at(uint32_t((i + 1) % outline.size()))) > kTiny) left.push_back(i);

    // Clips ears. An outline that crosses itself runs out of them, and is then clipped anywhere so that this ends.
    for (size_t i = 0, misses = 0; left.size() >= 3; i = (i + 1) % left.size()) {
        const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
        const auto inside = [&](uint32_t p) {
            return p != a && p != b && p != c && Cross2(at(b) - at(a), at(p) - at(a)) >= 0 &&
                   Cross2(at(c) - at(b), at(p) - at(b)) >= 0 && Cross2(at(a) - at(c), at(p) - at(c)) >= 0;
        };
        const bool ear = Cross2(at(b) - at(a), at(c) - at(b)) > 0 && std::ranges::none_of(left, inside);
        if (!ear && ++misses <= left.size()) continue;
        triangles.insert(triangles.end(), {a, b, c});
        left.erase(left.begin() + std::ptrdiff_t(i));
        misses = 0;
    }
    return triangles;
}

}  // namespace engine::render
