/*
 * Paints images, either as a shape built from the layers of a skin or as a picture that is
 * stretched, fitted, tiled or sliced. Image::Paint drops what would be invisible and hands the
 * rest to a short-lived ImagePainter, which settles the area and the cuts first and then sends
 * brushes to the painter. The order counts, because Fill uses whatever pieces CutToFill left. The
 * codec for Sprite decides from the content which of the two kinds an image gets.
 */
#include "engine/ui/image.hpp"

#include "engine/core/time.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/paint/painter.hpp"

namespace engine {
namespace {

constexpr float kShineSeconds = 0.7f;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The cut that keeps what lies in the normal's direction from the point.
Vec3 Facing(Vec2 point, Vec2 normal) { return {normal, -glm::dot(normal, point)}; }

// Paints one image. Its fill becomes one or two convex pieces that every brush is cut to.
class ImagePainter {
public:
    ImagePainter(const Image& image, ui::Painter& painter) : image_(image), painter_(painter) {}

    // A rounded linear bar is made shorter instead of being cut, so pieces_ stays empty and its
    // layers are filled whole. Other shapes keep their full area and are cut.
    void PaintShape(Area area) {
        const Skin* skin = image_.sprite.skin.Pointer();
        // A radius on the image wins over that of the skin, which counts when the image has none.
        const float round = image_.round > 0 || !skin ? image_.round : skin->round;
        if (round > 0 && IsLinear())
            area = Shortened(area);
        else
            CutToFill(area);

        if (!skin) {
            Fill({.box = area, .round = round, .top = image_.color, .bottom = image_.color});
        } else {
            for (const SkinLayer& layer : skin->layers) Fill(LayerBrush(*skin, layer, area, round));
        }
        Shine({.box = area, .round = round});
    }

    void PaintPicture(Texture& texture, const Area& area) {
        const Vec2 natural = glm::max(texture.Size(), 1.0f);
        ui::Brush brush{.box = area, .round = image_.round, .top = image_.color, .bottom = image_.color};
        // The tile setting is the width of one tile, and the height follows the picture: 256x128
        // with a tile of 64 gives 64x32.
        if (image_.tile > 0) return Tile(texture, brush, natural * image_.tile / natural.x);
        if (image_.slice) return Slice(texture, brush, natural);

        const Vec2 ratio = area.Size() / natural;
        // For a 100x100 picture in a 200x100 area the ratios are 2 and 1. Cover takes 2 and lets
        // the picture stick out above and below; otherwise 1 leaves room at the sides.
        const float scale = image_.fit == Image::Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
        brush.pictureBox = image_.fit == Image::Fit::Stretch ? area : Area::Around(area.Center(), natural * scale);
        // The box shrinks to where picture and area meet, so what sticks out is cut off and empty
        // margins are not painted.
        brush.box = area.Overlap(brush.pictureBox);
        brush.picture = Find(texture, brush.pictureBox.Size());
        // Cutting to the box rather than the area measures the fill along the visible picture, not
        // along its margins.
        CutToFill(brush.box);
        Fill(brush);
        Shine(brush);
    }

private:
    // This and the next two rely on the order of FillTo: values before Up run along x, those from
    // Up to before Clockwise along y, and the rest turn.
    bool IsLinear() const { return image_.fillTo < Image::FillTo::Clockwise; }
    int Axis() const { return image_.fillTo >= Image::FillTo::Up; }
    bool Reversed() const { return image_.fillTo == Image::FillTo::Left || image_.fillTo == Image::FillTo::Down; }

    // A rounded bar keeps its round end, so it is never shorter than it is thick.
    Area Shortened(Area area) const {
        const Vec2 size = area.Size();
        // Only the length beyond the thickness shrinks: a 100x20 bar at half fill loses (100 - 20)
        // * 0.5 = 40 and is 60 long.
        const float missing = std::max(size[Axis()] - size[1 - Axis()], 0.0f) * (1 - Clamp01(image_.fill));
        Reversed() ? area.min[Axis()] += missing : area.max[Axis()] -= missing;
        return area;
    }

