#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"
#include "engine/ui/paint/font.hpp"

namespace engine::ui {

struct Letter {
    font::Glyph glyph;
    float size = 0;
    std::optional<Color> color;  // set inside <color>
    Vec2 pen{0};                 // on the baseline, from the bottom left corner of the box
};

struct TextFrame {
    Vec2 box{0};
    float size = 0;
    Vec2 align{0.5f};
    float lineHeight = 1;  // in ems
    bool wrap = false, fit = false, rich = true;

    bool operator==(const TextFrame&) const = default;
};

struct SetText {
    std::vector<Letter> letters;
    Vec2 extent{0};
    Vec2 end{0};  // where the next letter would stand
    int lines = 0;
    float scale = 1;  // below 1 when the text had to shrink
};

SetText Typeset(std::string_view text, const TextFrame& frame);

// The text as a player reads it.
std::string WithoutTags(std::string_view text);

}  // namespace engine::ui
