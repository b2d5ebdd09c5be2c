#include "engine/render/portrait.hpp"

#include "engine/animation/animator.hpp"
#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/screen.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/scene_pass.hpp"
#include "engine/render/smooth_target.hpp"

namespace engine {
namespace {

const Vec3 kFromTheFront{-0.3f, 0.25f, 1};

// Play takes one new picture a frame, so that a screen full of them (a wall of cards) costs no single long frame; the
// rest stay clear until their turn. A picture drawn at the best quality, as for a screenshot, takes them all.
bool MayTakeOneNow() {
    static std::int64_t lastFrame = -1;
    if (Graphics::settings.quality == Quality::Best) return true;
    return std::exchange(lastFrame, Time::Frame()) != Time::Frame();
}

unsigned Clear() {
    static const std::uint32_t nothing = 0;
    static const unsigned texture = gl::CreateTexture(1, 1, &nothing);
    return texture;
}

Bounds BoundsOfTree(const Transform& root) {
    Bounds bounds = render::NoBounds();
    for (Renderer* renderer : render::RenderersUnder(root)) bounds = render::Merged(bounds, renderer->WorldBounds());
    return render::IsEmpty(bounds) ? Bounds{-kOne, kOne} : bounds;
}

}  // namespace

RenderTexture::RenderTexture() = default;
RenderTexture::~RenderTexture() = default;

unsigned RenderTexture::Handle() { return target_ ? target_->Texture() : 0; }

void RenderTexture::Release() { target_.reset(); }

void RenderTexture::Receive(const gl::Target& picture) {
    if (!target_) target_ = std::make_unique<gl::Target>();
    const glm::ivec2 pixels = glm::max(glm::ivec2(size), 1);
    target_->Bind(pixels.x, pixels.y);
    picture.CopyTo(target_->Framebuffer(), pixels.x, pixels.y, true);
    gl::GenerateMipmaps(target_->Texture());
}

unsigned Portrait::Handle() {
    if (taken_ || !of) return RenderTexture::Handle();
    if (!MayTakeOneNow()) return Clear();
    taken_ = true;
    const gl::SavedState saved;
    render::SmoothTarget target;  // its own, since one picture may show another
    const int scale = target.Begin(int(size.x), int(size.y), Quality::Best);

    const auto animators = of->GetAllInChildren<Animator>(Inactive::Include);
    for (const auto& animator : animators) animator->Advance(phase * animator->StateLength());

    const Bounds bounds = BoundsOfTree(*of->transform);
    const Vec3 extent = bounds.Size(), middle = at.value_or(bounds.Center());
    const float radius = 0.6f * std::max(extent.y, std::max(extent.x, extent.z) * size.y / size.x);
    const Vec3 eye = from.value_or(middle + Normalized(kFromTheFront) * radius / std::sin(fieldOfView * kDegToRad / 2));
    const Ref<Environment> environment = of->GetInChildren<Environment>(Inactive::Include);
    // Taken during play, it is smoothed as finely, but has only a picture's share of the frame's triangles, as a
    // camera's picture has (a tenth at least); taken for a screenshot, as many as it likes.
    const bool forScreenshot = Graphics::settings.quality == Quality::Best;
    const Quality quality = forScreenshot ? Quality::Best : Quality::Default;
    const float share = Clamp(size.x * size.y / float(Screen::Width() * Screen::Height()), 0.1f, 1.f);
    const int triangles = int((forScreenshot ? 1.f : share) * render::kFrameTriangles);
    render::DrawScene({render::ViewFrom(eye, LookRotation(middle - eye)),
                       render::Perspective(fieldOfView, size.x / size.y, Distance(eye, middle) / 20, 1000),
                       int(size.x) * scale,
                       int(size.y) * scale,
                       {},
                       &*of->transform},
                      {environment.Pointer(), bool(environment), quality, triangles});
    Receive(target.Finish());
    for (const auto& animator : animators) animator->Rest();
    return RenderTexture::Handle();
}

ASSET(RenderTexture, Texture, FIELDS(size));
ASSET(Portrait, RenderTexture, FIELDS(of, from, at, fieldOfView, phase));

}  // namespace engine
