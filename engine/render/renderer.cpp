/*
 * Turns a renderer's fields into what a frame needs: a combined look, one world matrix per joint
 * of its mesh, and a world box around it. OnEnable and OnDisable keep the roster of live
 * renderers. DrawState::Update asks the virtual Geometry for a mesh first and GeometryToWorld
 * second, and that order matters because a sprite's matrix reads the picture that its Geometry has
 * checked. The joints then follow in index order, each from its parent or from a named bone.
 */
#include "engine/render/renderer.hpp"

#include "engine/animation/animator.hpp"
#include "engine/content/declare.hpp"
#include "engine/render/draw_state.hpp"
#include "engine/render/model.hpp"
#include "engine/render/part.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace engine {
namespace render {

// The roster is allocated once and never destroyed, so a renderer that is disabled while statics
// are torn down at exit still finds it.
Roster<Renderer>& LiveRenderers() {
    static auto& renderers = *new Roster<Renderer>;
    return renderers;
}

Look LookOf(const Renderer& renderer) {
    Look look{.color = ToVec4(renderer.tint), .emission = ToVec3(renderer.emission), .offset = renderer.textureOffset};
    // Opacities multiply: a tint alpha of 1, a renderer opacity of 0.5 and a material opacity of
    // 0.5 end as 0.25. Emission and offsets add up instead, while tiling and unlit come from the
    // material alone.
    look.color.a *= renderer.opacity;
    if (const Material* material = renderer.material.Pointer()) {
        look.color *= ToVec4(material->color) * Vec4(1, 1, 1, material->opacity);
        look.emission += ToVec3(material->emission);
        look.tiling = material->tiling;
        look.offset += material->offset;
        look.unlit = material->unlit;
    }
    return look;
}

bool DrawState::Update(Renderer& renderer, Vec3 eye, Quat eyeRotation, float seconds) {
    const MeshData* mesh = renderer.Geometry(kReferenceTolerance, eye);
    // Nothing to draw leaves pose and bounds as the last successful update set them, so callers
    // must heed the result.
    if (!mesh) return false;
    pose.resize(mesh->joints.size());
    pose[0] = renderer.GeometryToWorld(eyeRotation);
    // Taken once, from the place of the first update, so that a moving object does not jump in its
    // motion. At (1, 0, 0) it is 0.371; a neighbour elsewhere usually gets another value and moves
    // out of step.
    if (!phase_) phase_ = glm::fract(Dot(pose[0][3], {0.371f, 0.213f, 0.529f}));
    bounds = Transformed(mesh->joints[0].bounds, pose[0]);
    skinned = false;
    for (size_t i = 1; i < pose.size(); ++i) {
        const Joint& joint = mesh->joints[i];
        // A joint without a bone builds on its parent's matrix, so parents must come before their
        // children in the list. A joint with a bone takes that bone's world matrix and ignores
        // parent, pivot and motion.
        pose[i] = joint.bone.empty()
                      ? pose[joint.parent] * joint.pivot * joint.motion.At(seconds, *phase_) * joint.fromPivot
                      : BoneToWorld(*renderer.transform, i, joint.bone);
        skinned |= !joint.bone.empty();
        bounds = Merged(bounds, Transformed(joint.bounds, pose[i]));
    }
    return !IsEmpty(bounds);
}

const Mat4& DrawState::BoneToWorld(Transform& model, size_t joint, const std::string& name) {
    bones_.resize(pose.size());
    Ref<Transform>& bone = bones_[joint];
    // The name is compared again on each call, so a renamed bone, or a mesh with other bones,
    // leads to a new search. A failed search leaves the slot empty and is repeated next time.
    if (bone && bone->Name() == name) return bone->World();
    bone = model.FindDescendant(name);
    // A prop kept in a group of the character finds the skeleton below the character's animator.
    if (!bone && model.Parent()) {
        const Ref<Animator> rig = model.Parent()->GetInParent<Animator>();
        bone = (rig ? *rig->transform : *model.Parent()).FindDescendant(name);
    }
    // A bone that is nowhere to be found leaves its joint at the model's own place.
    return bone ? bone->World() : model.World();
}

}  // namespace render

Renderer::Renderer() = default;
Renderer::~Renderer() = default;
void Renderer::OnEnable() { render::LiveRenderers().Add(*this); }
void Renderer::OnDisable() { render::LiveRenderers().Remove(*this); }
Mat4 Renderer::GeometryToWorld(Quat) const { return transform->World(); }

render::DrawState& Renderer::State() {
    if (!state_) state_ = std::make_unique<render::DrawState>();
    return *state_;
}

Bounds Renderer::WorldBounds() {
    render::DrawState state;  // its own, so that the answer does not depend on what was drawn
    // Measured at time 0 with an unturned eye at the origin. Without geometry the box shrinks to
    // the renderer's position.
    return state.Update(*this, kZero, {}, 0) ? state.bounds : Bounds{transform->Position(), transform->Position()};
}

const render::MeshData* Model::Geometry(float tolerance, Vec3) {
    render::MeshSource* source = Shape().Source();
    return source ? &source->At(tolerance) : nullptr;
}

const render::MeshData* SpriteRenderer::Geometry(float, Vec3) {
    static const render::MeshData square = [] {
        render::MeshData mesh;
        // The v coordinate runs downwards: v = 0 gives y = 0.5, the upper edge.
        for (Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
            mesh.vertices.push_back({.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .uv = uv, .glow = 255});
        mesh.Indices(render::kBlended | render::kDoubleSided) = {0, 1, 2, 1, 3, 2};
        mesh.Finish();
        return mesh;
    }();
    return sprite ? &square : nullptr;
}

// Needs a sprite. The unit square is scaled to the picture's proportions: 200 by 100 pixels at
// height 0.6 become 1.2 wide.
Mat4 SpriteRenderer::GeometryToWorld(Quat eyeRotation) const {
    const Vec2 pixels = sprite->Size();
    return Compose(transform->Position(), faceCamera ? eyeRotation : transform->Rotation(),
                   transform->WorldScale() * Vec3(height * pixels.x / pixels.y, height, 1));
}

// An unknown name reads as 0 and is not added to the map; the two getters below likewise give a
// zero vector and null.
float Material::GetFloat(const std::string& name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
}

Vec4 Material::GetVector(const std::string& name) const {
    const auto found = vectors_.find(name);
    return found == vectors_.end() ? Vec4(0) : found->second;
}

Ref<Texture> Material::GetTexture(const std::string& name) const {
    const auto found = textures_.find(name);
    return found == textures_.end() ? nullptr : found->second;
}

ASSET(Material, Asset, FIELDS(color, texture, tiling, offset, opacity, emission, unlit, doubleSided, renderQueue));
COMPONENT(Renderer, Component, FIELDS(material, tint, opacity, emission, textureOffset, castShadow),
          ACTIONS(SetMaterial, SetTint));
COMPONENT(Model, Renderer, FIELDS(parts, mesh));
COMPONENT(SpriteRenderer, Renderer, FIELDS(sprite, height, faceCamera));

}  // namespace engine
