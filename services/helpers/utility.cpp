/*
 * Stateless helpers for ranges, angles, Bezier curves, object hierarchies and number texts. Both
 * arc functions take their control points from ArcControls, so the sampled points and the middle
 * angle belong to one curve. The layer and tag changes share one recursive walk.
 */
#include "services/helpers/utility.hpp"

namespace Utility {
namespace {

// The curve's middle gets three quarters of the lift: height 4 raises it by 3 above the straight
// line.
std::pair<Vec3, Vec3> ArcControls(Vec3 start, Vec3 end, float height) {
    return {CalculateLinearCurve(0.33f, start, end) + kUp * height,
            CalculateLinearCurve(0.66f, start, end) + kUp * height};
}

// Depth first, a child before its own children; `parent` itself is not visited.
void ForEachDescendant(const Transform& parent, const std::function<void(GameObject&)>& visit) {
    for (const Ref<Transform>& child : parent.Children()) {
        visit(*child->object);
        ForEachDescendant(*child, visit);
    }
}

}  // namespace

// The ends of oldRange must differ, as their distance is the divisor. 5 from (0, 10) to (100, 200)
// gives 150.
float Remap(float value, Vec2 oldRange, Vec2 newRange) {
    return newRange.x + (value - oldRange.x) * (newRange.y - newRange.x) / (oldRange.y - oldRange.x);
}

// Takes off one turn at most: 270 becomes -90, while 180 stays.
float ConvertAngle(float angle) { return angle > 180 ? angle - 360 : angle; }

Vec3 CalculateLinearCurve(float t, Vec3 start, Vec3 end) { return start + (end - start) * t; }

Vec3 CalculateBazierCurve(float t, Vec3 start, Vec3 mid, Vec3 end) {
    const float u = 1 - t;
    return u * u * start + 2 * u * t * mid + t * t * end;
}

Vec3 CalculateCubicCurve(float t, Vec3 start, Vec3 mid1, Vec3 mid2, Vec3 end) {
    const float u = 1 - t;
    return u * u * u * start + 3 * u * u * t * mid1 + 3 * u * t * t * mid2 + t * t * t * end;
}

Vec3 CalculateCubicCurveTangent(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    // A cubic's derivative is three times the quadratic curve through the differences of
    // neighbouring control points.
    return 3.0f * CalculateBazierCurve(t, p1 - p0, p2 - p1, p3 - p2);
}

List<Vec3> CalculateCubicBezierCurveFront(Vec3 start, Vec3 end, int smoothPoints, float height) {
    const auto [first, second] = ArcControls(start, end, height);
    List<Vec3> points;
    // `<=` includes both ends. With smoothPoints 0 the max avoids 0 / 0, and the list holds
    // `start` alone.
    for (int i = 0; i <= smoothPoints; ++i)
        points.Add(CalculateCubicCurve(static_cast<float>(i) / std::max(smoothPoints, 1), start, first, second, end));
    return points;
}

float CalculateBezierCurveAngle(Vec3 start, Vec3 end, float height) {
    const auto [first, second] = ArcControls(start, end, height);
    const Vec3 tangent = CalculateCubicCurveTangent(0.5f, start, first, second, end);
    return std::atan2(tangent.y, tangent.x) * kRadToDeg;
}

void ChangeLayerOfChildren(Ref<GameObject> obj, int layer) {
    ForEachDescendant(*obj->transform, [layer](GameObject& child) { child.layer = layer; });
}

void ChangeTagOfChildern(Ref<GameObject> obj, int layer) {
    // The name is looked up once, when the lambda is made, and not again for each child.
    ForEachDescendant(*obj->transform, [tag = Layers::NameOf(layer)](GameObject& child) { child.tag = tag; });
}

bool IsPointerOverUIObject() { return IsPointerOverUi(); }

std::string AbbreviateNumber(float number) {
    // Largest first, because the first threshold reached wins; abs lets -2500 become "-2.5K".
    static constexpr std::pair<float, const char*> abbrevations[] = {{1e9f, "B"}, {1e6f, "M"}, {1e3f, "K"}};
    for (const auto& [threshold, suffix] : abbrevations)
        if (std::abs(number) >= threshold) return fmt::format("{}{}", number / threshold, suffix);
    return fmt::format("{}", number);
}

std::string GetOrdinal(int number) {
    if (number <= 0) return std::to_string(number);
    static constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
    // 10 to 19 in any hundred take "th", so 111 is "111th" although 101 is "101st".
    const bool isTeen = number % 100 / 10 == 1;
    return fmt::format("{}{}", number, kSuffixes[isTeen || number % 10 > 3 ? 0 : number % 10]);
}

}  // namespace Utility
