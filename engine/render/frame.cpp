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

// A texture that a camera draws into is seen small, beside the screen: it needs no shadows but for a screenshot.
Quality PictureQuality() { return Graphics::settings.quality == Quality::Best ? Quality::Best : Quality::Low; }

void DrawCamera(const Camera& camera, int scale) {
    const glm::ivec4 rect(glm::round(camera.PixelRect() * float(scale)));
    // A picture drawn into a texture, such as a small view on the HUD, takes its share of the frame by its size.
    const float screen = float(Screen::Width() * Screen::Height()) * float(scale * scale);
    const float share = camera.target && screen > 0 ? Clamp(float(rect.z * rect.w) / screen, 0.1f, 1.f) : 1.f;
    if (rect.z <= 0 || rect.w <= 0) return;
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    if (camera.viewport != Vec4(0, 0, 1, 1)) glEnable(GL_SCISSOR_TEST);
    gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite);
    const Vec3 background = ToVec3(camera.background) * camera.background.a;
    glClearColor(background.r, background.g, background.b, camera.background.a);
    if (camera.clearMode != ClearMode::Nothing)
        glClear(GL_DEPTH_BUFFER_BIT | (camera.clearMode == ClearMode::SolidColor ? GL_COLOR_BUFFER_BIT : 0));

    const Ref<Environment> environment = Environment::Find();
    DrawScene({camera.ViewMatrix(),
               camera.ProjectionMatrix(),
               rect.z,
               rect.w,
               {camera.layers.bits & ~LayerMask::Of("UI").bits},
               nullptr,
               share},
              {environment ? &*environment : &DefaultEnvironment(), camera.clearMode == ClearMode::Skybox,
               camera.target ? PictureQuality() : Graphics::settings.quality});
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

bool View::Shows(const GameObject& object) const {
    return root ? object.transform->IsUnder(*root) : layers.Has(object.layer);
}

DrawHook::DrawHook(Stage stage, std::function<void(const View&)> draw, int order) {
    AllHooks().emplace(std::pair(stage, order), std::move(draw));
}

void RunHooks(Stage stage, const View& view) {
    for (const auto& [when, draw] : AllHooks())
        if (when.first == stage) Guard(nullptr, [&] { draw(view); });
}

void DrawFrame() {
    static SmoothTarget screen, offscreen;
    const int width = Screen::Width(), height = Screen::Height();
    List<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->target) {
            cameras.Add(camera);
            continue;
        }
        const glm::ivec2 size(camera->target->size);
        DrawCamera(*camera, offscreen.Begin(size.x, size.y, PictureQuality()));
        camera->target->Receive(offscreen.Finish());
    }

    const int scale =
        screen.Begin(width, height, cameras.empty() ? Quality::Low : Graphics::settings.quality, kNoCameraColor);
    for (const Ref<Camera>& camera : cameras) DrawCamera(*camera, scale);
    lastFrame = {&screen.Finish(), width, height};
    gl::SetState(gl::Blend::Premultiplied, gl::Depth::Off);
    RunHooks(Stage::Overlay, {.width = width, .height = height});
    glDisable(GL_SCISSOR_TEST);
    lastFrame.picture->CopyTo(0, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void DrawTree(Transform& root, const Mat4& view, const Mat4& projection, float opacity) {
    static SmoothTarget target;
    GLuint picture = 0;
    {
        const gl::SavedState saved;
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        const int scale = target.Begin(viewport[2], viewport[3], Graphics::settings.quality);
        DrawScene({view, projection, viewport[2] * scale, viewport[3] * scale, {}, &root},
                  {.quality = Graphics::settings.quality});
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
