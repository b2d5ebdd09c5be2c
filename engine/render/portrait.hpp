#pragma once

#include "engine/render/texture.hpp"

namespace engine {

namespace gl {
class Target;
}

// What a camera with this as its `target` last saw.
class RenderTexture : public Texture {
public:
    Vec2 size{256, 256};

    RenderTexture();
    ~RenderTexture() override;
    Vec2 Size() const override { return size; }
    unsigned Handle() override;

    // Takes over a finished picture.
    void Receive(const gl::Target& picture);
    // Frees the picture; it is blank until the camera draws into it again.
    void Release();

private:
    std::unique_ptr<gl::Target> target_;
};

// A picture of a template, taken when it is first shown. Usable wherever an icon is.
//     Portrait: {of: Characters/Chef, from: [0.6, 1.6, 3], at: [0, 1.3, 0], fieldOfView: 25}
// The background is clear, unless the template has an Environment: then it gets that sky, light and shadows.
class Portrait : public RenderTexture {
public:
    Ref<GameObject> of;
    std::optional<Vec3> from;  // by default from the front, far enough away to show everything
    std::optional<Vec3> at;    // by default the middle
    float fieldOfView = 25;
    float phase = 0;  // how far, from 0 to 1, its animators are through their first state

    unsigned Handle() override;

private:
    bool taken_ = false;
};

}  // namespace engine
