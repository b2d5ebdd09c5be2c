/*
 * Turns the items of a pass into a few draw calls over one shared vertex buffer. `Prepare` first
 * makes room for the whole pass, then writes the meshes that changed through the staging block,
 * sorts their sections and joins neighbours of equal state into batches. Each mesh holds a lease
 * on a stretch of the buffer, which is valid only while its epoch matches the batcher's. Indices
 * are rebuilt on every call, vertices are not.
 */
#include "engine/render/batcher.hpp"

namespace engine::render {
namespace {

constexpr size_t kLeastVertices = 1 << 18;
constexpr size_t kStagedVertices = 1 << 14;  // written meshes are uploaded once they fill this many

struct Run {
    const Item* item;
    const Section* section;
    unsigned features;

    // Solid runs are grouped by texture and features, then sorted nearest first. Blended ones put
    // zeros there, so distance alone decides: 2 and 9 become -2 and -9, and the one at 9 is drawn
    // first.
    auto Order() const {
        const bool blended = features & kBlended;
        return std::tuple(blended, blended ? 0 : item->texture, blended ? 0 : features,
                          blended ? -item->distance : item->distance);
    }
};

}  // namespace

Batcher& Batcher::Shared() {
    static Batcher batcher;
    return batcher;
}

Batcher::Batcher()
    : geometry_(sizeof(PackedVertex), {{3, GL_FLOAT, offsetof(PackedVertex, position)},
                                       {4, GL_BYTE, offsetof(PackedVertex, normalAndGloss)},
                                       {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color)},
                                       {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, pattern)},
                                       {4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, emissionAndGlow)},
                                       {2, GL_FLOAT, offsetof(PackedVertex, uv)}}) {}

std::vector<Batch> Batcher::Prepare(std::span<const Item> items) {
    // Has to come before any `Write`, which hands out leases without checking the capacity; a new
    // epoch halfway would also void meshes already written in this pass.
    MakeRoom(items);
    std::vector<Run> runs;
    for (const Item& item : items) {
        Write(item);
        for (const Section& section : item.mesh->sections) {
            const unsigned features = section.features | item.features;
            // Blended runs cannot be sorted by feature, so they all take the same ones.
            runs.push_back({&item, &section, features & kBlended ? features | kPattern : features});
        }
    }
    // Sends what is still staged, since `Write` uploads by itself only when the block is full.
    Upload();
    // Stable, so runs of equal order keep the order of their items.
    std::ranges::stable_sort(runs, {}, &Run::Order);

    std::vector<Batch> batches;
    indices_.clear();
    for (const auto& [item, section, features] : runs) {
        // Only neighbours are joined, so blended runs share a batch just where the distance order
        // happens to put equal states side by side.
        if (batches.empty() || batches.back().features != features || batches.back().texture != item->texture)
            batches.push_back({features, item->texture, indices_.size(), 0});
        const size_t start = indices_.size();
        // Section indices count from the mesh's own first vertex. With a lease that begins at
        // 1000, index 2 becomes 1002.
        const auto base = std::uint32_t(item->lease->first);
        indices_.insert(indices_.end(), section->indices.begin(), section->indices.end());
        for (size_t i = start; i < indices_.size(); ++i) indices_[i] += base;
        // A mirroring pose reverses the winding of triangles, so 0, 1, 2 is turned back as 1, 0,
        // 2. The first matrix decides for the whole mesh, and the pose must therefore not be
        // empty.
        if (glm::determinant(glm::mat3(item->pose->front())) < 0)
            for (size_t i = start; i < indices_.size(); i += 3) std::swap(indices_[i], indices_[i + 1]);
        batches.back().indexCount += section->indices.size();
    }
    geometry_.SetIndices(indices_);
    return batches;
}

bool Batcher::HasRoom(const Item& item) const {
    return item.lease->epoch == epoch_ && item.lease->capacity >= item.mesh->vertices.size();
}

