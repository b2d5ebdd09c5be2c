/*
 * Draws the world's particles as textured quads from one vertex buffer. Draw takes the visible
 * emitters from far to near, has AddQuad turn each particle into two triangles in world space, and
 * joins neighbouring emitters that share a texture into one batch. Colours are premultiplied, so a
 * single blend mode serves both covering and glowing particles.
 */
#include <algorithm>
#include <cmath>

#include "engine/effects/particles.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/gl.hpp"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec2 uv;
out vec4 tint;
void main() {
    uv = corner;
    tint = color;
    gl_Position = viewProjection * vec4(position, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(picture, uv) * tint; })";

// The order and float counts of the fields must match the geometry's attribute list and the
// shader's locations 0 to 2.
struct Vertex {
    Vec3 position;
    Vec2 corner;
    Vec4 color;  // premultiplied
};

// Gone within 45% of the range, whole beyond it.
float NearFade(float range, float distance) {
    if (range <= 0) return 1;
    // A smooth step: with a range of 2, the factor is 0 up to a distance of 0.9, 0.5 at 1.45 and 1
    // from 2 on.
    const float t = std::clamp((distance - 0.45f * range) / (0.55f * range), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

void AddQuad(std::vector<Vertex>& vertices, const Particles& emitter, const Particles::Particle& particle,
             const Mat4& eye) {
    const bool lying = emitter.facing == Particles::Facing::Ground;
    const Vec3 right = lying ? kRight : Vec3(eye[0]), up = lying ? kForward : Vec3(eye[1]);
    float angle = particle.angle * kDegToRad;
    // Only the part of the velocity across the view counts; flight straight at the eye leaves the
    // angle at 0.
    if (emitter.facing == Particles::Facing::Motion)
        angle = std::atan2(-Dot(particle.velocity, right), Dot(particle.velocity, up));
    Vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * particle.size.x;
    Vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * particle.size.y;

    // Slid towards the eye without changing how it looks, so that the floor cuts no straight edge into it.
    Vec3 center = particle.position;
    if (const float distance = Distance(eye[3], center); !lying && distance > 0) {
        // Position and size shrink by the same factor, so the outline on screen stays put. A
        // particle 1 wide at distance 5 gets 0.9: it moves to 4.5 and is drawn 0.9 wide. The cap
        // stops it half way to the eye.
        const float nearer = 1 - std::min(0.5f * particle.size.x / distance, 0.5f);
        center = Lerp(Vec3(eye[3]), center, nearer);
        across *= nearer;
        along *= nearer;
    }
    const Color& color = particle.color;
    // With a glow of 1 the alpha is 0, so the colour is added and hides nothing; with 0 it covers
    // as usual. The fade uses the particle's true position, not the slid one.
    const Vec4 paint = Vec4(color.r, color.g, color.b, 1 - emitter.glow) * color.a *
                       NearFade(emitter.fadeNear, Distance(eye[3], particle.position));
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)})
        vertices.push_back({center + across * (corner.x - 0.5f) + along * (0.5f - corner.y), corner, paint});
}

void Draw(const render::View& view) {
    const Mat4 eye = view.Pose();
    auto emitters = Particles::Visible().Where([&](const auto& emitter) { return view.Shows(*emitter->object); });
    // The parts of one effect keep their order, so a later child is always on top.
    std::ranges::stable_sort(emitters, std::greater(), [&](const auto& emitter) {
        // Measuring to the lead gives all parts of an effect the same distance, which the stable
        // sort relies on.
        return Distance(emitter->Lead().transform->Position(), eye[3]);
    });

    struct Batch {
        GLuint texture;
        std::size_t first, count;
    };
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    for (const auto& emitter : emitters) {
        const std::size_t first = vertices.size();
        for (const auto& particle : emitter->Snapshot()) AddQuad(vertices, *emitter, particle, eye);
        if (vertices.size() == first) continue;
        const GLuint texture = emitter->picture->Handle();
        // Only neighbours are joined, since gathering equal textures from further apart would
        // break the order from far to near.
        if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, first, 0});
        batches.back().count = vertices.size() - batches.back().first;
    }
    if (batches.empty()) return;

    // Made at the first draw that has something to show, because GL objects need a current
    // context, which static initialisation cannot count on.
    static gl::Program program(kVertexShader, kFragmentShader);
    static gl::Geometry geometry(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, position)},
                                                  {2, GL_FLOAT, offsetof(Vertex, corner)},
                                                  {4, GL_FLOAT, offsetof(Vertex, color)}});
    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Test);
    program.Use();
    program.Set("viewProjection", view.ViewProjection());
    geometry.SetVertices(vertices.data(), vertices.size());
    for (const Batch& batch : batches) {
        gl::BindTexture(batch.texture);
        geometry.Draw(batch.first, batch.count);
    }
}

const render::DrawHook kHook{render::Stage::World, Draw, -1};

}  // namespace
}  // namespace engine
