/*
 * Places objects in a tree and works out their world poses on demand. Setters store local values
 * and call MarkStale, which spreads down through the children and tells watchers; Refresh later
 * rebuilds the world matrix and rotation from the parent's. Setters for world values convert into
 * the parent's space and go through the local ones. Changes of parent and sibling lists go through
 * Lifecycle.
 */
#include "engine/core/transform.hpp"

#include "engine/core/lifecycle.hpp"
#include "engine/core/text.hpp"
#include "engine/core/world.hpp"

namespace engine {

using detail::Lifecycle;

namespace {

Vec3 Finite(Vec3 value, const char* what) {
    if (!IsFinite(value)) throw Fault(std::string("the ") + what + " is not finite");
    return value;
}

// Zero where the divisor is: nothing can be recovered along a flattened axis.
Vec3 Divide(Vec3 a, Vec3 b) {
    for (int axis = 0; axis < 3; ++axis) a[axis] = std::abs(b[axis]) < 1e-12f ? 0 : a[axis] / b[axis];
    return a;
}

}  // namespace

void Transform::Refresh() const {
    world_ = Compose(origin_ + position_, rotation_, scale_);
    worldRotation_ = rotation_;
    if (parent_) {
        // World comes first because it brings the parent up to date; only then is its
        // worldRotation_ fit to read.
        world_ = parent_->World() * world_;
        worldRotation_ = parent_->worldRotation_ * rotation_;
    }
    stale_ = false;
    ++version_;
}

void Transform::MarkStale() {
    // A stale transform has stale descendants, since refreshing a child refreshes its parent, so
    // the walk can end here. Watchers therefore hear of the first change and not again until the
    // pose has been refreshed.
    if (std::exchange(stale_, true)) return;
    for (const auto& child : children_) child.Pointer()->MarkStale();
    for (const auto& watcher : watchers_)
        if (watcher) watcher->OnTransformChanged();
}

void Transform::Watch(Component& watcher) {
    // Clears out destroyed watchers and keeps one entry per component, so that watching twice does
    // not notify twice.
    watchers_.RemoveIf([&](const Ref<Component>& known) { return !known || known == watcher; });
    watchers_.push_back(watcher);
}

Quat Transform::Rotation() const {
    // Called for its refresh of worldRotation_.
    World();
    return worldRotation_;
}

Vec3 Transform::WorldScale() const {
    // Undoing the rotation leaves the scale on the diagonal. Any skew from a rotated child under
    // an unevenly scaled parent lies off the diagonal and is ignored.
    const glm::mat3 axes = glm::mat3_cast(Inverse(Rotation())) * glm::mat3(World());
    return {axes[0].x, axes[1].y, axes[2].z};
}

void Transform::SetPosition(Vec3 position) {
    // Refresh adds origin_ back: with origin (1, 0, 0) and no parent, asking for (5, 0, 0) stores
    // (4, 0, 0).
    SetLocalPosition((parent_ ? parent_->InverseTransformPoint(position) : position) - origin_);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetLocalPosition(Vec3 position) {
    // Finite throws before the exchange, so a fault leaves the old position. Setting an equal
    // value marks nothing stale.
    if (std::exchange(position_, Finite(position, "position")) != position) MarkStale();
}

void Transform::SetOrigin(Vec3 origin) {
    if (std::exchange(origin_, Finite(origin, "origin")) != origin) MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == rotation_) return;
    const float squaredLength = glm::dot(rotation, rotation);
    // A NaN or infinite component makes the squared length non-finite, so one test covers all
    // four.
    Finite(Vec3(squaredLength), "rotation");
    rotation_ = std::abs(squaredLength - 1) < 1e-6f ? rotation : glm::normalize(rotation);
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(scale_, Finite(scale, "scale")) != scale) MarkStale();
}

void Transform::Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * Euler(degrees)); }

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Both arguments are computed from the old pose before SetPose changes anything.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    // At the point itself there is no direction to face, so the rotation stays.
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

Vec3 Transform::TransformPoint(Vec3 local) const { return World() * Vec4(local, 1); }

// Undoes each level in turn from the root down, rather than inverting the matrix, which a zero
// scale would make impossible.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    return Divide(Inverse(rotation_) * (inParent - origin_ - position_), scale_);
}

Ref<Transform> Transform::Root() { return parent_ ? parent_->Root() : this; }

bool Transform::IsUnder(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsUnder(ancestor));
}

void Transform::SetParent(Ref<Transform> parent, bool keepWorldPose) {
    // An empty or destroyed parent gives null here and means the top level.
    if (parent.Pointer() == parent_) return;
    if (parent && parent->IsUnder(*this)) throw Fault("an object cannot be put under itself");
    if (keepWorldPose) {
        // Read while the old parent still applies; the lines below overwrite the local values
        // these derive from.
        const Vec3 position = Position(), scale = WorldScale();
        const Quat rotation = Rotation();
        position_ = (parent ? parent->InverseTransformPoint(position) : position) - origin_;
        rotation_ = parent ? glm::normalize(Inverse(parent->Rotation()) * rotation) : rotation;
        const glm::mat3 above = parent ? glm::mat3(parent->World()) : glm::mat3(1);
        const glm::mat3 axes = glm::mat3_cast(Inverse(rotation)) * above * glm::mat3_cast(rotation_);
        // The scale this object would show in the world with a local scale of 1. A world scale of
        // 6 under a parent scaled by 2 has a stretch of 2, so the local scale becomes 3.
        const Vec3 stretch{axes[0].x, axes[1].y, axes[2].z};
        // Under a parent that is scaled to nothing, as when it pops in, the scale is better left alone.
        if (stretch.x * stretch.y * stretch.z != 0) scale_ = Divide(scale, stretch);
    }
    Lifecycle::Reparent(*this, parent.Pointer());
}

Ref<Transform> Transform::FindChild(std::string_view path) const {
    const auto slash = path.find('/');
    // Without a slash, substr takes the whole path. "Arm/Hand" finds Arm here and then looks for
    // Hand below it; other children named Arm are not tried.
    Transform* child = detail::FindAmong(children_, path.substr(0, slash));
    return child && slash != path.npos ? child->FindChild(path.substr(slash + 1)) : child;
}

Ref<Transform> Transform::FindDescendant(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->Name() == name) return child;
        // Searches this child's whole subtree before its next sibling, so a deep match can come
        // before a shallow one.
        if (const auto found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

int Transform::SiblingIndex() const { return Lifecycle::Siblings(*this).IndexOf(transform); }

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Lifecycle::Siblings(*this);
    // Removed first, so the index counts the others only: in A, B, C, moving A to 1 gives B, A, C.
    // Too large an index puts it last.
    siblings.Remove(this);
    siblings.insert(siblings.begin() + Clamp(index, 0, siblings.Count()), this);
    if (parent_ && parent_->IsActive()) Broadcast(*parent_->object, &Component::OnChildrenChanged);
}

}  // namespace engine
