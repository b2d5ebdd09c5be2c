#pragma once

#include "engine/ui/widget.hpp"

namespace engine {

// UTF-8 with <color=gold>, <size=40>, <size=70%> and <b>. Assign to `text` to change it. Unless told otherwise it is
// white with a heavy outline, wraps at spaces, and shrinks until it fits its rectangle.
class Text : public Graphic {
public:
    Text();
    ~Text() override;

    std::string text;
    float size = 48;
    Anchor align;
    float outline = 0.1f;  // a share of the size, up to 0.18
    Color outlineColor{0.169f, 0.102f, 0.29f};
    std::optional<float> shadow;  // a share of the size; goes with the outline unless set
    float deepen = 0;             // enriches the colour towards the letters' feet, up to 1
    float lineHeight = 1.12f;
    bool wrap = true;
    bool fit = true;
    bool rich = true;  // false shows tags as they stand: for what a player typed
    bool caret = false;

    // The size it needs, unshrunk, when lines may be this long.
    Vec2 Measure(float width);
    void Paint(ui::Painter& painter, const Area& area) override;

    // Has the layout redone if a text that was measured for it has changed since.
    static void NoticeChanges();

private:
    struct Cache;
    std::unique_ptr<Cache> cache_;
};

// Text that stands in the scene by itself, with `size` in metres.
class WorldText : public Text {
public:
    WorldText() { size = 0.5f; }

    bool billboard = true;  // else it lies in its object's XY plane, read from -Z
    Vec2 box{0};            // wraps and shrinks to this, if set

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