    void CutToFill(const Area& area) {
        if (image_.fill >= 1) return;
        if (IsLinear()) {
            Vec2 normal(0);
            normal[Axis()] = Reversed() ? 1 : -1;
            // One cut, facing back towards the start. On a box from 0 to 100 a fill of 0.3 to the
            // right keeps x up to 30.
            pieces_ = {{Facing(area.At(Vec2(Reversed() ? 1 - image_.fill : image_.fill)), normal)}};
            return;
        }
        // The hand starts at the top and turns by this angle, with way mirroring it for the other
        // direction.
        const float way = image_.fillTo == Image::FillTo::Clockwise ? 1 : -1, angle = 2 * kPi * image_.fill;
        const Vec3 firstHalf = Facing(area.Center(), {way, 0});
        const Vec3 behindHand = Facing(area.Center(), {-way * std::cos(angle), std::sin(angle)});
        // Up to half a turn, the filled part is what lies both in the first half and behind the
        // hand. Clockwise at 0.25 that is the top right quarter.
        pieces_ = {{firstHalf, behindHand}};
        // Beyond half a turn the shape is no longer convex, so it is split: the first half whole,
        // and the part of the other half behind the hand. Negating a cut keeps its other side.
        if (image_.fill > 0.5f) pieces_ = {{firstHalf}, {-firstHalf, behindHand}};
    }

    ui::Brush LayerBrush(const Skin& skin, const SkinLayer& layer, const Area& area, float round) const {
        // A layer with its own color ignores the tint of the image and takes over just its alpha,
        // so fading still works.
        const Color base =
            layer.color ? layer.color->WithAlpha(layer.color->a * image_.color.a) : Times(skin.color, image_.color);
        const auto tone = [&](int end) {
            return ui::Toned(base, layer.shade[end]).WithAlpha(base.a * layer.alpha[end]);
        };
        return {.box = area.Inset(layer.inset),
                .round = layer.round.value_or(std::max(round - layer.inset.left, 0.0f)),
                .soft = layer.soft,
                .stroke = layer.stroke,
                .band = layer.band,
                .top = tone(0),
                .bottom = tone(1)};
    }

    ui::Region Find(Texture& texture, Vec2 size) const {
        // Asks for the longer side at the magnified size, so 100x50 at a magnification of 2
        // requests 200.
        return ui::atlas::Picture(texture, std::max(size.x, size.y) * painter_.Magnification());
    }

    void Tile(Texture& texture, ui::Brush brush, Vec2 size) {
        brush.picture = Find(texture, size);
        // The drift wraps to less than one tile, and stepping back a whole tile puts the start at
        // or before the corner. No gap opens there, whichever way the picture drifts.
        const Vec2 start = brush.box.min + glm::mod(image_.drift * Time::RealNow(), size) - size;
        for (float y = start.y; y < brush.box.max.y; y += size.y) {
            for (float x = start.x; x < brush.box.max.x; x += size.x) {
                brush.pictureBox = {{x, y}, Vec2(x, y) + size};
                // The box stays that of the whole image while the overlap limits each fill to its
                // tile, cut off at the edges.
                painter_.Fill(brush, brush.pictureBox.Overlap(brush.box));
            }
        }
    }

    void Slice(Texture& texture, ui::Brush brush, Vec2 natural) {
        brush.picture = Find(texture, natural);
        // The borders keep their natural size, and the middle takes up the rest of the box.
        const Area whole{{0, 0}, natural}, middle = whole.Inset(*image_.slice), inner = brush.box.Inset(*image_.slice);
        const Vec2 from[] = {whole.min, middle.min, middle.max, whole.max};
        const Vec2 to[] = {brush.box.min, inner.min, inner.max, brush.box.max};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                const Area source{{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}};
                const Area part{{to[x].x, to[y].y}, {to[x + 1].x, to[y + 1].y}};
                // A border of 0 makes an empty source, which would divide by zero below.
                if (source.Empty()) continue;
                // Places the whole picture so that this source lands on this part. With 30 units,
                // borders of 10 and a box of 100, the middle stretches by 80 / 10 = 8 and the
                // picture starts at 10 - 10 * 8 = -70.
                const Vec2 stretch = part.Size() / source.Size(), corner = part.min - source.min * stretch;
                brush.pictureBox = {corner, corner + natural * stretch};
                painter_.Fill(brush, part);
            }
        }
    }

