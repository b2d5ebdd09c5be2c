#pragma once

#include "engine/render/gl.hpp"
#include "engine/render/graphics.hpp"

namespace engine::render {

// Something to draw into whose edges come out smooth, by whatever means suits the quality and the device.
class SmoothTarget {
public:
    // Binds and clears it. Returns how many of its pixels lie along one pixel of the result.
    int Begin(int width, int height, Quality quality, Vec4 clearColor = Vec4(0));
    // The result, left bound.
    gl::Target& Finish();

private:
    void Blur(const gl::Target& source, gl::Target& result) const;

    gl::Target plain_, multisampled_{gl::Target::Kind::Multisampled}, large_, result_;
    Quality quality_ = Quality::Default;
    int width_ = 0, height_ = 0, scale_ = 1;
};

}  // namespace engine::render
