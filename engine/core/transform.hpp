#pragma once

#include "engine/core/component.hpp"

namespace engine {

// Where an object is, and its place in the tree. Values without "Local" are in world space. Setting a value that is not
// finite is a fault.
class Transform final : public Component {
public:
    Vec3 Position() const { return World()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalEulerAngles() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    // The point of the parent's space from which the local position counts. UI rectangles put it on their anchor.
    Vec3 Origin() const { return origin_; }
    void SetOrigin(Vec3 origin);

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void Translate(Vec3 offset) { SetPosition(Position() + offset); }
    void TranslateLocal(Vec3 offset) { Translate(Rotation() * offset); }  // along its own axes
    void Rotate(Vec3 degrees);                                            // about its own axes
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& World() const {
        if (stale_) Refresh();
        return world_;
    }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    Ref<Transform> Parent() const { return parent_; }
    Ref<Transform> Root();
    // An empty parent makes this a root.
    void SetParent(Ref<Transform> parent, bool keepWorldPose = true);
    bool IsUnder(const Transform& ancestor) const;  // also true of itself
    int ChildCount() const { return children_.Count(); }
    Ref<Transform> Child(int index) const { return children_[index]; }
    // Copy the list if the loop's body may add or move children.
    const List<Ref<Transform>>& Children() const { return children_; }
    Ref<Transform> FindChild(std::string_view path) const;       // "Arm/Hand"; empty when there is none
    Ref<Transform> FindDescendant(std::string_view name) const;  // depth first
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    // Differs from an earlier reading whenever the world pose may have changed since.
    std::uint32_t Version() const {
        World();
        return version_;
    }
    // The watcher's OnTransformChanged is called at the first change of the world pose after each reading of it. It
    // should only take note: the tree is in mid-change.
    void Watch(Component& watcher);

private:
    friend struct detail::Lifecycle;
    void Refresh() const;
    void MarkStale();

    Vec3 origin_;
    Vec3 position_;
    Quat rotation_;
    Vec3 scale_{1, 1, 1};
    mutable Mat4 world_;
    mutable Quat worldRotation_;
    mutable std::uint32_t version_ = 0;
    mutable bool stale_ = true;
    Transform* parent_ = nullptr;
    List<Ref<Transform>> children_;
    List<Ref<Component>> watchers_;
};

}  // namespace engine
