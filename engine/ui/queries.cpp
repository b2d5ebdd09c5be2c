/*
 * Answers what can be pressed and read on the screen at the moment of the call. Controls and
 * ControlOf build a fresh Hits and pass its entries to Describe, which yields nothing when a hit
 * has no opening; Texts walks the widgets instead.
 */
#include "engine/ui/queries.hpp"

#include "engine/platform/screen.hpp"
#include "engine/ui/hits.hpp"
#include "engine/ui/paint/typesetter.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {
namespace {

Vec2 ToWindow(Vec2 point) {
    const Vec2 pixels = Canvas::ToScreen({point, 0});
    // Flips y to count from the top: 700 in a window 720 high becomes 20.
    return {pixels.x, float(Screen::Height()) - pixels.y};
}

std::string Reading(const Text& text) {
    if (!text.IsEnabled() || text.color.a <= 0) return {};
    return text.rich ? WithoutTags(text.text) : text.text;
}

std::string Caption(const GameObject& control) {
    std::string caption;
    for (const auto& text : control.GetAllInChildren<Text>()) {
        const std::string words = Reading(*text);
        // Text belonging to another touchable, such as a button nested in this one, is left to
        // that one's caption.
        if (words.empty() || text->GetInParent<Touchable>()->object.Pointer() != &control) continue;
        caption += (caption.empty() ? "" : " ") + words;
    }
    return caption;
}

std::optional<Control> Describe(const Hits& hits, const Hits::Hit& hit) {
    const auto point = hits.Opening(hit);
    if (!point) return std::nullopt;
    const Area visible = hit.visit.Visible();
    // The upper left corner, since y still points up here.
    const Vec4 rect(ToWindow(visible.At({0, 1})), visible.Size() * Canvas::PixelsPerUnit());
    return Control{hit.widget->object, Caption(*hit.widget->object), rect, ToWindow(*point)};
}

}  // namespace

List<Control> Controls() {
    const Hits hits;
    List<Control> controls;
    for (const auto& hit : hits.BackToFront()) {
        // Successive hits on one object give one control. A hit without an opening adds nothing,
        // so the object's next hit gets its chance.
        if (!controls.empty() && controls.back().object == hit.widget->object) continue;
        if (auto control = Describe(hits, hit)) controls.Add(std::move(*control));
    }
    return controls;
}

std::optional<Control> ControlOf(const GameObject& object) {
    const Hits hits;
    for (const auto& hit : hits.BackToFront())
        if (hit.widget->object.Pointer() == &object) return Describe(hits, hit);
    return std::nullopt;
}

List<std::string> Texts() {
    List<std::string> texts;
    WalkScreen(false, [&](Widget& widget, const Visit& visit) {
        const auto* text = dynamic_cast<Text*>(&widget);
        if (!text || visit.Visible().Empty()) return;
        if (std::string words = Reading(*text); !words.empty()) texts.Add(std::move(words));
    });
    return texts;
}

}  // namespace engine::ui
