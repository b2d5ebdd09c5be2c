/*
 * Copies an object with its components and everything below it, and returns the counterpart of
 * what was passed in. Copier first copies the whole tree while noting which copy stands for which
 * original, then Remap passes that finished map to every copied field. The tree stays detached
 * until Lifecycle::Enter puts it under its parent at the end.
 */
#include "engine/content/types.hpp"
#include "engine/core/lifecycle.hpp"

namespace engine::detail {
namespace {

struct Copier {
    content::CloneMap copies;
    std::vector<std::pair<Object*, const content::TypeInfo*>> components;

    GameObject& Copy(const GameObject& original, Transform* parent) {
        GameObject& copy = Lifecycle::NewDetached(original.name, parent);
        copy.tag = original.tag;
        copy.layer = original.layer;
        Lifecycle::Preset(copy, original.ActiveSelf());
        const Transform& pose = *original.transform;
        copy.transform->SetLocalPosition(pose.LocalPosition());
        copy.transform->SetLocalRotation(pose.LocalRotation());
        copy.transform->SetLocalScale(pose.LocalScale());
        copies[&original] = &copy;
        copies[&pose] = copy.transform.Pointer();
        for (const auto& component : original.Components()) CopyComponent(*component, copy);
        for (const auto& child : pose.Children()) Copy(*child->object, copy.transform.Pointer());
        return copy;
    }

    // A class that is not declared, such as a helper that another component added for itself, is not copied.
    void CopyComponent(Component& original, GameObject& onto) {
        const content::TypeInfo* type = content::FindType(typeid(original));
        if (!type || !type->create) return;
        Object* copy = type->create();
        Lifecycle::Attach(onto, std::unique_ptr<Component>(static_cast<Component*>(copy)));
        Lifecycle::Preset(static_cast<Component&>(*copy), original.IsEnabled());
        // Only declared fields are carried over. Other members keep the values of a new component,
        // so a copied VirtualCamera starts without the lag of its original.
        for (const content::Field& field : type->fields)
            field.type->copy(field.address(static_cast<Object*>(&original)), field.address(copy));
        copies[&original] = copy;
        components.emplace_back(copy, type);
    }

    // Has to wait for the whole tree, because a field may refer to an object that is copied later.
    void Remap() const {
        for (const auto& [component, type] : components)
            for (const content::Field& field : type->fields) field.type->remap(field.address(component), copies);
    }
};

}  // namespace

Object* Clone(Object& original, const Placement& placement) {
    const auto* holder = dynamic_cast<Lookups*>(&original);
    if (!holder) throw Fault(fmt::format("{} is not an object and cannot be copied", original.Describe()));
    if (placement.position && !IsFinite(*placement.position)) throw Fault("the position is not finite");

    Copier copier;
    // Copied without a parent even if one is given. If that parent lay inside the original, the
    // walk over its children would otherwise come upon the copy itself.
    GameObject& copy = copier.Copy(*holder->transform->object, nullptr);
    copier.Remap();
    copy.name += "(Clone)";
    Transform* parent = placement.parent.Pointer();
    if (placement.position) {
        // The copy has no parent yet, so the world pose is converted to the parent's space here:
        // 12 along x under an unturned, unscaled parent at 10 becomes 2. The rotation is read
        // whenever a position is set, so the two must be given together. With no position the
        // original's local pose stays.
        copy.transform->SetPose(parent ? parent->InverseTransformPoint(*placement.position) : *placement.position,
                                parent ? Inverse(parent->Rotation()) * *placement.rotation : *placement.rotation);
    }
    Lifecycle::Enter({copy.transform}, parent);
    // For a component this is the copied component, not the object that holds it.
    return copier.copies[&original];
}

}  // namespace engine::detail
