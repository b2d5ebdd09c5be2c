#pragma once

#include <span>

#include "engine/core/color.hpp"
#include "engine/ui/paint/atlas.hpp"
#include "engine/ui/paint/draw_list.hpp"

namespace engine::ui {

// A rounded rectangle and what fills it.
struct Brush {
    Area box;
    float round = 0;
    float soft = 0;     // blurs the edge over this distance
    float stroke = 0;   // paints only this much inside the edge
    Vec2 band{0, 1};    // the part of the height that is painted, from the bottom
    Color top, bottom;  // at the band's ends
    bool additive = false;

    std::optional<Region> picture;
    Area pictureBox;  // where the picture's edges lie
    float gain = 1, bias = 0;
};

// Like Color::Shaded, but darker tones also grow richer, so that the shade of gold is amber and not olive.
Color Toned(Color color, float shade);

// What a painter inherits from the objects above the one it paints.
struct PaintState {
    Mat4 matrix{1};
    float pixelsPerUnit = 1;  // of the space that the matrix leads to
    float opacity = 1;
    bool grey = false;
    std::optional<Area> scissor;
};

// Turns brushes, given in an object's own space, into triangles.
class Painter {
public:
    DrawList list;
    PaintState state;
    std::optional<Area> screen;  // when set, whatever an opaque fill hides wholly is dropped
    bool coversScreen = false;   // an opaque fill has hidden all of it
    std::vector<Area> opaque;    // large upright rectangles that fills paint wholly opaque

    // How many pixels one of the object's units covers.
    float Magnification() const;

    // Each cut (a, b, c) keeps the side where a x + b y + c >= 0.
    void Fill(const Brush& brush, std::span<const Vec3> cuts = {});
    void Fill(const Brush& brush, const Area& part, std::span<const Vec3> cuts = {});
    // Has something else draw at this point of the order, with its viewport on these pixels.
    void Insert(const Area& pixels, std::function<void()> draw);

private:
    // A rounded rectangle in the list's space.
    struct Rounded {
        Vec2 center, half;
        float radius = 0;
    };
    // What one fill may have painted: nothing beyond its triangles' bounds, nor beyond its rounded shape when known.
    struct Painted {
        int first = 0, count = 0;
        Area bounds;
        std::optional<Rounded> shape;
    };

    std::optional<float> UprightScale() const;
    std::optional<Rounded> Solid(const Brush& brush, const Area& part) const;
    void DropHidden(const Rounded& solid);
    void Remember(const Brush& brush, int first, float ramp);

    bool HidesScreen(const Brush& brush) const;
    Batch& BatchFor(const Brush& brush, const Area& part);
    Vertex MakeVertex(const Brush& brush, Vec2 point, float ramp) const;

    std::vector<Painted> painted_;
};

}  // namespace engine::ui
