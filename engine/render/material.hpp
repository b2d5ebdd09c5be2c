#pragma once

#include <map>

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
    int renderQueue = 2000;  // a higher one is drawn later; 3000 and over among the see-through things

    // Named values for effects that read them by name ("_Blend", "_Outline"); an unset one reads as zero.
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    float GetFloat(const std::string& name) const;
    void SetVector(const std::string& name, Vec4 value) { vectors_[name] = value; }
    Vec4 GetVector(const std::string& name) const;
    void SetTexture(const std::string& name, Ref<Texture> value) { textures_[name] = value; }
    Ref<Texture> GetTexture(const std::string& name) const;
    void SetTextureOffset(const std::string& name, Vec2 value) { vectors_[name + "_ST"] = Vec4(value, 0, 0); }
    Vec2 GetTextureOffset(const std::string& name) const { return Vec2(GetVector(name + "_ST")); }

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Vec4, std::less<>> vectors_;
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

}  // namespace engine