// Room is never handed back one lease at a time: when the buffer is full, all leases end.
void Batcher::MakeRoom(std::span<const Item> items) {
    size_t wanted = 0, total = 0;
    for (const Item& item : items) {
        total += item.mesh->vertices.size();
        if (!HasRoom(item)) wanted += item.mesh->vertices.size();
    }
    // Only meshes without a valid lease need new room, so an unchanged pass fits even into a full
    // buffer.
    if (used_ + wanted <= capacity_) return;
    // The new epoch makes `HasRoom` false for every lease, so the whole pass is written again.
    // Three times its size leaves room for later growth: 100,000 vertices ask for 300,000, while
    // 50,000 ask for 150,000 and get at least the minimum of 262,144.
    ++epoch_;
    used_ = 0;
    capacity_ = std::max({capacity_, kLeastVertices, 3 * total});
    geometry_.SetVertices(nullptr, capacity_);
}

void Batcher::Write(const Item& item) {
    Lease& lease = *item.lease;
    const MeshData& mesh = *item.mesh;
    const Look& look = item.look;
    if (!HasRoom(item)) {
        // The fresh lease has an empty pose, which differs from any real one, so the check below
        // cannot skip the write.
        lease = {.epoch = epoch_, .first = used_, .capacity = mesh.vertices.size()};
        used_ += lease.capacity;
    }
    if (lease.edition == mesh.edition && lease.look == look && lease.pose == *item.pose) return;
    lease.edition = mesh.edition;
    lease.look = look;
    lease.pose = *item.pose;

    const Vec4 fade(1, 1, 1, look.color.a);
    const bool plain = look.color == Vec4(1);
    const Rgba emission = ToRgba(Vec4(look.emission, 0));
    // One past the last joint, so the first vertex always computes the matrix for normals.
    size_t joint = mesh.joints.size();
    glm::mat3 forNormals;
    // The pending meshes go up before the block is resized or reused, and before this one is
    // noted, because `Upload` clears the notes. A mesh is never split: one above 16,384 vertices
    // gets a block of its own size.
    if (stagedUsed_ + mesh.vertices.size() > staged_.size()) {
        Upload();
        staged_.resize(std::max(kStagedVertices, mesh.vertices.size()));
    }
    written_.push_back({lease.first, stagedUsed_, mesh.vertices.size()});
    PackedVertex* out = staged_.data() + stagedUsed_;
    stagedUsed_ += mesh.vertices.size();
    for (const Vertex& vertex : mesh.vertices) {
        const Mat4& matrix = lease.pose[vertex.joint];
        if (std::exchange(joint, vertex.joint) != vertex.joint) {
            const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
            // The cross products form the cofactor matrix, which keeps normals upright under
            // uneven scaling and needs no division, so a scale of zero does no harm. Its sign
            // follows the determinant, hence the flip for mirrored poses.
            forNormals = glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
            if (glm::dot(forNormals[2], z) < 0) forNormals = -forNormals;
        }
        // Its length is arbitrary and is brought to 127.4 below, which truncates to at most 127
        // and so fits a signed byte. The tiny addend keeps a zero normal from dividing by zero.
        const Vec3 normal = forNormals * vertex.normal;
        *out = {Vec3(matrix * Vec4(vertex.position, 1)),
                glm::i8vec4(normal * (127.4f / std::sqrt(glm::dot(normal, normal) + 1e-30f)), vertex.gloss),
                vertex.color,
                vertex.pattern,
                Rgba(emission.r, emission.g, emission.b, look.unlit ? 255 : vertex.glow),
                vertex.uv * look.tiling + look.offset};
        if (!plain) {
            // Untinted vertices take the look's alpha alone. The division brings byte colours to
            // the range 0 to 1, and the pattern's fourth component is left out of the tint.
            const Vec4 tint = (vertex.tinted ? look.color : fade) / 255.f;
            out->color = ToRgba(Vec4(vertex.color) * tint);
            out->pattern = ToRgba(Vec4(vertex.pattern) * Vec4(Vec3(tint), 1 / 255.f));
        }
        ++out;
    }
}

// Meshes written one after the other into neighbouring leases go up together.
void Batcher::Upload() {
    for (size_t i = 0; i < written_.size();) {
        // Both places must follow on, in the buffer and in the block: 100 vertices at 0 and 50 at
        // 100 make one upload of 150, while a gap in either starts another.
        auto [first, staged, count] = written_[i];
        while (++i < written_.size() && written_[i].first == first + count && written_[i].staged == staged + count)
            count += written_[i].count;
        geometry_.UpdateVertices(first, staged_.data() + staged, count);
    }
    written_.clear();
    stagedUsed_ = 0;
}

}  // namespace engine::render
