#pragma once

#include "engine/core/world.hpp"
#include "engine/render/mesh_data.hpp"
#include "engine/render/renderer.hpp"

namespace engine::render {

// How a renderer and its material paint a mesh.
struct Look {
    Vec4 color{1, 1, 1, 1};
    Vec3 emission;
    Vec2 tiling{1, 1}, offset;
    bool unlit = false;

    bool operator==(const Look&) const = default;
};

// A mesh's place in the batcher's buffer, and what was put there.
struct Lease {
    std::uint64_t epoch = 0, edition = 0;
    size_t first = 0, capacity = 0;
    std::vector<Mat4> pose;
    Look look;
};

// What drawing remembers of a renderer.
struct DrawState {
    std::vector<Mat4> pose;  // from each joint to the world
    Bounds bounds;
    bool skinned = false;
    Lease lease, shadowLease;

    // Works out `pose` and `bounds`; false when there is nothing to draw.
    bool Update(Renderer& renderer, Vec3 eye, Quat eyeRotation, float seconds);

private:
    const Mat4& BoneToWorld(Transform& model, size_t joint, const std::string& name);

    std::vector<Ref<Transform>> bones_;
    std::optional<float> phase_;
};

Look LookOf(const Renderer& renderer);
Roster<Renderer>& LiveRenderers();

}  // namespace engine::render
