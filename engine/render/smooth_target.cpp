/*
 * Begin picks a target to draw into by quality and device, and Finish turns its content into
 * result_ at the requested size. Finish relies on the size, scale and quality that Begin stored,
 * so the two must be called in pairs, in that order.
 */
#include "engine/render/smooth_target.hpp"

#include "engine/render/shaders.hpp"

namespace engine::render {

int SmoothTarget::Begin(int width, int height, Quality quality, Vec4 clearColor) {
    // At least one pixel, which also keeps Blur from dividing by 0.
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    quality_ = quality;
    // Best draws 800 by 600 as 1600 by 1200.
    scale_ = quality == Quality::Best ? 2 : 1;
    // Multisampling is nearly free on a GPU, but nearly doubles the time of a frame drawn by the processor.
    const bool multisample = quality == Quality::Default && !gl::IsSoftwareRenderer();
    (quality == Quality::Low ? result_ : multisample ? multisampled_ : plain_).Bind(width_ * scale_, height_ * scale_);
    // glClear obeys the scissor, so a leftover rectangle would leave the rest uncleared.
    glDisable(GL_SCISSOR_TEST);
    gl::SetState(gl::Blend::Off, gl::Depth::TestAndWrite);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return scale_;
}

gl::Target& SmoothTarget::Finish() {
    glDisable(GL_SCISSOR_TEST);
    result_.Bind(width_, height_);
    if (quality_ == Quality::Best) {
        // Smooths edges at double size, before the copy shrinks the picture.
        Blur(plain_, large_);
        large_.CopyTo(result_.Framebuffer(), width_, height_);
    } else if (quality_ == Quality::Default && gl::IsSoftwareRenderer()) {
        Blur(plain_, result_);
    } else if (quality_ == Quality::Default) {
        multisampled_.CopyTo(result_.Framebuffer(), width_, height_);
    }
    // The steps above may leave another target bound. Low has none, having drawn straight into
    // result_.
    result_.Bind(width_, height_);
    return result_;
}

void SmoothTarget::Blur(const gl::Target& source, gl::Target& result) const {
    static const gl::Program program(gl::kFullScreenVertexShader, shaders::kSmoothEdgesFragment);
    result.Bind(width_ * scale_, height_ * scale_);
    program.Use();
    program.Set("texel", 1.f / Vec2(width_ * scale_, height_ * scale_));
    gl::BindTexture(source.Texture());
    gl::SetState(gl::Blend::Off, gl::Depth::Off);
    gl::DrawFullScreen();
    // Unbinds the source, which is drawn into again next time.
    gl::BindTexture(0);
}

}  // namespace engine::render
