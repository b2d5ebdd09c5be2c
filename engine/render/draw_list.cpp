/*
 * Decides what a view draws and how finely. ListItems gathers once the renderers that are seen or
 * cast a shadow into view, then picks a mesh for each, and picks again with larger tolerances
 * while the triangles exceed the budget. FitShadowBox comes first, since its box decides which
 * casters count and how fine they need be. The items point into each renderer's DrawState, so they
 * must not outlive it.
 */
#include "engine/render/draw_list.hpp"

#include <deque>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/time.hpp"
#include "engine/render/visibility_zone.hpp"

namespace engine::render {
namespace {

constexpr float kFigureDetail = 1.6f;  // characters are what the eye is on
constexpr int kMostCoarsenings = 8;
constexpr float kShadowDrop = 5;  // metres: how far below its foot a shadow may fall, a storey and more

// A renderer that passed the visibility tests. Its scale on screen is kept so that ChooseDetail
// can run repeatedly without testing again.
struct Candidate {
    Renderer* renderer;
    Item item;
    float pixelsPerMetre;
    bool seen, casts;
};

class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        const Mat4 rows = glm::transpose(viewProjection);
        // The clip rule -w <= x <= w, written as planes: w - x >= 0 and w + x >= 0, then the same
        // for y and z. The matrix is transposed because glm indexes columns, not rows.
        for (int i = 0; i < 6; ++i) planes_[i] = rows[3] + rows[i / 2] * (i % 2 ? 1.f : -1.f);
    }

    bool Touches(const Bounds& bounds) const {
        const Vec3 centre = (bounds.min + bounds.max) * 0.5f, half = bounds.max - centre + 2 * kReferenceTolerance;
        return std::ranges::all_of(planes_, [&](Vec4 plane) {
            // The sum is the plane value at the box's corner farthest inside; if even that is
            // negative, the whole box is outside. Only the sign counts, so the planes need no
            // normalizing.
            return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
        });
    }

private:
    Vec4 planes_[6];
};

// Tolerances go in powers of two, so that a shape has few meshes.
const MeshData* MeshFor(Renderer& renderer, float metres, Vec3 eye) {
    // From world metres to the mesh's own units: a thing scaled by 2 gets half the tolerance. It
    // reads the pose, so Update must have succeeded first.
    const float tolerance = metres / LargestScale(renderer.State().pose[0]);
    // A tolerance of 0.03 has a logarithm near -5.06, rounds to -5 and becomes 0.03125. The limits
    // are 2^-11 and 4.
    return renderer.Geometry(std::exp2(Clamp(std::round(std::log2(tolerance)), -11.f, 2.f)), eye);
}

size_t CountTriangles(const std::vector<Item>& items) {
    size_t corners = 0;
    for (const Item& item : items)
        for (const Section& section : item.mesh->sections) corners += section.indices.size();
    return corners / 3;
}

// The box that holds a thing and the shadow it casts, as far down as the shadow may fall.
Bounds WithShadow(const Bounds& bounds, Vec3 along, float reach) {
    const float fall = bounds.max.y - bounds.min.y + kShadowDrop;
    // A thing 3 metres high, with light falling at along.y = -0.5, has a fall of 8 and a shift of
    // 16 metres. The 0.1 keeps level light from dividing by zero, and reach caps the result.
    const Vec3 shift = along * std::min(reach, fall / std::max(-along.y, 0.1f));
    return {glm::min(bounds.min, bounds.min + shift), glm::max(bounds.max, bounds.max + shift)};
}

Item ItemOf(Renderer& renderer, Vec3 eye) {
    DrawState& state = renderer.State();
    // The mesh stays null until ChooseDetail sets it; CountTriangles would read through it.
    Item item{nullptr, &state.pose, &state.lease, LookOf(renderer)};
    item.distance = Distance(eye, state.bounds.Center());
    if (item.look.color.a < 1) item.features |= kBlended;
    if (renderer.material && renderer.material->doubleSided) item.features |= kDoubleSided;
    // The renderer's own texture wins over its material's.
    const Ref<Texture> texture =
        renderer.OwnTexture() || !renderer.material ? renderer.OwnTexture() : renderer.material->texture;
    if (texture) item.texture = texture->Handle();
    return item;
}

