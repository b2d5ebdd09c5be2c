#pragma once

#include "engine/content/declare.hpp"
#include "engine/content/resources.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

class Texture;

// One rounded rectangle of a skin.
struct SkinLayer {
    Insets inset;
    Vec2 band{0, 1};             // the part of the height that it covers, from the bottom
    std::optional<float> round;  // follows the skin's corners unless set
    std::optional<Color> color;  // the image's colour unless set
    Vec2 shade{0};               // lighter (up to 1) or darker (down to -1), at the top and at the bottom
    Vec2 alpha{1};               // at the top and at the bottom
    float soft = 0;              // blurs the edge over this distance
    float stroke = 0;            // only a border this thick
};
RECORD(SkinLayer, inset, band, round, color, shade, alpha, soft, stroke);

// A look drawn from rounded rectangles, back to front: sharp at any size and in any colour.
class Skin : public Asset {
public:
    List<SkinLayer> layers;
    float round = 0;
    Color color;  // multiplies the image's
};

// What an Image shows: a picture ("Icons/Coin", a portrait) or a skin ("UI/Skins/Button"). Declare fields as `Sprite`.
struct Sprite {
    Ref<Texture> picture;
    Ref<Skin> skin;

    Sprite() = default;
    Sprite(std::nullptr_t) {}
    Sprite(Ref<Texture> texture) : picture(texture) {}
    Sprite(Ref<Skin> look) : skin(look) {}
    static Sprite Load(std::string_view path);

    explicit operator bool() const { return picture || skin; }
    bool operator==(const Sprite&) const = default;
};

template <>
struct content::Codec<Sprite> {
    static void Read(const Node& node, Sprite& sprite, const Reader& reader);
    static Node Write(const Sprite& sprite, const Writer&);
};

// A sprite or, without one, a plain rectangle.
class Image : public Graphic {
public:
    MEMBER_ENUM(Fit, Contain, Cover, Stretch);
    // Where the fill grows to. The round ones start at the top.
    MEMBER_ENUM(FillTo, Right, Left, Up, Down, Clockwise, Anticlockwise);

    Sprite sprite;
    float fill = 1;
    FillTo fillTo = FillTo::Right;
    float round = 0;  // corner radius; any large one makes a pill or a disc
    Fit fit = Fit::Contain;
    std::optional<Insets> slice;  // borders of the picture, in its own pixels, that are not stretched
    float tile = 0;               // repeats the picture at this width...
    Vec2 drift{0};                // ...moving by so many units a real second
    bool additive = false;
    bool blocks = false;   // stops touches, like a popup's dimmer
    float shine = 0;       // a gleam crosses from left to right as this goes from 0 to 1...
    float shineEvery = 0;  // ...or by itself, every so many real seconds

    void Paint(ui::Painter& painter, const Area& area) override;
    bool Blocks() const override { return blocks && IsEnabled(); }
};

}  // namespace engine
