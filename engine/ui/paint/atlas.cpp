/*
 * Packs glyphs and pictures into one square texture and remembers where each went. Glyph and
 * Picture look in their maps first; on a miss they rasterise, and Store reserves room on a shelf,
 * uploads the pixels and returns their uv. Nothing is evicted singly: when room runs out a flag is
 * set and an empty region is handed out and remembered. TakeOverflow then forgets everything, so
 * regions obtained earlier no longer hold.
 */
#include "engine/ui/paint/atlas.hpp"

#include <bit>

#include "engine/render/gl.hpp"
#include "engine/render/texture.hpp"

namespace engine::ui::atlas {
namespace {

constexpr int kSide = 2048;
constexpr int kSmallestPicture = 32, kLargestPicture = 256;
constexpr int kShelfStep = 16;

// A strip of the atlas that holds things of about one height, filled from the left.
struct Shelf {
    int top = 0, height = 0, used = 0;
};

struct Contents {
    std::vector<Shelf> shelves;
    std::map<font::Glyph, PlacedGlyph> glyphs;
    std::map<std::pair<const Texture*, int>, Region> pictures;
    bool overflowed = false;
} contents;

std::optional<glm::ivec2> Reserve(int width, int height) {
    // Rounding up lets things of nearly the same height share a shelf: 33 becomes 48.
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto& shelves = contents.shelves;
    auto shelf =
        std::ranges::find_if(shelves, [&](Shelf& one) { return one.height == height && one.used + width <= kSide; });
    if (shelf == shelves.end()) {
        // Shelves are stacked without gaps, so the end of the last one is the first free row.
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + height > kSide) return std::nullopt;
        shelf = shelves.insert(shelves.end(), {top, height});
    }
    shelf->used += width;
    return glm::ivec2(shelf->used - width, shelf->top);
}

// The outermost pixels are repeated once, so that filtering never reaches a neighbour.
Region Store(const Bitmap& bitmap) {
    const int width = bitmap.width + 2, height = bitmap.height + 2;
    // A glyph without ink, such as a space, takes no room and does not count as overflow.
    if (bitmap.rgba.empty()) return {};
    const auto corner = Reserve(width, height);
    contents.overflowed |= !corner;
    if (!corner) return {};

    std::vector<uint32_t> padded(width * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For a bitmap 10 wide, x runs from 0 to 11: 0 and 1 both read column 0, 10 and 11
            // both read column 9.
            const int source = Clamp(y - 1, 0, bitmap.height - 1) * bitmap.width + Clamp(x - 1, 0, bitmap.width - 1);
            std::memcpy(&padded[y * width + x], &bitmap.rgba[source * 4], 4);
        }
    }
    gl::BindTexture(Handle());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, padded.data());
    // Skips the repeated border. Rows are stored from the top, so the bottom of the picture has
    // the larger v and goes into uv.min.
    const Vec2 topLeft = *corner + 1;
    return {
        .uv = {(topLeft + Vec2(0, bitmap.height)) / float(kSide), (topLeft + Vec2(bitmap.width, 0)) / float(kSide)}};
}

}  // namespace

const PlacedGlyph& Glyph(font::Glyph glyph) {
    // References into a std::map survive later insertions, so the result stays valid until
    // TakeOverflow clears the map.
    const auto [entry, isNew] = contents.glyphs.try_emplace(glyph);
    if (isNew) {
        const font::DistanceField field = font::Rasterise(glyph);
        Bitmap bitmap{field.width, field.height};
        for (uint8_t value : field.values) bitmap.rgba.insert(bitmap.rgba.end(), 4, value);
        entry->second = {Store(bitmap), field.area};
    }
    return entry->second;
}

Region Picture(Texture& texture, float pixels) {
    if (!texture.IsFile() || pixels > kLargestPicture * 1.1f) return {texture.Handle(), {{0, 1}, {1, 0}}};
    // Powers of two limit a picture to four copies, of 32, 64, 128 and 256: 40 pixels take the 64
    // one, and 270 are still served by 256.
    const int side = Clamp(int(std::bit_ceil(unsigned(pixels))), kSmallestPicture, kLargestPicture);
    const auto [entry, isNew] = contents.pictures.try_emplace({&texture, side});
    if (isNew) {
        const Vec2 natural = glm::max(texture.Size(), 1.0f);
        // The longer side gets the chosen length and the other keeps the proportion, but at least
        // one pixel: 100 x 50 at 64 becomes 64 x 32.
        const glm::ivec2 size = glm::max(glm::round(natural * float(side) / std::max(natural.x, natural.y)), 1.0f);
        entry->second = Store(texture.Rasterise(size.x, size.y));
    }
    return entry->second;
}

bool TakeOverflow() {
    if (!contents.overflowed) return false;
    // The texture itself is kept, and new uploads overwrite its old pixels.
    contents = {};
    return true;
}

unsigned Handle() {
    static const GLuint texture = gl::CreateTexture(kSide, kSide, nullptr);
    return texture;
}

}  // namespace engine::ui::atlas
