/*
 * Reads the layout types of the UI from content nodes. Each codec accepts a short and a long form
 * and turns both into the same struct, and text it cannot understand ends in a Fail call on the
 * node.
 */
#include "engine/ui/area.hpp"

#include "engine/core/text.hpp"

namespace engine::content {
namespace {

// A default Span already means all of the room, so "fill" returns it untouched. "50%" loses its
// last character and becomes a share of 0.5 with no units, while "120" becomes 120 units with a
// share of 0.
Span ReadSpan(const Node& node) {
    std::string_view text = node.AsText();
    if (text == "fill") return {};
    if (text == "auto") return {.share = 0, .hugs = true};
    const bool percent = text.ends_with('%');
    const auto number = ParseFloat(text.substr(0, text.size() - percent));
    if (!number) node.FailExpected("a number, a percentage, fill or auto");
    return percent ? Span{0, *number / 100} : Span{*number, 0};
}

}  // namespace

void Codec<Insets>::Read(const Node& node, Insets& insets, const Reader&) {
    if (node.IsList() && node.Items().size() == 4) {
        const auto edges = ReadAs<Vec4>(node);
        insets = {edges.x, edges.y, edges.z, edges.w};
    } else {
        const auto sides = ReadAs<Vec2>(node);
        // The horizontal value goes to left and right, the vertical one to top and bottom.
        insets = {sides.x, sides.y, sides.x, sides.y};
    }
}

void Codec<Anchor>::Read(const Node& node, Anchor& anchor, const Reader&) {
    if (node.IsList()) {
        const auto point = ReadAs<Vec2>(node);
        anchor = {point.x, point.y};
        return;
    }
    static const List<std::string> names{"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                         "right",       "top-left", "top",          "top-right"};
    const int index = names.IndexOf(node.AsText());
    if (index < 0) node.FailUnknown("anchor", node.AsText(), names);
    // The names run in rows of three from the bottom, so the order of the list matters: "right" is
    // index 5, column 2 and row 1, which gives (1, 0.5).
    const int column = index % 3, row = index / 3;
    anchor = {column / 2.0f, row / 2.0f};
}

void Codec<Extent>::Read(const Node& node, Extent& extent, const Reader&) {
    if (node.IsList() && node.Items().size() != 2) node.FailExpected("[width, height]");
    for (int axis : {0, 1}) extent[axis] = ReadSpan(node.IsList() ? node.Items()[axis] : node);
}

}  // namespace engine::content