std::vector<Candidate> FindCandidates(const View& view, const ShadowBox& shadows) {
    const Mat4 pose = view.Pose();
    const Vec3 eye = pose[3];
    const Quat rotation = LookRotation(pose[2], pose[1]);
    const Frustum seenBy(view.ViewProjection()), litBy(shadows.viewProjection);
    // This element is 0 in a perspective matrix and 1 in an orthographic one.
    const bool perspective = view.projection[3][3] == 0;
    // Pixels that one metre covers at a distance of one metre: 60 degrees and 1080 pixels give
    // 1.73 * 540, about 935. An orthographic view has the same scale at any distance, corrected
    // here for a scaled view matrix.
    const float focalLength =
        view.projection[1][1] * float(view.height) / 2 / (perspective ? 1 : Length(Vec3(pose[1])));

    // Inside a building's room, the rooms that cannot be seen from it are left out, shadows and all.
    const Ref<VisibilityZone> room = view.root ? nullptr : VisibilityZone::Around(eye);

    std::vector<Candidate> candidates;
    const auto consider = [&](Renderer& renderer) {
        // Update comes last in the condition below, so hidden renderers skip its work, yet before
        // anything reads the bounds and pose that it fills in.
        DrawState& state = renderer.State();
        if (!view.Shows(*renderer.object) || (room && !room->Shows(*renderer.object)) ||
            !state.Update(renderer, eye, rotation, Time::RealNow()))
            return;
        const bool seen = seenBy.Touches(state.bounds);
        // A caster counts only if its shadow can fall into the view.
        const bool casts = shadows.pixels && renderer.castShadow && state.bounds.Size().y > 0.02f &&
                           litBy.Touches(state.bounds) &&
                           (seen || seenBy.Touches(WithShadow(state.bounds, shadows.along, shadows.reach)));
        if (!seen && !casts) return;
        const Item item = ItemOf(renderer, eye);
        if (item.look.color.a <= 0) return;
        // A large thing is mostly farther away than its nearest corner.
        const float distance =
            Lerp(Distance(eye, glm::clamp(eye, state.bounds.min, state.bounds.max)), item.distance, 0.4f);
        // Inside a box the distance can reach zero, so an eighth of the box's diagonal is the
        // least that counts. Otherwise the scale would run to infinity and ask for the finest
        // mesh.
        const float scale =
            perspective ? focalLength / std::max(distance, Length(state.bounds.Size()) / 8) : focalLength;
        // Things at half opacity or less cast no shadow, though they may still be drawn.
        candidates.push_back({&renderer, item, scale, seen, casts && item.look.color.a > 0.5f});
    };
    if (view.root)
        for (Renderer* renderer : RenderersUnder(*view.root)) consider(*renderer);
    else
        LiveRenderers().ForEach(consider);
    return candidates;
}

DrawList ChooseDetail(const std::vector<Candidate>& candidates, float pixels, float texel, Vec3 eye) {
    DrawList list;
    for (const auto& [renderer, item, pixelsPerMetre, seen, casts] : candidates) {
        // The error allowed on screen, turned into metres: 0.55 pixels at 67 pixels per metre is
        // about 8 millimetres.
        const float metres = pixels / pixelsPerMetre;
        if (casts) {
            // Never finer than what is seen, which would then lie in its own shadow.
            const MeshData* mesh = MeshFor(*renderer, std::max(metres, texel), eye);
            // A mesh with nothing but blended sections casts no shadow. Casters have a lease of
            // their own because their mesh may be coarser than the one seen.
            if (std::ranges::any_of(mesh->sections, [](const Section& s) { return !(s.features & kBlended); }))
                list.casters.push_back({mesh, item.pose, &renderer->State().shadowLease, {}});
        }
        if (seen)
            list.items.emplace_back(item).mesh =
                MeshFor(*renderer, metres / (renderer->State().skinned ? kFigureDetail : 1), eye);
    }
    return list;
}

MeshData MakeBlob() {
    constexpr std::uint32_t kSides = 12;
    MeshData mesh;
    mesh.vertices.push_back({.color = {30, 15, 60, 150}, .glow = 255});
    for (std::uint32_t i = 0; i < kSides; ++i) {
        mesh.vertices.push_back(
            {.position = Euler(0, 360.f * float(i) / kSides, 0) * kForward, .color = {30, 15, 60, 0}, .glow = 255});
        // A fan around vertex 0; the remainder closes it, so the last triangle is 0, 12, 1. Alpha
        // falls from 150 at the centre to 0 at the rim, which makes the edge soft.
        mesh.Indices(kBlended).insert(mesh.Indices(kBlended).end(), {0, 1 + i, 1 + (i + 1) % kSides});
    }
    mesh.Finish();
    return mesh;
}

