/*
 * Builds the tweens that move, turn, scale and shake a transform. The factories wrap their work in
 * a begin function that reads the start pose when the tween begins, and an apply function that
 * writes the pose for a given t. Plain moves go through a Channel and Property, rotations either
 * blend Euler angles or turn by quaternion, and shakes go through Wobble, which adds only the
 * change since its last call. The length given with a motion is what SpeedBased divides by the
 * speed.
 */
#include <cmath>

#include "engine/core/random.hpp"
#include "engine/tween/path.hpp"
#include "engine/tween/property.hpp"

namespace engine {

using tween::Mix;
using tween::Property;

namespace {

// One of a transform's vectors.
struct Channel {
    // Pointers to members, so that one set of helpers serves world and local position, both kinds
    // of angles, and scale.
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);

    Vec3 Get(Ref<Transform> target) const { return (*target.*get)(); }
    void Set(Ref<Transform> target, Vec3 value) const { (*target.*set)(value); }
};
constexpr Channel kPosition{&Transform::Position, &Transform::SetPosition};
constexpr Channel kLocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel kAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Channel kLocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Channel kScale{&Transform::LocalScale, &Transform::SetLocalScale};

Tween Whole(Channel channel, Ref<Transform> target, Vec3 to, float seconds) {
    return Property(target, to, seconds, [=] { return channel.Get(target); }, [=](Vec3 v) { channel.Set(target, v); });
}

Tween OneAxis(Channel channel, int axis, Ref<Transform> target, float to, float seconds) {
    // Reads the whole vector afresh at each write and replaces one axis, so tweens on X and Y of
    // the same transform can run side by side.
    const auto set = [=](float value) {
        Vec3 whole = channel.Get(target);
        whole[axis] = value;
        channel.Set(target, whole);
    };
    return Property(target, to, seconds, [=] { return channel.Get(target)[axis]; }, set);
}

// Angles read back in [0, 360) and never pitch past the vertical, so a pose has several spellings. This is the one
// nearest to the target, or a door at -90 would swing a whole turn to get to -80.
Vec3 NearestSpelling(Vec3 angles, Vec3 to) {
    const auto unwrap = [to](Vec3 spelling) {
        for (int axis = 0; axis < 3; ++axis) {
            float& angle = spelling[axis];
            // The 0.01 lets an angle that rounding left just under a full turn count as rest:
            // 359.995 becomes -0.005, not nearly 360.
            angle = Wrap(angle + 0.01f, 360) - 0.01f;
            // A door at -90 reads as 270; for a target of -80, 270 - 180 = 90 is above it, so the
            // start becomes -90 and the swing is 10 degrees. An angle at rest is left alone, so 0
            // to -270 still makes three quarters of a turn.
            if (angle > 0.01f && to[axis] < angle - 180) angle -= 360;
        }
        return spelling;
    };
    // Both triples describe the same rotation. A pitch of 100 may read back as (80, 180, 180),
    // whose flipped form is (100, 0, 0), only 20 from a target of (120, 0, 0).
    const Vec3 plain = unwrap(angles), flipped = unwrap({180 - angles.x, angles.y + 180, angles.z + 180});
    // The limit of 180 keeps long turns whole: from rest to (360, 0, 0) the flipped form is about
    // 312 away and would otherwise beat the plain 360.
    return Distance(flipped, to) < std::min(Distance(plain, to), 180.0f) ? flipped : plain;
}

Tween Angles(Channel channel, Ref<Transform> target, Vec3 to, float seconds) {
    const auto get = [=] { return NearestSpelling(channel.Get(target), to); };
    return Property(target, to, seconds, get, [=](Vec3 angles) { channel.Set(target, angles); });
}

Tween::Motion TurnTo(Ref<Transform> target, Quat to) {
    const Quat from = target->Rotation();
    return {[=](float t) { target->SetRotation(glm::normalize(glm::slerp(from, to, t))); }, Angle(from, to)};
}

// Moves by the change of `offset`, so that it adds to whatever else moves the target.
Tween Wobble(Ref<Transform> target, float seconds, std::function<Vec3(float)> offset,
             std::function<void(Vec3 before, Vec3 now)> shift) {
    // `before` lives in the closure between calls and holds the offset now in force. If that was
    // 0.3 and the new one is 0.1, Shift adds -0.2.
    const auto apply = [=, before = kZero](float t) mutable {
        // The offset is zero at and beyond both ends, so the last call takes back whatever is
        // still applied and the target is left with no trace of the wobble.
        const Vec3 now = t > 0 && t < 1 ? offset(t) : kZero;
        shift(std::exchange(before, now), now);
    };
    return Tween::Custom(target, seconds, [=] { return Tween::Motion{apply}; }).Ease(Ease::Linear);
}

auto Shift(Channel channel, Ref<Transform> target) {
    return [=](Vec3 before, Vec3 now) { channel.Set(target, channel.Get(target) + (now - before)); };
}

// Swings from side to side through random points that draw in towards the middle.
auto Jolts(Vec3 strength, float seconds, float vibrato) {
    static RandomStream random;
    // Half a second at 10 jolts a second gives 5 jolts. The points are drawn when the tween is
    // made, so each of its loops repeats the same ones.
    const int count = Clamp(static_cast<int>(seconds * vibrato), 2, 1000);
    List<Vec3> points{kZero};
    Vec3 side = kOne;
    for (int i = 0; i < count; ++i) {
        // Each axis changes side four times out of five, so the motion mostly swings across the
        // middle without being regular.
        for (int axis = 0; axis < 3; ++axis) side[axis] = random.Value() < 0.8f ? -side[axis] : side[axis];
        const Vec3 reach{random.Range(0.6f, 1.0f), random.Range(0.6f, 1.0f), random.Range(0.6f, 1.0f)};
        // The last factor fades the swing: 5 jolts reach 1, 0.8, 0.6, 0.4 and 0.2 of the strength
        // before the closing zero.
        points.Add(strength * side * reach * (1 - static_cast<float>(i) / count));
    }
    points.Add(kZero);
    return [=](float t) {
        const float place = t * (count + 1);
        // There are count + 2 points and so count + 1 legs. Just below t = 1 the product can round
        // up to count + 1, and the cap keeps index + 1 inside the list.
        const int index = std::min(static_cast<int>(place), count);
        return Mix(points[index], points[index + 1], Eased(Ease::InOutSine, place - index));
    };
}

}  // namespace

