/*
 * Blends colours, samples straight lines, and turns or places objects by one frame's step. LookAt
 * works out a target rotation and leaves the turning to FollowRotation.
 */
#include "services/helpers/utility_extras.hpp"

namespace Utility {

Color CombineColors(const List<Color>& colors) {
    Color average = Color::kClear;
    // A running mean: weights 1, 1/2, 1/3 and so on give each colour an equal share. The first
    // replaces the clear start, which is returned for an empty list.
    for (int i = 0; i < colors.Count(); ++i) average = Lerp(average, colors[i], 1.0f / (i + 1));
    return average;
}

Color ConvertHDRColor(Color color, float intensity) {
    const float factor = std::exp2(intensity);
    return {color.r * factor, color.g * factor, color.b * factor, 1};
}

List<Vec3> CalculateLinearCurve(Vec3 start, Vec3 end, int smoothPoints) {
    List<Vec3> points;
    for (int i = 0; i <= smoothPoints; ++i)
        points.Add(CalculateLinearCurve(static_cast<float>(i) / std::max(smoothPoints, 1), start, end));
    return points;
}

void FollowRotation(Transform& subject, Quat rotation, float speed) {
    // A share of what remains, so the turn slows near its goal: speed 5 in a 0.02 s frame covers a
    // tenth.
    subject.SetRotation(Slerp(subject.Rotation(), rotation, Time::Delta() * speed));
}

void LookAt(Transform& subject, Vec3 point, float speed, std::optional<Axis> flattened, Vec3 eulerOffset) {
    Vec3 direction = point - subject.Position();
    // Dropping one component before the rotation is built ignores the height difference when the
    // axis is Y.
    if (flattened) direction[static_cast<int>(*flattened)] = 0;
    FollowRotation(subject, LookRotation(direction) * Euler(eulerOffset), speed);
}

void ObjectRotator(Transform& subject, Axis axis, float speed) {
    Vec3 step = kZero;
    step[static_cast<int>(axis)] = Time::Delta() * speed;
    subject.SetLocalRotation(subject.LocalRotation() * Euler(step));
}

void FollowAnchoredPosition(Rect& marker, const Image& bar, Axis axis, float margin) {
    const int along = axis == Axis::X ? 0 : 1;
    Vec2 position = marker.AnchoredPosition();
    // Fill 0.5 of a 200 wide bar with margin 10 gives 90.
    position[along] = bar.fill * bar.LocalArea().Size()[along] - margin;
    marker.SetAnchoredPosition(position);
}

}  // namespace Utility
