/*
 * Measures glyphs and turns them into distance fields. Advance and CapitalHeight read unscaled
 * font units and divide by the units per em. Rasterise lets FreeType render coverage at double
 * resolution, spreads distances to the nearest ink and paper over the grid, and averages them down
 * to bytes. The faces are opened once and shared, and loading a glyph overwrites the face's slot,
 * so a slot must be read before the next Load.
 */
#include "engine/ui/paint/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/fault.hpp"

namespace engine::ui::font {
namespace {

constexpr const char* kFontFiles = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-";
constexpr int kOversampling = 2;
constexpr int kPixelsPerEm = 70 * kOversampling;
// The field's reach in oversampled pixels, rounded: 0.2 x 140 = 28.
constexpr int kMargin = static_cast<int>(kFieldReach * kPixelsPerEm + 0.5f);
constexpr float kTracking = 0.015f;  // keeps outlined letters from running together
// Marks cells whose distance is not known yet. It must exceed any squared distance in a grid.
constexpr float kFar = 1e12f;

FT_Face Open(const std::string& weight) {
    static FT_Library library = [] {
        FT_Library opened = nullptr;
        FT_Init_FreeType(&opened);
        return opened;
    }();
    std::string path = kFontFiles + weight + ".otf";
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face) != 0) {
        // The null face is kept in Face's static, so a missing file is reported once per weight
        // and its glyphs then come out empty.
        Faults::Report("cannot open the font " + path);
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, kPixelsPerEm);
    return face;
}

FT_Face Face(bool bold) {
    static FT_Face regular = Open("ExtraBold");
    static FT_Face heavy = Open("Black");
    return bold ? heavy : regular;
}

FT_GlyphSlot Load(Glyph glyph, int flags) {
    FT_Face face = Face(glyph.bold);
    if (!face) return nullptr;
    FT_UInt index = FT_Get_Char_Index(face, glyph.code);
    // Index 0 means that the font lacks the character, which is then shown as a question mark.
    if (index == 0) index = FT_Get_Char_Index(face, '?');
    return FT_Load_Glyph(face, index, flags | FT_LOAD_NO_HINTING) == 0 ? face->glyph : nullptr;
}

// Squared distances along one row or column: the lower envelope of parabolas (Felzenszwalb and Huttenlocher).
void SpreadLine(float* line, int count, int stride) {
    // Kept between calls to save allocations, so calls must not overlap.
    static std::vector<float> heights, bounds;
    static std::vector<int> roots;
    heights.resize(count);
    bounds.resize(count + 1);
    roots.resize(count);
    // The results overwrite the line, so its values are copied first.
    for (int i = 0; i < count; ++i) heights[i] = line[i * stride];

    int top = 0;
    roots[0] = 0;
    // Crossings stay within about kFar / 2 of zero, so this bound is below them all and the first
    // parabola is not popped past the start.
    bounds[0] = -kFar * 2;
    bounds[1] = kFar * 2;
    for (int i = 1; i < count; ++i) {
        float crossing = 0;
        do {
            int root = roots[top];
            // Where the two parabolas meet: equal heights at 0 and 4 give 16 / 8 = 2, midway. If
            // that is not beyond the start of the top parabola's stretch, the new one hides it and
            // it is popped.
            crossing = (heights[i] - heights[root] + float(i * i - root * root)) / float(2 * (i - root));
        } while (crossing <= bounds[top] && --top >= 0);
        roots[++top] = i;
        bounds[top] = crossing;
        bounds[top + 1] = kFar * 2;
    }
    // The stretches are sorted, so k only moves forward and the pass stays linear.
    for (int i = 0, k = 0; i < count; ++i) {
        while (bounds[k + 1] < float(i)) ++k;
        line[i * stride] = heights[roots[k]] + float((i - roots[k]) * (i - roots[k]));
    }
}