Tween Tween::Position(Ref<Transform> target, Vec3 to, float seconds) { return Whole(kPosition, target, to, seconds); }

Tween Tween::PositionX(Ref<Transform> target, float to, float seconds) {
    return OneAxis(kPosition, 0, target, to, seconds);
}

Tween Tween::PositionY(Ref<Transform> target, float to, float seconds) {
    return OneAxis(kPosition, 1, target, to, seconds);
}

Tween Tween::PositionZ(Ref<Transform> target, float to, float seconds) {
    return OneAxis(kPosition, 2, target, to, seconds);
}

Tween Tween::LocalPosition(Ref<Transform> target, Vec3 to, float seconds) {
    return Whole(kLocalPosition, target, to, seconds);
}

Tween Tween::LocalPositionX(Ref<Transform> target, float to, float seconds) {
    return OneAxis(kLocalPosition, 0, target, to, seconds);
}

Tween Tween::LocalPositionY(Ref<Transform> target, float to, float seconds) {
    return OneAxis(kLocalPosition, 1, target, to, seconds);
}

Tween Tween::LocalPositionZ(Ref<Transform> target, float to, float seconds) {
    return OneAxis(kLocalPosition, 2, target, to, seconds);
}

Tween Tween::AnchoredPosition(Ref<Transform> target, Vec2 to, float seconds) {
    // Z is read when the tween is made, not when its delay is over, and is held at that value
    // throughout.
    return LocalPosition(target, {to, target->LocalPosition().z}, seconds);
}

Tween Tween::Jump(Ref<Transform> target, Vec3 to, float height, float seconds) {
    const auto begin = [=] {
        const Vec3 from = target->Position();
        // The added arc is 0 at both ends and peaks at t = 0.5, where 4 * 0.5 * 0.5 = 1 times the
        // height. The length below is that of the straight line, not of the arc.
        const auto apply = [=](float t) { target->SetPosition(Mix(from, to, t) + kUp * (4 * height * t * (1 - t))); };
        return Motion{apply, Distance(from, to)};
    };
    return Custom(target, seconds, begin).Ease(Ease::Linear);
}

