#pragma once

#include "engine/ui/paint/font.hpp"

namespace engine {
class Texture;
}

namespace engine::ui {

// Where a picture is to be sampled.
struct Region {
    unsigned texture = 0;  // the atlas when 0
    Area uv;
};

// One texture for all glyphs and icons, so that a screen takes few draws. Use it only while drawing.
namespace atlas {

struct PlacedGlyph {
    Region region;
    Area area;  // see font::DistanceField
};

const PlacedGlyph& Glyph(font::Glyph glyph);
// The picture, sharp when its longer side covers so many pixels. Large and rendered ones stay in their own textures.
Region Picture(Texture& texture, float pixels);

// True once after something found no room: the atlas has then been emptied, and the painting must be done again.
bool TakeOverflow();
unsigned Handle();

}  // namespace atlas
}  // namespace engine::ui
