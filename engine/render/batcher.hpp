#pragma once

#include "engine/render/draw_state.hpp"
#include "engine/render/gl.hpp"

namespace engine::render {

// A mesh to be drawn in one pass.
struct Item {
    const MeshData* mesh;
    const std::vector<Mat4>* pose;
    Lease* lease;
    Look look;
    unsigned features = 0;  // besides those of its sections
    GLuint texture = 0;
    float distance = 0;
};

// One draw call.
struct Batch {
    unsigned features;
    GLuint texture;
    size_t firstIndex, indexCount;
};

// Keeps every mesh in one buffer, already posed and painted, so that a whole pass takes a handful of draws whatever
// it shows. A mesh is written again only when it has moved or changed colour, through a small staging block: the
// buffer's contents are held by GL alone.
class Batcher {
public:
    static Batcher& Shared();

    // Solid batches come first, the untextured leading and nearest items first; then the blended ones, farthest first.
    // They hold until the next call.
    std::vector<Batch> Prepare(std::span<const Item> items);
    void Draw(const Batch& batch) const { geometry_.DrawIndexed(batch.firstIndex, batch.indexCount); }

private:
    struct PackedVertex {
        Vec3 position;
        glm::i8vec4 normalAndGloss;
        Rgba color, pattern, emissionAndGlow;
        Vec2 uv;
    };

    Batcher();
    void MakeRoom(std::span<const Item> items);
    bool HasRoom(const Item& item) const;
    void Write(const Item& item);
    void Upload();

    // Vertices written to the staging block, bound for the buffer from this place on.
    struct Written {
        size_t first, staged, count;
    };

    gl::Geometry geometry_;
    size_t capacity_ = 0;
    std::vector<PackedVertex> staged_;
    size_t stagedUsed_ = 0;
    std::vector<Written> written_;
    std::vector<std::uint32_t> indices_;
    size_t used_ = 0;
    std::uint64_t epoch_ = 1;
};

}  // namespace engine::render
