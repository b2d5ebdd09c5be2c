/*
 * Opens each character offer over the menu in three window shapes and measures its buttons in
 * canvas units. Controls report window pixels and plates report their own rectangles, so both are
 * first brought into the same space and then compared.
 */
#include "engine/ui/queries.hpp"
#include "engine/ui/walk.hpp"
#include "tests/players/autoplay.hpp"

namespace {

// Canvas units: the least size of a touch target, and the least room between it and the screen's edge.
constexpr float kLeastTarget = 96, kLeastMargin = 32;

struct Shape {
    const char* name;
    int width, height;
};

// The control's rectangle is x, y, width and height, with y from the top, while FromScreen takes y
// from the bottom. In a window 720 high, a control at y 100 with height 50 reaches from 720 - 100
// - 50 = 570 to 720 - 100 = 620.
Area InCanvas(const ui::Control& control) {
    const float height = float(Screen::Height());
    const Vec2 low(Canvas::FromScreen({control.rect.x, height - control.rect.y - control.rect.w}));
    const Vec2 high(Canvas::FromScreen({control.rect.x + control.rect.z, height - control.rect.y}));
    return {low, high};
}

Area InCanvas(const Rect& rect) { return rect.LocalArea().Transformed(ui::CanvasMatrix(*rect.transform)); }

bool Meet(const Area& a, const Area& b) { return !a.Overlap(b).Empty(); }

class OfferLayout : public testing::TestWithParam<Shape> {};

// Every offer's buttons stay clear of each other, of the name plates, and of the screen's edges, at every shape.
TEST_P(OfferLayout, KeepsItsButtonsClearAndLargeEnough) {
    Driver game({.width = GetParam().width, .height = GetParam().height});
    PreferenceHandler::vgpShowFirstLaunch = 1;
    OpenMenu(game);
    // Worked out after the driver has set the window, because the canvas size depends on it.
    const Area screen = Area::Around({0, 0}, Canvas::Size()).Grown(-kLeastMargin);
    for (const char* offer : {"SingleCharacterVGP", "DualCharacterVGP", "CarnivalCharactersVGP"}) {
        SCOPED_TRACE(offer);
        const auto popup = Instantiate(Resources::Load(fmt::format("Popups/{}", offer)));
        // Lets the offer settle before anything is measured.
        game.Step(2);
        List<Area> plates;
        for (const auto& rect : popup->GetAllInChildren<Rect>())
            if (rect->Name() == "Name") plates.Add(InCanvas(*rect));
        const List<ui::Control> controls = ui::Controls();
        // Without this, an offer with no buttons would pass unchecked.
        ASSERT_GE(controls.Count(), 2);
        for (int i = 0; i < controls.Count(); ++i) {
            const Area area = InCanvas(controls[i]);
            SCOPED_TRACE(controls[i].text);
            // One unit of slack allows for rounding between pixels and canvas units.
            EXPECT_GE(std::min(area.Size().x, area.Size().y), kLeastTarget - 1);
            // An area equals its overlap with the screen only if it lies wholly inside.
            EXPECT_EQ(area.Overlap(screen), area);
            for (const Area& plate : plates) EXPECT_FALSE(Meet(area, plate));
            // Starts at i + 1, so that each pair is compared once and no button with itself.
            for (int j = i + 1; j < controls.Count(); ++j) EXPECT_FALSE(Meet(area, InCanvas(controls[j])));
        }
        Destroy(popup);
        // The popup must be gone before the next offer's controls are gathered.
        game.Step(0.1f);
    }
}

// The shapes are 16:9, 4:3 and 21:9. The names become part of the test names, which GoogleTest
// limits to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Offers, OfferLayout,
                         testing::Values(Shape{"Wide", 1280, 720}, Shape{"Square", 1024, 768},
                                         Shape{"Widest", 1680, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
