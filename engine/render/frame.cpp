#include "engine/render/frame.hpp"

#include <SDL2/SDL_image.h>

#include "engine/platform/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/mesh_data.hpp"
#include "engine/render/scene_pass.hpp"
#include "engine/render/shaders.hpp"
#include "engine/render/smooth_target.hpp"

namespace engine::render {
namespace {

const Vec4 kNoCameraColor{0.17f, 0.1f, 0.29f, 1};

using Hooks = std::multimap<std::pair<Stage, int>, std::function<void(const View&)>>;

Hooks& AllHooks() {
    static Hooks hooks;
    return hooks;
}

struct LastFrame {
    const gl::Target* picture = nullptr;
    int width = 0, height = 0;
} lastFrame;

std::function<OverlayPlan()>& Planner() {
    static std::function<OverlayPlan()> plan;
    return plan;
}

// The smoothing filter reads a pixel or two around each, so the scene stays whole that far inside the overlay's paint.
constexpr int kMaskMargin = 4;

// Marks the pixels that the overlay will paint opaque as nearer than anything, so that the scene shades none of them.
void MaskHidden(const std::vector<glm::ivec4>& rects, int scale, glm::ivec4 viewport) {
    if (rects.empty()) return;
    glEnable(GL_SCISSOR_TEST);
    glClearDepthf(0);
    const glm::ivec2 least(viewport.x, viewport.y), most = least + glm::ivec2(viewport.z, viewport.w);
    for (const glm::ivec4& rect : rects) {
        const glm::ivec2 corner(rect.x, rect.y), size(rect.z, rect.w);
        const glm::ivec2 from = glm::max((corner + kMaskMargin) * scale, least);
        const glm::ivec2 to = glm::min((corner + size - kMaskMargin) * scale, most);
        if (to.x <= from.x || to.y <= from.y) continue;
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glClearDepthf(1);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
}

int trianglesBeforeFrame = 0;  // the count when the frame being drawn began

// Draws with at most about `triangles`, and tells how many were drawn.
int DrawCamera(Camera& camera, int scale, Quality quality, int triangles, const std::vector<glm::ivec4>& hidden = {}) {
    Camera::beforeRender(camera);
    const int before = gl::CountsSoFar().triangles;
    const glm::ivec4 rect(glm::round(camera.PixelRect() * float(scale)));
    if (rect.z <= 0 || rect.w <= 0) return 0;
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    if (camera.viewport != Vec4(0, 0, 1, 1)) glEnable(GL_SCISSOR_TEST);
    gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite);
    const Vec3 background = ToVec3(camera.background) * camera.background.a;
    glClearColor(background.r, background.g, background.b, camera.background.a);
    if (camera.clearMode != ClearMode::Nothing)
        glClear(GL_DEPTH_BUFFER_BIT | (camera.clearMode == ClearMode::SolidColor ? GL_COLOR_BUFFER_BIT : 0));
    MaskHidden(hidden, scale, rect);
    if (camera.viewport == Vec4(0, 0, 1, 1)) glDisable(GL_SCISSOR_TEST);

    const Ref<Environment> environment = Environment::Find();
    DrawScene({camera.ViewMatrix(),
               camera.ProjectionMatrix(),
               rect.z,
               rect.w,
               {camera.layers.bits & ~LayerMask::Of("UI").bits}},
              {environment ? &*environment : &DefaultEnvironment(), camera.clearMode == ClearMode::Skybox, quality,
               triangles});
    glDisable(GL_SCISSOR_TEST);
    return gl::CountsSoFar().triangles - before;
}

// A picture much smaller than the screen, such as a view shown on the HUD, is drawn plainly, with spots for shadows and
// hard edges: at its size it would hardly show either, and shadows would cost it as much as the screen's.
Quality QualityOf(glm::ivec2 size, int screenWidth, int screenHeight) {
    const Quality quality = Graphics::settings.quality;
    const bool small = 4 * size.x * size.y <= screenWidth * screenHeight;
    return quality == Quality::Default && small ? Quality::Low : quality;
}

}  // namespace

bool View::Shows(const GameObject& object) const {
    return root ? object.transform->IsUnder(*root) : layers.Has(object.layer);
}

DrawHook::DrawHook(Stage stage, std::function<void(const View&)> draw, int order) {
    AllHooks().emplace(std::pair(stage, order), std::move(draw));
}

OverlayPlanner::OverlayPlanner(std::function<OverlayPlan()> plan) { Planner() = std::move(plan); }

void RunHooks(Stage stage, const View& view) {
    for (const auto& [when, draw] : AllHooks())
        if (when.first == stage) Guard(nullptr, [&] { draw(view); });
}

void DrawFrame() {
    static SmoothTarget screen, offscreen;
    trianglesBeforeFrame = gl::CountsSoFar().triangles;
    const int width = Screen::Width(), height = Screen::Height();
    // The pictures come first, each with a share of the frame's triangles as large as its share of the screen, a
    // tenth at least; the screen's cameras share what is left, in their order, each with half the frame at least.
    int left = kFrameTriangles;
    List<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->target) {
            cameras.Add(camera);
            continue;
        }
        const glm::ivec2 size(camera->target->size);
        const Quality quality = QualityOf(size, width, height);
        const float share = Clamp(float(size.x * size.y) / float(width * height), 0.1f, 1.f);
        const int scale = offscreen.Begin(size.x, size.y, quality);
        left -= DrawCamera(*camera, scale, quality, int(share * kFrameTriangles));
        camera->target->Receive(offscreen.Finish());
    }

    // A camera that paints the whole screen (its sky or its colour, then its scene) hides whatever the cameras before
    // it drew: a cutaway's view over the player's is the only one drawn, and has the frame's triangles to itself. An
    // overlay that paints the whole screen hides them all.
    OverlayPlan plan;
    if (Planner()) Guard(nullptr, [&] { plan = Planner()(); });
    if (plan.hidesScreen) cameras.clear();
    for (int i = cameras.Count() - 1; i > 0; --i)
        if (cameras[i]->CoversTheScreen()) {
            cameras.erase(cameras.begin(), cameras.begin() + i);
            break;
        }
    const int scale =
        screen.Begin(width, height, cameras.empty() ? Quality::Low : Graphics::settings.quality, kNoCameraColor);
    for (const Ref<Camera>& camera : cameras)
        left -= DrawCamera(*camera, scale, Graphics::settings.quality, std::max(left, kFrameTriangles / 2),
                           plan.opaqueRects);
    lastFrame = {&screen.Finish(), width, height};
    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Off);
    RunHooks(Stage::Overlay, {.width = width, .height = height});
    glDisable(GL_SCISSOR_TEST);
    lastFrame.picture->CopyTo(0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void CountFrame() {
    glEnable(GL_RASTERIZER_DISCARD);
    DrawFrame();
    glDisable(GL_RASTERIZER_DISCARD);
}

void DrawTree(Transform& root, const Mat4& view, const Mat4& projection, float opacity) {
    static SmoothTarget target;
    GLuint picture = 0;
    {
        const gl::SavedState saved;
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        // A tree laid over the picture, such as a model on a panel, has a picture's share of the frame's triangles,
        // out of what the cameras left, and a tenth of them at least.
        const float share =
            Clamp(float(viewport[2] * viewport[3]) / float(Screen::Width() * Screen::Height()), 0.1f, 1.f);
        const int left = kFrameTriangles - (gl::CountsSoFar().triangles - trianglesBeforeFrame);
        const int triangles = std::max(std::min(int(share * kFrameTriangles), left), kFrameTriangles / 10);
        const int scale = target.Begin(viewport[2], viewport[3], Graphics::settings.quality);
        DrawScene({view, projection, viewport[2] * scale, viewport[3] * scale, {}, &root},
                  {.quality = Graphics::settings.quality, .triangles = triangles});
        picture = target.Finish().Texture();
    }
    const gl::SavedState saved;
    saved.RestoreScissor();
    static const gl::Program program(gl::kFullScreenVertexShader, shaders::kCopyFragment);
    program.Use();
    program.Set("opacity", opacity);
    gl::BindTexture(picture);
    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Off);
    gl::DrawFullScreen();
}

Bitmap ReadPixels() {
    const auto [picture, width, height] = lastFrame;
    if (!picture) return {};
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(size_t(width * height * 4))};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, picture->Framebuffer());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.rgba.data());
    const auto row = [&](int y) { return bitmap.rgba.begin() + y * width * 4; };
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(height - 1 - y));
    for (size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) bitmap.rgba[alpha] = 255;
    return bitmap;
}

bool SavePng(const Bitmap& bitmap, const std::string& file) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

Stats TakeStats() {
    const gl::Counts counts = gl::TakeCounts();
    return {counts.triangles, counts.drawCalls};
}

}  // namespace engine::render
