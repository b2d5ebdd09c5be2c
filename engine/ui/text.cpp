/*
 * Typesets text, keeps the result and paints it letter by letter from a distance field. Measure
 * serves the layout and Paint the screen, each with a cached result of its own, as they ask for
 * different frames. Measure also enrols the text in a roster; NoticeChanges goes through that
 * roster and invalidates the layout when a measured text has changed.
 */
#include "engine/ui/text.hpp"

#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/drawing.hpp"
#include "engine/ui/paint/painter.hpp"
#include "engine/ui/paint/typesetter.hpp"
#include "engine/ui/rect.hpp"

namespace engine {
namespace {

// Stays short of the field's full reach, where `edge` in PaintLetter would be 0 and 0.5 / edge
// would divide by it.
constexpr float kWidestOutline = ui::font::kFieldReach * 0.9f;
constexpr float kShadowPerOutline = 0.75f;

Roster<Text>& MeasuredTexts() {
    // Never destroyed, so that a Text that dies during program exit can still take itself off.
    static auto& texts = *new Roster<Text>;
    return texts;
}

// Richer and hardly darker: yellow turns orange, and white stays white.
Color Deepened(Color color, float amount) {
    // With an amount of 0.5 the exponent is 4: a channel of 0.8 falls to 0.41, while 0 and 1 stay
    // as they are.
    const Vec3 deep = glm::pow(Vec3(color.r, color.g, color.b), Vec3(1 + 6 * amount));
    return {deep.r, deep.g, deep.b, color.a};
}

// `grow` fattens the letter, in ems.
void PaintLetter(ui::Painter& painter, const ui::Letter& letter, Vec2 origin, float grow, Color color,
                 float deepen = 0) {
    const auto& glyph = ui::atlas::Glyph(letter.glyph);
    const Vec2 pen = origin + letter.pen;
    const Area field{pen + glyph.area.min * letter.size, pen + glyph.area.max * letter.size};
    const float pixelsPerEm = letter.size * painter.Magnification();
    const float gain = 2 * ui::font::kFieldReach * pixelsPerEm;
    // The field value at which the letter ends: 0.5 for the plain letter, less for a fattened one.
    // Grown by 0.9 of the reach it is 0.05, and the steepness is then at least 10.
    const float edge = 0.5f - grow / (2 * ui::font::kFieldReach);
    // Small letters would get a ramp too wide to reach 0 within the field.
    const float steepness = std::max(gain, 0.5f / edge);
    // The margin that neither the growth nor a pixel of soft edge reaches is left out of the fill.
    const float unused = std::max(ui::font::kFieldReach - grow - 1 / pixelsPerEm, 0.01f) * letter.size;
    painter.Fill({.box = field,
                  .top = color,
                  .bottom = Deepened(color, deepen),
                  .picture = glyph.region,
                  .pictureBox = field,
                  .gain = steepness,
                  .bias = 0.5f - edge * steepness},
                 field.Grown(-unused));
}

}  // namespace

struct Text::Cache {
    // A layout measures every text each time anything on the screen changes, mostly to the same width.
    std::string measured;
    std::optional<ui::TextFrame> measuredFrame;
    Vec2 extent{0};
    std::string typeset;
    ui::TextFrame frame;
    ui::SetText set;
};

Text::Text() : cache_(std::make_unique<Cache>()) {}
Text::~Text() { MeasuredTexts().Remove(*this); }

Vec2 Text::Measure(float width) {
    MeasuredTexts().Add(*this);
    // Height 0 and no fitting, so the extent is that of the unshrunk text.
    const ui::TextFrame frame{{width, 0}, size, align, lineHeight, wrap, false, rich};
    if (frame != cache_->measuredFrame || text != cache_->measured) {
        cache_->extent = ui::Typeset(text, frame).extent;
        cache_->measuredFrame = frame;
        cache_->measured = text;
    }
    return cache_->extent;
}

void Text::NoticeChanges() {
    MeasuredTexts().ForEach([](Text& one) {
        if (one.text == one.cache_->measured && one.size == one.cache_->measuredFrame->size) return;
        // Off the roster until it is measured again, so one change invalidates the layout once and
        // not on each call.
        MeasuredTexts().Remove(one);
        Rect::Invalidate();
    });
}

void Text::Paint(ui::Painter& painter, const Area& area) {
    if (color.a <= 0) return;
    const bool boxed = !area.Empty();
    const ui::TextFrame frame{area.Size(), size, align, lineHeight, wrap && boxed, fit && boxed, rich};
    if (frame != cache_->frame || text != cache_->typeset) {
        cache_->set = ui::Typeset(text, frame);
        cache_->frame = frame;
        cache_->typeset = text;
    }
    const ui::SetText& set = cache_->set;

    // The layers lie over each other, so the dark ones have to fade sooner than the face.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * color.a * painter.state.opacity);
    // Both are shares of the letter's size: an outline of 0.1 gives a drop of 0.075, which is 3.6
    // units at size 48.
    const float grow = std::min(outline, kWidestOutline), drop = shadow.value_or(grow * kShadowPerOutline);
    // All the dark layers go down before the first face, or a letter's outline would cover its
    // neighbour's face.
    for (const ui::Letter& letter : set.letters) {
        if (drop > 0) PaintLetter(painter, letter, area.min - Vec2(0, drop * letter.size), grow, ink);
        if (grow > 0) PaintLetter(painter, letter, area.min, grow, ink);
    }
    for (const ui::Letter& letter : set.letters) {
        const Color face = letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        PaintLetter(painter, letter, area.min, 0, face, deepen);
    }
    // Shown for the first 0.6 of each second of real time.
    if (caret && Wrap(Time::RealNow(), 1) < 0.6f) {
        const Area bar = Area{Vec2(0.03f, -0.12f) * size * set.scale, Vec2(0.11f, 0.8f) * size * set.scale};
        painter.Fill({.box = bar.Moved(area.min + set.end), .round = size, .top = color, .bottom = color});
    }
}

void WorldText::OnEnable() { ui::WorldTexts().Add(*this); }
void WorldText::OnDisable() { ui::WorldTexts().Remove(*this); }

COMPONENT(Text, Graphic, FIELDS(text, size, align, outline, outlineColor, shadow, deepen, lineHeight, wrap, fit, rich));
COMPONENT(WorldText, Text, FIELDS(text, billboard, box));

}  // namespace engine