Tween Tween::Path(Ref<Transform> target, List<Vec3> points, float seconds, PathOptions options) {
    const auto begin = [=]() mutable {
        const int count = points.Count();
        // The start goes in front after `count` is taken, so the caller's point i is route point i
        // + 1. This is why the loop below tests reached + 1 but reports `reached`.
        points.insert(points.begin(), target->Position());
        const Route route(points, options.smooth);
        const auto apply = [=, reached = 0](float t) mutable {
            // At t = 1 this equals the distance of the last point exactly, so that point is
            // reported too. When t runs back, `reached` falls with it and the points are reported
            // again on the next way forward.
            const float distance = t * route.Length();
            target->SetPosition(route.PointAt(distance));
            if (const Vec3 heading = route.DirectionAt(distance); options.face && heading != kZero) {
                const Vec3 angles = ToEuler(LookRotation(heading));
                target->SetEulerAngles(options.keepYaw ? WithY(angles, target->EulerAngles().y) : angles);
            }
            while (reached > 0 && distance < route.DistanceTo(reached)) --reached;
            while (reached < count && distance >= route.DistanceTo(reached + 1)) options.onWaypoint(reached++);
        };
        return Motion{apply, route.Length()};
    };
    return Custom(target, seconds, begin).Ease(Ease::Linear);
}

Tween Tween::Rotation(Ref<Transform> target, Vec3 degrees, float seconds) {
    return Angles(kAngles, target, degrees, seconds);
}

Tween Tween::LocalRotation(Ref<Transform> target, Vec3 degrees, float seconds) {
    return Angles(kLocalAngles, target, degrees, seconds);
}

Tween Tween::RotateBy(Ref<Transform> target, Vec3 degrees, float seconds) {
    return Custom(target, seconds, [=] {
        const Quat from = target->LocalRotation();
        // Scales the angles instead of blending two rotations, so 720 degrees makes two full turns
        // where a slerp would not move at all.
        return Motion{[=](float t) { target->SetLocalRotation(from * Euler(degrees * t)); }, Length(degrees)};
    });
}

Tween Tween::Turn(Ref<Transform> target, Quat to, float seconds) {
    return Custom(target, seconds, [=] { return TurnTo(target, to); });
}

Tween Tween::Face(Ref<Transform> target, Vec3 point, float seconds) {
    return Custom(target, seconds, [=] {
        // Flattened to the horizontal, so the target stays upright. A point straight above or
        // below leaves no heading, and the present rotation is kept.
        const Vec3 heading = Normalized(WithY(point - target->Position(), 0));
        return TurnTo(target, heading == kZero ? target->Rotation() : LookRotation(heading));
    });
}

Tween Tween::Scale(Ref<Transform> target, Vec3 to, float seconds) { return Whole(kScale, target, to, seconds); }

Tween Tween::Scale(Ref<Transform> target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }

Tween Tween::ShakePosition(Ref<Transform> target, Vec3 strength, float seconds, float vibrato) {
    return Wobble(target, seconds, Jolts(strength, seconds, vibrato), Shift(kLocalPosition, target));
}

Tween Tween::ShakeRotation(Ref<Transform> target, Vec3 degrees, float seconds, float vibrato) {
    return Wobble(target, seconds, Jolts(degrees, seconds, vibrato), [=](Vec3 before, Vec3 now) {
        // Undoes the previous offset and applies the new one on top of the present rotation. The
        // result is read back on the next call, so it is normalized to stop rounding from building
        // up.
        target->SetLocalRotation(glm::normalize(target->LocalRotation() * Inverse(Euler(before)) * Euler(now)));
    });
}

Tween Tween::ShakeScale(Ref<Transform> target, Vec3 strength, float seconds, float vibrato) {
    return Wobble(target, seconds, Jolts(strength, seconds, vibrato), Shift(kScale, target));
}

Tween Tween::PunchScale(Ref<Transform> target, float amount, float seconds) {
    // Three half swings, out, in and out, crossing zero at t = 1/3 and 2/3. The factor 1.4 makes
    // up for the fading, so the first peak, near t = 0.14, comes to about `amount`; the second
    // reaches about 0.38 of it.
    const auto spring = [=](float t) { return Vec3(1.4f * amount * std::sin(3 * kPi * t) * (1 - t) * (1 - t)); };
    return Wobble(target, seconds, spring, Shift(kScale, target));
}

}  // namespace engine
