/*
 * Turns a tree of parts into one mesh of vertices, sections of triangles and joints. The builder
 * walks the tree depth first, multiplying placements into one matrix and handing down colour,
 * gloss and joint. Each leaf is tessellated and painted in its own space, and only then carried
 * into the mesh. All leaves share one vertex array, while a leaf's triangles go to the section
 * that matches its features.
 */
#include "engine/render/part.hpp"

namespace engine::render {
namespace {

constexpr float kSmallestPart = 2.2f;  // in tolerances

// What a part takes from the groups around it.
struct Inherited {
    Mat4 matrix{1};
    // The flips alone, without placement: a part that names a bone starts from here instead of
    // from `matrix`.
    Mat4 mirroring{1};
    bool otherSide = false;
    size_t joint = 0;
    Color color;
    float glow = 0, gloss = 0.5f;
    bool tint = true;
};

// LeftHand becomes RightHand and HandL becomes HandR; a name with neither mark comes back
// unchanged. Returning at the first match keeps the second pair from undoing the swap. The name
// must not be empty, which AddCopy checks.
std::string OtherSide(std::string bone) {
    for (const auto& [side, other] :
         {std::pair<std::string_view, std::string_view>{"Left", "Right"}, {"Right", "Left"}})
        if (const size_t at = bone.find(side); at != std::string::npos) return bone.replace(at, side.size(), other);
    if (bone.back() == 'L' || bone.back() == 'R') bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

Bounds BoundsOf(const Surface& surface) {
    Bounds bounds = NoBounds();
    for (const SurfacePoint& point : surface.points) bounds = Merged(bounds, {point.position, point.position});
    return bounds;
}

// Gives the points of one part their colours and the coordinates of its pattern or texture.
class Painter {
public:
    Painter(const Part& part, const Inherited& style, const Bounds& bounds)
        : part_(part), style_(style), centre_(bounds.Center()), size_(glm::max(bounds.Size(), 1e-6f)) {
        const auto& pattern = part.stripes  ? part.stripes
                              : part.checks ? part.checks
                              : part.dots   ? part.dots
                                            : part.ripples;
        pattern_ = pattern ? &*pattern : nullptr;
        // The image is laid across the thinnest axis. A pattern's own direction takes the place of
        // the sizes, negated so that its strongest axis counts as the thinnest. With no pattern, a
        // wall of 0.2 by 3 by 4 takes z and y, a floor of 2 by 0.1 by 2 takes x and z, and a cube
        // keeps x and y.
        const Vec3 thinness = pattern && pattern->along ? -glm::abs(*pattern->along) : size_;
        if (thinness.x < thinness.y - 1e-4f && thinness.x < thinness.z - 1e-4f && (pattern || size_.x * 2 < size_.z))
            axes_ = {2, 1};
        else if (thinness.y < thinness.z * 0.8f - 1e-4f)
            axes_ = {0, 2};
    }

    unsigned Features() const {
        const bool clear = style_.color.a < 1 || (part_.gradient && part_.gradient->a < 1);
        return (part_.ripples ? kRipples : pattern_ ? kPattern : 0u) | (clear ? kBlended : 0u);
    }

    Vertex Paint(const SurfacePoint& point) const {
        // `share` runs from 0 to 1 across the part's bounds, so a gradient rises from bottom to
        // top.
        const Vec3 offset = point.position - centre_, share = offset / size_ + 0.5f;
        Color color = point.oddWedge ? part_.wedges->color : style_.color;
        if (part_.gradient && !point.oddWedge) color = Lerp(color, *part_.gradient, share.y);
        Vertex vertex{.uv = {share[axes_.x], 1 - share[axes_.y]},
                      .color = ToRgba(ToVec4(color)),
                      .gloss = std::uint8_t(Clamp01(style_.gloss) * 127),
                      .glow = std::uint8_t(Clamp01(style_.glow) * 255),
                      .tinted = style_.tint,
                      .joint = std::uint16_t(style_.joint)};
        if (!pattern_) return vertex;

        // Cells are counted from a corner, and a little shrunk, so that no side lies exactly on a cell's border.
        const Vec3 place =
            (offset * 0.998f + (part_.dots ? kZero : size_ / 2.f)) * glm::abs(part_.scale) / pattern_->size;
        // At scale 1, a part 1 wide with a pattern of size 0.25 gets places from 0.004 to 3.996,
        // four cells. Dots count from the centre instead: -1.996 to 1.996.
        vertex.uv = part_.stripes ? Vec2(Dot(place, Normalized(pattern_->along.value_or(kUp))), 0)
                                  : Vec2(place[axes_.x], place[axes_.y]);
        vertex.pattern = ToRgba(ToVec4(pattern_->color));
        // The pattern colour's alpha is given up to carry the kind. Ripples have none here:
        // Features marks them for their section.
        vertex.pattern.a = std::uint8_t(part_.stripes  ? PatternKind::Stripes
                                        : part_.checks ? PatternKind::Checks
                                        : part_.dots   ? PatternKind::Dots
                                                       : PatternKind::None);
        return vertex;
    }

private:
    const Part& part_;
    const Inherited& style_;
    const Pattern* pattern_;
    Vec3 centre_, size_;
    glm::ivec2 axes_{0, 1};
};

class Builder {
public:
    explicit Builder(float tolerance) : tolerance_(tolerance) {}

    void Add(const std::vector<Part>& parts, const Inherited& outer) {
        for (const Part& part : parts) AddMirrored(part, outer, part.mirror);
    }

    MeshData mesh;

private:
    // Each letter doubles the copies: "xz" makes four. `outer` is passed by value, so the
    // unflipped branch does not see the flip. The flip precedes the part's placement, so a part at
    // x = 1 is repeated at x = -1.
    void AddMirrored(const Part& part, Inherited outer, std::string_view axes) {
        if (axes.empty()) {
            for (int copy = 0; copy < part.around; ++copy) AddCopy(part, outer, copy);
            return;
        }
        AddMirrored(part, outer, axes.substr(1));
        Mat4 flip(1);
        flip[axes[0] - 'x'] *= -1;
        outer.matrix *= flip;
        outer.mirroring *= flip;
        outer.otherSide ^= axes[0] == 'x';
        AddMirrored(part, outer, axes.substr(1));
    }

    void AddCopy(const Part& part, Inherited style, int copy) {
        if (!part.bone.empty()) {
            style.joint = BoneJoint(style.otherSide ? OtherSide(part.bone) : part.bone);
            // The groups' placement is dropped, since the part is placed from its bone; the flips
            // must stay, or both sides would be alike.
            style.matrix = style.mirroring;
        }
        const float share = float(copy) / float(part.around);
        // The turn comes before the offset, so copies stand in a ring about y: four of them at 0,
        // 90, 180 and 270 degrees.
        style.matrix *= Compose(kZero, Euler(0, 360 * share, 0), kOne) * Compose(part.at, Euler(part.rotate), kOne);
        if (part.Moves()) {
            // Recorded before the part's own scale is applied. What lies below then hangs from the
            // new joint.
            mesh.joints.push_back({{}, style.joint, part, style.matrix, glm::inverse(style.matrix)});
            mesh.joints.back().motion.phase += 2 * share;
            style.joint = mesh.joints.size() - 1;
        }
        style.matrix *= Compose(kZero, {}, part.scale);
        style.color =
            part.colors.empty() ? part.color.value_or(style.color) : part.colors[size_t(copy) % part.colors.size()];
        style.glow = part.glow.value_or(style.glow);
        style.gloss = part.gloss.value_or(style.gloss);
        style.tint = part.tint.value_or(style.tint);

        if (const MeshSource* group = (part.mesh ? part.mesh->parts : part.parts).Source())
            Add(group->parts, style);
        else
            AddShape(part, style);
    }

    size_t BoneJoint(const std::string& bone) {
        for (size_t i = 0; i < mesh.joints.size(); ++i)
            if (mesh.joints[i].bone == bone) return i;
        mesh.joints.push_back({bone});
        return mesh.joints.size() - 1;
    }

    void AddShape(const Part& part, const Inherited& style) {
        // Brings the tolerance into the part's own space: at a scale of 2, 0.02 becomes 0.01. The
        // size compared below is in that space too.
        const float tolerance = tolerance_ / LargestScale(style.matrix);
        Surface surface = Tessellate(part, tolerance);
        const Bounds bounds = BoundsOf(surface);
        const Vec3 size = bounds.Size();
        // A part dropped here keeps its joint, so joint numbers are the same at every tolerance.
        if (std::max({size.x, size.y, size.z}) < kSmallestPart * tolerance && tolerance_ != kReferenceTolerance) return;

        const Painter painter(part, style, bounds);
        const auto base = std::uint32_t(mesh.vertices.size());
        for (const SurfacePoint& point : surface.points) mesh.vertices.push_back(painter.Paint(point));
        surface.Transform(style.matrix);
        for (size_t i = 0; i < surface.points.size(); ++i) {
            mesh.vertices[base + i].position = surface.points[i].position;
            mesh.vertices[base + i].normal = surface.points[i].normal;
        }
        AddTriangles(surface, base, mesh.Indices(painter.Features()));
    }

    // Drops the triangles without area and winds the others to face the way their normals do.
    static void AddTriangles(const Surface& surface, std::uint32_t base, std::vector<std::uint32_t>& indices) {
        for (size_t i = 0; i < surface.indices.size(); i += 3) {
            std::uint32_t a = surface.indices[i], b = surface.indices[i + 1], c = surface.indices[i + 2];
            const SurfacePoint &pa = surface.points[a], &pb = surface.points[b], &pc = surface.points[c];
            const Vec3 ab = pb.position - pa.position, ac = pc.position - pa.position, face = glm::cross(ab, ac);
            const float longest = std::max(glm::dot(ab, ab), glm::dot(ac, ac));
            // Measured against the longer edge, so a tiny but well-shaped triangle stays: with two
            // square sides of 0.001, 1e-12 is compared with 1e-22.
            if (glm::dot(face, face) <= 1e-10f * longest * longest) continue;
            // A mirrored matrix reverses the winding, and back-face culling would then hide the
            // outside.
            if (glm::dot(face, pa.normal + pb.normal + pc.normal) < 0) std::swap(b, c);
            indices.insert(indices.end(), {base + a, base + b, base + c});
        }
    }

    float tolerance_;
};

}  // namespace

MeshData BuildMesh(const std::vector<Part>& parts, float tolerance) {
    Builder builder(tolerance);
    builder.Add(parts, {});
    // A shape's meshes are kept for as long as the scene: none holds room it will never fill.
    builder.mesh.vertices.shrink_to_fit();
    for (Section& section : builder.mesh.sections) section.indices.shrink_to_fit();
    builder.mesh.Finish();
    // A plain return would copy the whole mesh, because a member is not moved by itself.
    return std::move(builder.mesh);
}

}  // namespace engine::render