    void Fill(ui::Brush brush) {
        brush.additive = image_.additive;
        if (pieces_.empty()) painter_.Fill(brush);
        // Pieces are filled one after another with the same brush; they meet along a line and do
        // not overlap.
        for (const auto& cuts : pieces_) painter_.Fill(brush, cuts);
    }

    void Shine(ui::Brush brush) {
        // With shineEvery at 3 the gleam crosses in the first 0.7 seconds and then rests, as way
        // stays above 1. At 0 the shine field sets the position itself.
        const float way =
            image_.shineEvery > 0 ? Wrap(Time::RealNow(), image_.shineEvery) / kShineSeconds : image_.shine;
        if (way <= 0 || way >= 1) return;
        const float height = brush.box.Size().y;
        // The path is longer than the box by half its height at each end, so the slanted band
        // comes in and leaves gradually.
        const Vec2 at = brush.box.Grown(height / 2).At({way, 0.5f}), across(0.9f, -0.44f);
        // Two cuts that face each other leave a band 0.32 of the height wide, about 13 units on a
        // box 40 high.
        const Vec3 cuts[] = {Facing(at - across * height * 0.16f, across),
                             Facing(at + across * height * 0.16f, -across)};
        brush.top = brush.bottom = Color::kWhite.WithAlpha(0.3f * image_.color.a);
        brush.additive = true;
        painter_.Fill(brush, cuts);
    }

    const Image& image_;
    ui::Painter& painter_;
    std::vector<std::vector<Vec3>> pieces_;
};

}  // namespace

// Wraps the path in a text node, so code and content load sprites by the same rules.
Sprite Sprite::Load(std::string_view path) { return content::ReadAs<Sprite>(content::Node::Text(std::string(path))); }

void Image::Paint(ui::Painter& painter, const Area& area) {
    if (color.a <= 0 || fill <= 0 || area.Empty()) return;
    if (sprite.picture) {
        // A camera's picture that has not been drawn yet shows nothing, rather than whatever the atlas holds.
        if (!sprite.picture->IsFile() && sprite.picture->Handle() == 0) return;
        ImagePainter(*this, painter).PaintPicture(*sprite.picture, area);
    } else {
        ImagePainter(*this, painter).PaintShape(area);
    }
}

void content::Codec<Sprite>::Read(const Node& node, Sprite& sprite, const Reader& reader) {
    if (!node.IsScalar()) {
        // Anything but a single value is read as a skin.
        sprite = ReadAs<Ref<Skin>>(node, reader);
        return;
    }
    const auto asset = ReadAs<Ref<Asset>>(node, reader);
    sprite.picture = asset.As<Texture>();
    sprite.skin = asset.As<Skin>();
    // An asset that is neither kind leaves the sprite empty and is reported, while an absent asset
    // is accepted as no sprite.
    if (asset && !sprite) node.FailExpected("a picture or a skin");
}

content::Node content::Codec<Sprite>::Write(const Sprite& sprite, const Writer& writer) {
    // The picture goes first; a sprite with neither is written as an empty skin reference.
    return sprite.picture ? content::Write(sprite.picture, writer) : content::Write(sprite.skin, writer);
}

ASSET(Skin, Asset, FIELDS(layers, round, color));
COMPONENT(Image, Graphic,
          FIELDS(sprite, fill, fillTo, round, fit, slice, tile, drift, additive, blocks, shine, shineEvery));

}  // namespace engine
