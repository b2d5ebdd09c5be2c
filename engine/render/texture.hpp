#pragma once

#include "engine/content/resources.hpp"

namespace engine {

// Rows of RGBA bytes, the top row first, with colour premultiplied by alpha.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture: any SVG or PNG file of the content, a Portrait or a RenderTexture.
class Texture : public Asset {
public:
    virtual Vec2 Size() const = 0;  // in pixels

    // For the engine's own drawing. Only a file has pixels: an SVG at the size asked for, a PNG scaled to it.
    virtual bool IsFile() const { return false; }
    virtual Bitmap Rasterise(int /*width*/, int /*height*/) const { return {}; }
    // The GL texture, premultiplied, with its top at v = 0. Call it only while drawing; it leaves GL as it found it.
    virtual unsigned Handle() = 0;
};

}  // namespace engine