// Puts a dark spot under each figure, on the highest thing below it.
void AddBlobs(const std::vector<Candidate>& candidates, std::vector<Item>& items) {
    static const MeshData blob = MakeBlob();
    // The items point into these states, and a deque leaves its elements in place as it grows,
    // where a vector would move them. Each call reuses them from the start, overwriting the spots
    // of the call before.
    static std::deque<DrawState> states;
    size_t used = 0;
    for (const Candidate& figure : candidates) {
        const DrawState& body = figure.renderer->State();
        if (!body.skinned || !figure.renderer->castShadow) continue;
        const Vec3 centre = body.bounds.Center();
        std::optional<float> floor;
        for (const Candidate& other : candidates) {
            const Bounds& below = other.renderer->State().bounds;
            // Boxes stand in for real surfaces. The 0.3 admits a floor that the feet sink into
            // slightly: with feet at 1, a top at 1.1 counts and one at 1.4 does not.
            if (below.max.y < body.bounds.min.y + 0.3f && below.Contains(WithY(centre, below.max.y)))
                floor = std::max(floor.value_or(below.max.y), below.max.y);
        }
        if (used == states.size()) states.emplace_back();
        DrawState& state = states[used++];
        // Raised 3 centimetres so that it does not flicker against the floor. With nothing below,
        // it lies at the figure's own feet.
        state.pose = {Compose(WithY(centre, floor.value_or(body.bounds.min.y) + 0.03f), {},
                              Vec3(0.42f * Length(body.bounds.Size())))};
        items.push_back(
            {.mesh = &blob, .pose = &state.pose, .lease = &state.lease, .distance = figure.item.distance + 1});
    }
}

void CollectRenderers(const Transform& node, std::vector<Renderer*>& renderers) {
    for (const Ref<Renderer>& renderer : node.GetAll<Renderer>())
        if (renderer->IsEnabled()) renderers.push_back(renderer.Pointer());
    // An inactive child hides its whole branch. The root's own state is not asked, so a
    // switched-off root still yields its renderers.
    for (const Ref<Transform>& child : node.Children())
        if (child->object->ActiveSelf()) CollectRenderers(*child, renderers);
}

}  // namespace

bool InView(const View& view, const Bounds& box) { return Frustum(view.ViewProjection()).Touches(box); }

std::vector<Renderer*> RenderersUnder(const Transform& root) {
    std::vector<Renderer*> renderers;
    CollectRenderers(root, renderers);
    return renderers;
}

ShadowBox FitShadowBox(const View& view, Quat sunRotation, Quality quality) {
    const float distance = Graphics::settings.shadowDistance;
    // An empty box has 0 pixels, which stops FindCandidates from choosing casters.
    if (quality == Quality::Low || distance <= 0) return {};
    // A view that ends nearer has its shadows fitted to it; what lies above it still casts.
    const Vec4 end = glm::inverse(view.projection) * Vec4(0, 0, 1, 1);
    const float reach = std::min(distance, std::abs(end.z / end.w));
    ShadowBox box{.along = sunRotation * kForward, .reach = reach, .pixels = quality == Quality::Best ? 2048 : 1280};
    // With the centre 0.48 of the reach ahead, the map spans from 0.12 behind the eye to 1.08
    // before it when the light is square to the view. The depth follows the full shadow distance,
    // so tall casters stay inside.
    const float radius = 0.6f * reach, depth = 2.5f * distance;
    box.texel = 2 * radius / float(box.pixels);
    // It moves in whole texels, or the shadows' edges would crawl.
    const Mat4 pose = view.Pose();
    // Taken in the sun's own axes, where the texels line up; rounding along the world's axes would
    // still shift the map by parts of a texel.
    const Vec3 centre = Inverse(sunRotation) * Vec3(pose[3] + pose[2] * (0.48f * reach));
    box.viewProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, -depth, depth) *
                         ViewFrom(sunRotation * (glm::round(centre / box.texel) * box.texel), sunRotation);
    return box;
}

DrawList ListItems(const View& view, const ShadowBox& shadows, Quality quality, int triangles) {
    const std::vector<Candidate> candidates = FindCandidates(view, shadows);
    const Vec3 eye = view.Pose()[3];
    float pixels = quality == Quality::Low ? 1.f : 0.55f, texel = shadows.texel;
    DrawList list = ChooseDetail(candidates, pixels, texel, eye);
    const size_t budget = size_t(quality == Quality::Best ? 6 * triangles : triangles);
    // Eight rounds of 1.3 multiply the tolerances by about 8, so 0.55 pixels ends near 4.5. After
    // that the list is used even if it is still over budget.
    for (int i = 0; i < kMostCoarsenings && CountTriangles(list.items) + CountTriangles(list.casters) > budget; ++i)
        list = ChooseDetail(candidates, pixels *= 1.3f, texel *= 1.3f, eye);
    // Low quality has no shadow map, so spots stand in for it. They are added after the count, at
    // 12 triangles each.
    if (quality == Quality::Low && !view.root) AddBlobs(candidates, list.items);
    return list;
}

}  // namespace engine::render
