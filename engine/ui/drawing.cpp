/*
 * Paints the UI twice over: flat on the screen and as signs standing in the scene. PlanScreen
 * paints the screen's widgets into a list, reports which pixels they hide and leaves the list in
 * PlannedScreen, from where DrawScreen later submits it. DrawSigns collects, sorts, paints and
 * submits the signs of a view in one go. Both go through Paint and PaintWidget, and the constants
 * near the end register them with the renderer.
 */
#include "engine/ui/drawing.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame.hpp"
#include "engine/ui/paint/painter.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/walk.hpp"

namespace engine::ui {
namespace {

// Shadows, outlines and text may reach this far beyond an object's rectangle.
constexpr float kOverhang = 200;
// Signs start with this clip, which is wide enough to cut nothing in practice.
const Area kEverywhere{Vec2(-1e9f), Vec2(1e9f)};

void PaintWidget(Painter& painter, Widget& widget, const Visit& visit) {
    if (!widget.IsEnabled()) return;
    painter.state.matrix = visit.matrix;
    painter.state.opacity = visit.opacity;
    painter.state.grey = visit.grey;
    Guard(&widget, [&] { widget.Paint(painter, visit.area); });
}

// Runs the callback, and if the atlas overflowed, throws the result away and runs it again on a
// blank painter. The callback may therefore run twice and must not depend on what its first run
// left behind.
Painter Paint(const std::function<void(Painter&)>& paint) {
    Painter painter;
    paint(painter);
    if (atlas::TakeOverflow()) {
        painter = {};
        paint(painter);
    }
    return painter;
}

void PaintScreen(Painter& painter) {
    const Area screen = Area::Around({}, Canvas::Size());
    painter.screen = screen;
    painter.state.pixelsPerUnit = Canvas::PixelsPerUnit();
    WalkScreen(true, [&](Widget& widget, const Visit& visit) {
        // Widgets wholly outside their clip are skipped. The test is made on the grown rectangle,
        // so a shadow that reaches into view still gets painted.
        if (visit.area.Grown(kOverhang).Transformed(visit.matrix).Overlap(visit.clip).Empty()) return;
        // The painter's state carries over from the widget before, so an old scissor has to go
        // first. A clip equal to the whole screen needs none.
        painter.state.scissor.reset();
        if (visit.clip != screen) painter.state.scissor = ToPixels(visit.clip);
        PaintWidget(painter, widget, visit);
    });
}

// The screen is painted before the cameras draw, which it may hide, and drawn over their picture.
DrawList& PlannedScreen() {
    // Allocated once and not destroyed, so it stays valid while other statics are torn down at
    // exit.
    static auto& list = *new DrawList;
    return list;
}

render::OverlayPlan PlanScreen() {
    Painter painter = Paint(PaintScreen);
    PlannedScreen() = std::move(painter.list);
    render::OverlayPlan plan{.hidesScreen = painter.coversScreen};
    const auto within = [](const Area& inner, const Area& outer) { return inner.Overlap(outer) == inner; };
    for (size_t i = 0; i < painter.opaque.size(); ++i) {
        const Area& area = painter.opaque[i];
        // Layers of one panel lie inside one another: the outermost tells for them all.
        const auto covers = [&](size_t j) {
            // Of two equal areas the earlier one counts as the cover. Without that rule each would
            // rule out the other and neither would be reported.
            return j != i && within(area, painter.opaque[j]) && (j < i || painter.opaque[j] != area);
        };
        if (std::ranges::any_of(std::views::iota(size_t(0), painter.opaque.size()), covers)) continue;
        const Area pixels = ToPixels(area);
        // Rounding goes inwards, as a pixel covered in part still shows what is behind it: 10.3 to
        // 20.7 becomes 11 to 20.
        const glm::ivec2 from = glm::ceil(pixels.min), to = glm::floor(pixels.max);
        if (to.x > from.x && to.y > from.y) plan.opaqueRects.push_back({from, to - from});
    }
    return plan;
}

void DrawScreen(const render::View&) {
    const Vec2 half = Canvas::Size() * 0.5f;
    // Divides by half the canvas, so on 1920 units x = 960 lands on 1, the edge of clip space. The
    // exchange leaves an empty list behind, so one plan is not drawn twice.
    Submit(std::exchange(PlannedScreen(), {}), glm::scale(Mat4(1), {1 / half.x, 1 / half.y, 0}), false);
}

// A canvas or a text that stands in the scene.
struct Sign {
    Transform* root;
    Area area;
    bool billboard;
    float distance;  // the w of its clip position
};

// Keeps the signs in front of the camera that the view shows, farthest first, so nearer ones are
// painted over them.
List<Sign> SignsBackToFront(const render::View& view) {
    List<Sign> signs;
    const Mat4 toClip = view.ViewProjection();
    const auto add = [&](Component& owner, const Area& area, bool billboard) {
        const float distance = (toClip * Vec4(owner.transform->Position(), 1)).w;
        // A w of 0 or less lies level with the camera or behind it. Dropping those also keeps the
        // later division by distance valid.
        if (distance > 0 && view.Shows(*owner.object))
            signs.Add({owner.transform.Pointer(), area, billboard, distance});
    };
    Canvases().ForEach([&](Canvas& canvas) {
        if (!canvas.world) return;
        const auto rect = canvas.Get<Rect>();
        add(canvas, rect ? rect->LocalArea() : Area(), canvas.billboard);
    });
    WorldTexts().ForEach([&](WorldText& text) { add(text, Area::Around({}, text.box), text.billboard); });
    std::ranges::sort(signs, std::greater(), &Sign::distance);
    return signs;
}

void DrawSigns(const render::View& view) {
    if (view.root) return;
    const List<Sign> signs = SignsBackToFront(view);
    const Quat facing = glm::quat_cast(view.Pose());
    const auto paint = [&](Painter& painter) {
        for (const Sign& sign : signs) {
            const Transform& root = *sign.root;
            // A billboard takes the camera's rotation in place of its own but keeps its position
            // and scale.
            const Mat4 matrix = sign.billboard ? Compose(root.Position(), facing, root.WorldScale()) : root.World();
            // The pixels one world unit covers at this depth: a view 1080 high with a projection
            // factor of 1 gives 108 at distance 5.
            painter.state.pixelsPerUnit = float(view.height) * view.projection[1][1] / (2 * sign.distance);
            Walk(*sign.root, {.matrix = matrix, .area = sign.area, .clip = kEverywhere, .drawing = true},
                 [&](Widget& widget, const Visit& visit) { PaintWidget(painter, widget, visit); });
        }
    };
    Submit(Paint(paint).list, view.ViewProjection(), true);
}

const render::OverlayPlanner kScreenPlan{PlanScreen};
const render::DrawHook kScreenHook{render::Stage::Overlay, DrawScreen};
const render::DrawHook kSignsHook{render::Stage::World, DrawSigns, 100};

}  // namespace

Roster<WorldText>& WorldTexts() {
    static auto& texts = *new Roster<WorldText>;
    return texts;
}

// Converting the two corners is enough, since the mapping scales and shifts but does not rotate.
Area ToPixels(const Area& area) { return {Canvas::ToScreen({area.min, 0}), Canvas::ToScreen({area.max, 0})}; }

}  // namespace engine::ui
