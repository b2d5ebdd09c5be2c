#pragma once

#include "engine/render/texture.hpp"

namespace engine {

// A named, shared way to paint a renderer: `Material: {color: red}`. Changing it changes everything that wears it;
// to change one object, set its renderer's `tint`, `opacity`, `emission` or `textureOffset`.
class Material : public Asset {
public:
    Color color;  // multiplies the colours of the parts
    Ref<Texture> texture;
    Vec2 tiling{1, 1};
    Vec2 offset;  // scrolls the texture, or the parts' patterns (in stripes)
    float opacity = 1;
    Color emission{0, 0, 0};  // added to the lit colour
    bool unlit = false;
    bool doubleSided = false;
};

}  // namespace engine