void Spread(std::vector<float>& grid, int width, int height) {
    // Squared distances add up over x and y, so columns and then rows give the true distance in
    // the plane. The root may be taken only after both passes.
    for (int x = 0; x < width; ++x) SpreadLine(&grid[x], height, width);
    for (int y = 0; y < height; ++y) SpreadLine(&grid[y * width], width, 1);
}

}  // namespace

float Advance(Glyph glyph) {
    static std::map<Glyph, float> known;
    auto [entry, isNew] = known.try_emplace(glyph, 0.0f);
    if (isNew) {
        // Unscaled metrics are in font units. If loading fails, the stored 0 remains the answer.
        if (FT_GlyphSlot slot = Load(glyph, FT_LOAD_NO_SCALE)) {
            entry->second = float(slot->metrics.horiAdvance) / slot->face->units_per_EM + kTracking;
        }
    }
    return entry->second;
}

float CapitalHeight() {
    static float height = [] {
        FT_GlyphSlot slot = Load({'H'}, FT_LOAD_NO_SCALE);
        // The fallback of 0.7 keeps text layout going when the font could not be opened.
        return slot ? float(slot->metrics.height) / slot->face->units_per_EM : 0.7f;
    }();
    return height;
}

DistanceField Rasterise(Glyph glyph) {
    FT_GlyphSlot slot = Load(glyph, FT_LOAD_RENDER);
    if (!slot || slot->bitmap.width == 0) return {};
    const FT_Bitmap& bitmap = slot->bitmap;

    DistanceField field;
    // Adding one rounds up: a bitmap 41 wide needs 97 samples with its margins, and 49 cells hold
    // 98.
    field.width = (int(bitmap.width) + 2 * kMargin) / kOversampling + 1;
    field.height = (int(bitmap.rows) + 2 * kMargin) / kOversampling + 1;
    int width = field.width * kOversampling, height = field.height * kOversampling;
    // In pixels from the pen, with Y upwards, so the margin is subtracted on the left and added at
    // the top.
    Vec2 topLeft(slot->bitmap_left - kMargin, slot->bitmap_top + kMargin);
    field.area = {(topLeft - Vec2(0, height)) / float(kPixelsPerEm), (topLeft + Vec2(width, 0)) / float(kPixelsPerEm)};

    // A partly covered pixel tells how far the edge is from its centre, which keeps the field smooth.
    std::vector<float> toInk(width * height, kFar), toPaper(width * height, 0);
    for (int y = 0; y < int(bitmap.rows); ++y) {
        for (int x = 0; x < int(bitmap.width); ++x) {
            // Rows are pitch bytes apart, which may be more than the width.
            int cover = bitmap.buffer[y * bitmap.pitch + x];
            if (cover == 0) continue;
            int at = (y + kMargin) * width + x + kMargin;
            float depth = cover / 255.0f - 0.5f;
            // A cover of 64 gives a depth of about -0.25: the pixel is paper, and ink is 0.25
            // away. Full cover leaves the distance to paper for Spread to find, and untouched
            // pixels already start as far from ink.
            toInk[at] = depth < 0 ? depth * depth : 0;
            toPaper[at] = cover == 255 ? kFar : depth > 0 ? depth * depth : 0;
        }
    }
    Spread(toInk, width, height);
    Spread(toPaper, width, height);

    std::vector<float> sums(field.width * field.height, 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int at = y * width + x;
            // Positive inside the glyph and negative outside; four samples go into each cell.
            sums[y / kOversampling * field.width + x / kOversampling] += std::sqrt(toPaper[at]) - std::sqrt(toInk[at]);
        }
    }
    for (float sum : sums) {
        // The mean distance as a share of the margin: 14 samples inside give 0.5, stored as 191.
        float inside = sum / (kOversampling * kOversampling * kMargin);
        field.values.push_back(static_cast<uint8_t>(std::clamp(128 + inside * 127.5f, 0.0f, 255.0f)));
    }
    return field;
}

}  // namespace engine::ui::font
