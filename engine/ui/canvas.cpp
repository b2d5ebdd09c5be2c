/*
 * Scales canvas units to the window and holds the widgets that change how their object and those
 * below it are visited. Each Affect edits the Visit it is given, so opacity, matrix and clip build
 * up on the way down the tree. The COMPONENT lines at the end declare what content may set.
 */
#include "engine/ui/canvas.hpp"

#include "engine/content/declare.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/screen.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/walk.hpp"

namespace engine {
namespace {

constexpr float kLongSide = 1920, kShortSide = 1080;
constexpr float kSlideSeconds = 0.4f;

Vec2 ScreenSize() { return {Screen::Width(), Screen::Height()}; }

// Runs from 0 at t = 0 to 1 at t = 1, passing about 1.1 near t = 0.58 before it settles.
float Overshooting(float t) {
    const float back = t - 1;
    return 1 + back * back * (2.7f * back + 1.7f);
}

}  // namespace

float Canvas::PixelsPerUnit() {
    const Vec2 pixels = glm::max(ScreenSize(), 1.0f);
    // The tighter side decides: a 2400x1080 window gives min(1.25, 1) = 1 pixel a unit, hence a
    // canvas of 2400x1080 units.
    return std::min(pixels.x / kLongSide, pixels.y / kShortSide);
}

Vec2 Canvas::Size() { return ScreenSize() / PixelsPerUnit(); }
Vec3 Canvas::FromScreen(Vec2 pixels) { return {(pixels - ScreenSize() * 0.5f) / PixelsPerUnit(), 0}; }
Vec2 Canvas::ToScreen(Vec3 position) { return Vec2(position) * PixelsPerUnit() + ScreenSize() * 0.5f; }

void Canvas::OnEnable() {
    ui::Canvases().Add(*this);
    Rect::Invalidate();
}

void Canvas::OnDisable() { ui::Canvases().Remove(*this); }

void CanvasGroup::Affect(ui::Visit& visit) {
    visit.opacity *= Clamp01(alpha);
    // With &= a group can take touches away but not give back what one above it refused.
    visit.interactable &= interactable;
    visit.blocks &= blocks;
}

void Mask::Affect(ui::Visit& visit) { visit.ClipToArea(); }

void Flourish::OnEnable() { enabledAt_ = Time::RealNow(); }

void Flourish::Affect(ui::Visit& visit) {
    if (!visit.drawing) return;
    const float age = Time::RealNow() - enabledAt_;
    // A length of 0 counts as finished at once, and during the delay the negative age is clamped
    // to 0.
    const auto progress = [&](float seconds) { return seconds > 0 ? Clamp01((age - delay) / seconds) : 1.0f; };
    const float phase = period > 0 ? 2 * kPi * age / period : 0;
    // Goes from 0 to 1 and back to 0 once a period, so pulse, bob and blink start from rest.
    const float swell = (1 - std::cos(phase)) / 2;

    const Vec2 offset = bob * swell + slide * (1 - Overshooting(progress(kSlideSeconds)));
    const float degrees = wobble * std::sin(phase) - spin * age;
    const float scale = Overshooting(progress(pop)) * (1 + pulse * swell);
    visit.matrix *= Compose({offset, 0}, Euler(0, 0, degrees), {scale, scale, 1});
    // The test against the delay is needed because a fade of 0 would otherwise show the object at
    // once.
    visit.opacity *= age < delay ? 0 : progress(fade) * (1 - blink * swell);
}

COMPONENT(Widget, Component);
COMPONENT(Graphic, Widget, FIELDS(color), ACTIONS(SetAlpha));
COMPONENT(Canvas, Component, FIELDS(order, world, billboard));
COMPONENT(CanvasGroup, Widget, FIELDS(alpha, interactable, blocks));
COMPONENT(Mask, Widget);
COMPONENT(Flourish, Widget, FIELDS(pop, fade, slide, delay, spin, pulse, wobble, blink, bob, period));

}  // namespace engine
