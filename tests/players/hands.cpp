#include "tests/players/hands.hpp"

#include "engine/input/feed.hpp"

namespace {
Vec2 ShareOfScreen(float x, float y) { return {x * Screen::Width(), y * Screen::Height()}; }
}  // namespace

void Hands::Finger::MoveTo(Vec2 point) {
    if (!at)
        input::FingerDown(id, point);
    else if (*at != point)
        input::FingerMove(id, point);
    at = point;
}

void Hands::Finger::Lift() {
    if (at) input::FingerUp(id, *at);
    at.reset();
}

void Hands::Hold(Vec2 point) { free_.MoveTo(point); }
void Hands::Release() { free_.Lift(); }
void Hands::SetHolding(bool holding) { holding ? Hold(ShareOfScreen(0.6f, 0.55f)) : Release(); }

void Hands::PushStick(Vec2 value) {
    // The search walks the whole scene: the stick found is kept while it stays in play, and while there is none (the
    // controls put away) it is looked for again only every tenth frame.
    if ((!stick_ || !stick_->object->IsActive()) && searchWait_-- <= 0) {
        stick_ = Find<Joystick>();
        searchWait_ = stick_ ? 0 : 10;
    }
    const Ref<Joystick> stick = stick_ && stick_->object->IsActive() ? stick_ : nullptr;
    if (!stick) return thumb_.Lift();
    if (thumb_.at && !stick->IsTouched()) {
        // A touch that follows a lift at once arrives a frame late, so it is given that long before a new try.
        if (std::exchange(thumbMissed_, !thumbMissed_)) thumb_.Lift();
        return;
    }
    thumbMissed_ = false;
    // The stick's base jumps under the thumb, so it first lands at rest.
    if (!thumb_.at) return thumb_.MoveTo(stickCenter_ = ShareOfScreen(0.2f, 0.72f));
    const float pixelsPerUnit = 1 / Distance(stick->ToLocal({0, 0}), stick->ToLocal({1, 0}));
    thumb_.MoveTo(stickCenter_ + Vec2(value.x, -value.y) * stick->radius * pixelsPerUnit);
}

void Hands::Steer(Vec3 direction) {
    const Vec3 seen = Euler(0, -Camera::Main()->transform->EulerAngles().y, 0) * ClampLength(WithY(direction, 0), 1);
    PushStick({seen.x, seen.z});
}

bool Hands::TryTap(std::string_view control) {
    if (!game.CanTap(control)) return false;
    game.Tap(control);
    return true;
}

void Hands::LetGo() {
    free_.Lift();
    thumb_.Lift();
}

Vec2 Hands::OnScreen(Vec3 point) {
    const Vec2 pixels = Camera::Main()->WorldToScreen(point);
    return {pixels.x, Screen::Height() - pixels.y};
}
