#include "engine/physics/walk.hpp"

#include "engine/physics/rigidbody.hpp"

namespace engine::physics {
namespace {

constexpr float kSunkIn = -1e-4f;
constexpr int kPushes = 6;

}  // namespace

Walk::Walk(const CharacterController& walker, Vec3 motion, bool wasGrounded)
    : heading_(Normalized(WithY(motion, 0))),
      stepHeight_(walker.stepHeight),
      flatEnough_(std::cos(std::min(walker.slopeLimit, 80.0f) * kDegToRad)),
      wasGrounded_(wasGrounded),
      climbTag_(walker.climbTag) {
    const Proxy& own = walker.Internals();
    capsule_ = own.shape->solid.get();
    start_ = centre_ = FromBullet(own.pose.getOrigin());
    btDbvtVolume reach;
    capsule_->getAabb(ToBullet(centre_, {}), reach.tMins(), reach.tMaxs());
    radius_ = float(reach.Extents().x());
    halfHeight_ = float(reach.Extents().y());
    reach.SignedExpand(ToBullet(motion));
    reach.Expand(ToBullet(Vec3(radius_, stepHeight_ + Length(motion), radius_)));
    solids_ = Near(reach);
    std::erase_if(solids_, [&](const Proxy* other) {
        return other->collider.trigger || !CanMeet(own, *other) ||
               other->collider.transform->IsUnder(*walker.transform);
    });

    const int stretches = 1 + int(std::min(2 * Length(motion) / radius_, 1000.0f));
    for (int i = 0; i < stretches; ++i) Advance(motion / float(stretches));
    if (motion.y > 0) floor = nullptr;
    if (wasGrounded_ && !floor && motion.y <= 0) KeepToGround();
}

void Walk::Advance(Vec3 stretch) {
    centre_ += stretch;
    floor = nullptr;
    onLadder_ = false;
    for (int i = 0; i < kPushes; ++i) {
        const PlacedShape capsule{capsule_, ToBullet(centre_, {})};
        const auto bounds = btDbvtVolume::FromCE(ToBullet(centre_), btVector3(radius_, halfHeight_, radius_));
        const Proxy* deepest = nullptr;
        Gap worst{.distance = kSunkIn};
        for (const Proxy* solid : solids_) {
            if (!Intersect(bounds, solid->bounds)) continue;
            const auto gap = Nearest(capsule, solid->Placed(), 0);
            if (!gap || gap->distance >= worst.distance) continue;
            deepest = solid;
            worst = *gap;
        }
        if (!deepest) return;
        PushOut(*deepest, worst, stretch);
    }
}

// Going down a slope or a stair is not a fall.
void Walk::KeepToGround() {
    const Walk before = *this;
    const int stretches = 1 + int(2 * stepHeight_ / radius_);
    for (int i = 0; i < stretches && !floor; ++i) Advance(kDown * stepHeight_ / float(stretches));
    if (!floor) *this = before;
}

void Walk::PushOut(const Proxy& solid, const Gap& gap, Vec3 stretch) {
    const float depth = -gap.distance;
    const Vec3 sideways = WithY(gap.normal, 0);
    Vec3 direction = kDown;
    if (gap.normal.y >= flatEnough_) {
        // Straight up, so that nobody slides down a slope they can stand on.
        centre_.y += depth / gap.normal.y;
        floor = solid.collider;
    } else if (const auto top = StepTop(solid, gap, stretch)) {
        const float fromEdge = Length(WithY(centre_ - gap.point, 0));
        const float rounding = radius_ - std::sqrt(std::max(radius_ * radius_ - fromEdge * fromEdge, 0.0f));
        centre_.y = std::max(centre_.y, *top + halfHeight_ - rounding);
        floor = solid.collider;
    } else if (gap.normal.y > 0 && !climbTag_.empty() && solid.collider.HasTag(climbTag_)) {
        // A ladder: straight up out of it, so that whoever stands still on it does not slide, but no faster than the
        // step went; the rest of the way out is level.
        const float most = onLadder_ ? 0 : Length(sideways) * Length(WithY(stretch, 0)) - std::min(stretch.y, 0.0f);
        const float up = std::min(depth / gap.normal.y, most);
        centre_.y += up;
        centre_ += sideways * ((depth - up * gap.normal.y) / SqrLength(sideways));
        onLadder_ = true;
        floor = solid.collider;
    } else if (gap.normal.y > -flatEnough_) {
        // Level, so that nobody climbs a steep slope or is wedged into the floor by an overhang.
        centre_ += sideways * (depth / SqrLength(sideways));
        direction = heading_;
    } else {
        centre_ += gap.normal * depth;
        hitCeiling = true;
        direction = kUp;
    }
    const auto isSame = [&](const ControllerHit& hit) { return hit.collider.Pointer() == &solid.collider; };
    if (std::ranges::none_of(hits, isSame))
        hits.push_back({solid.collider, solid.body, gap.point, gap.normal, direction});
}

// The height of the tread just behind the edge that was run into, if it can be stepped onto.
std::optional<float> Walk::StepTop(const Proxy& solid, const Gap& gap, Vec3 stretch) const {
    const Vec3 inwards = -Normalized(WithY(gap.normal, 0));
    if (!wasGrounded_ || stretch.y > 0 || gap.normal.y < -0.1f || Dot(stretch, inwards) <= 1e-4f) return {};
    const Vec3 above = WithY(gap.point + inwards * 0.03f, start_.y - halfHeight_ + stepHeight_ + 0.01f);
    const auto tread = CastRay(solid.Placed(), above, kDown, stepHeight_ + 0.01f);
    if (!tread || tread->normal.y < flatEnough_) return {};
    return above.y - tread->distance;
}

}  // namespace engine::physics
