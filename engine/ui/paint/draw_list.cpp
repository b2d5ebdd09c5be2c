/*
 * Sends a finished list to OpenGL. Submit uploads all vertices once and then walks the batches in
 * order, which is the painting order, back to front. Each batch either draws its range of vertices
 * with one of two variants of a single shader or hands over to a guest callback. Blending and
 * depth are set once, before the loop.
 */
#include "engine/ui/paint/draw_list.hpp"

#include "engine/render/gl.hpp"
#include "engine/ui/paint/atlas.hpp"

namespace engine::ui {
namespace {

// The inputs must match Vertex and the attributes listed in Submit. Sizes and rim can be flat
// because a fill gives the same ones to all its vertices.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
layout(location = 2) in vec4 texel;
layout(location = 3) in vec4 shape;
layout(location = 4) in vec3 edge;
uniform mat4 projection;
out vec4 tint;
out vec4 place;
flat out vec4 sizes;
flat out vec3 rim;
void main() {
    gl_Position = projection * vec4(position, 1.0);
    tint = color;
    place = vec4(shape.xy, texel.xy);
    sizes = vec4(shape.zw, texel.zw);
    rim = edge;
})";

// Depth is the distance inside the rounded edge, negative outside. With a ramp of 2 pixels, cover
// is 0 at depth -1, a half at 0 and 1 from depth 1 on, then smoothed. A stroke's inner edge is
// treated alike through rim.z - depth, and the smaller of the two counts.
constexpr const char* kFragmentShader = R"(
in vec4 tint;
in vec4 place;
flat in vec4 sizes;
flat in vec3 rim;
out vec4 result;
uniform sampler2D picture;
void main() {
    vec2 beyond = abs(place.xy) - sizes.xy;
    float depth = rim.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
    float cover = clamp(min(depth, rim.z - depth) * rim.y + 0.5, 0.0, 1.0);
    result = tint * (cover * cover * (3.0 - 2.0 * cover));
#ifdef PICTURE
    result *= clamp(texture(picture, place.zw) * sizes.z + sizes.w, 0.0, 1.0);
#endif
})";

const gl::Program& ProgramFor(Shading shading) {
    // Both are built at the first call, which therefore needs a current context, and are not
    // destroyed at exit.
    static const auto& picture = *new gl::Program(kVertexShader, kFragmentShader, "#define PICTURE\n");
    static const auto& plain = *new gl::Program(kVertexShader, kFragmentShader);
    return shading == Shading::Picture ? picture : plain;
}

void SetScissor(const std::optional<Area>& pixels) {
    if (!pixels) return glDisable(GL_SCISSOR_TEST);
    // Both corners are rounded before subtracting, so that areas sharing an edge meet: 10.4 to
    // 20.6 gives 10 to 21. A negative size would be an OpenGL error.
    const glm::ivec2 corner = glm::round(pixels->min), size = glm::max(glm::ivec2(glm::round(pixels->max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void DrawGuest(const Batch& batch) {
    // Must live until the guest has returned, since Submit does not set blending and depth again
    // for the batches that follow.
    const gl::SavedState saved;
    saved.RestoreScissor();
    const glm::ivec2 corner = glm::round(batch.viewport.min), size = glm::round(batch.viewport.Size());
    glViewport(corner.x, corner.y, size.x, size.y);
    batch.guest();
}

}  // namespace

void Submit(const DrawList& list, const Mat4& projection, bool depthTest) {
    if (list.batches.empty()) return;
    static auto& geometry = *new gl::Geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                               {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                                                               {4, GL_FLOAT, offsetof(Vertex, texel)},
                                                               {4, GL_FLOAT, offsetof(Vertex, shape)},
                                                               {3, GL_FLOAT, offsetof(Vertex, edge)}});
    geometry.SetVertices(list.vertices.data(), list.vertices.size());
    // One blend state serves normal and additive fills, as additive ones carry an alpha of 0 and
    // so leave what is beneath at full strength.
    gl::SetState(gl::Blend::Premultiplied, depthTest ? gl::Depth::Test : gl::Depth::Off);

    for (const Batch& batch : list.batches) {
        SetScissor(batch.scissor);
        if (batch.guest) {
            DrawGuest(batch);
            continue;
        }
        gl::BindTexture(batch.texture ? batch.texture : atlas::Handle());
        const gl::Program& program = ProgramFor(batch.shading);
        // Chosen anew for each batch, as the shading may differ and a guest may have drawn in
        // between.
        program.Use();
        program.Set("projection", projection);
        geometry.Draw(batch.first, batch.count);
    }
    // Leaves the scissor test off, so the last batch's area does not clip later drawing.
    SetScissor({});
}

}  // namespace engine::ui
