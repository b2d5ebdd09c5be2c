/*
 * Drives one random finger in turns of down and up, each lasting a random count of frames. Targets
 * come from the live controls or from anywhere on the screen, with those that confirm quitting
 * left out.
 */
#include "tests/players/monkey.hpp"

namespace {

// The party asks before it lets a player go; a career level's pause screen goes home at once.
bool ConfirmsQuitting(const ui::Control& control) {
    if (control.object->name == "ConfirmQuit") return true;
    if (control.object->name != "Home") return false;
    for (Ref<Transform> up = control.object->transform->Parent(); up; up = up->Parent())
        if (up->object->name == "PauseScreen") return true;
    return false;
}

}  // namespace

Vec2 Monkey::Anywhere() { return Vec2{random_.Value(), random_.Value()} * Vec2(Screen::Width(), Screen::Height()); }

Vec2 Monkey::ChooseTarget() {
    List<ui::Control> controls = ui::Controls();
    const bool mayQuit = std::ranges::any_of(controls, ConfirmsQuitting);
    controls.RemoveIf(ConfirmsQuitting);
    if (controls.empty()) return mayQuit ? Vec2(1, 1) : Anywhere();
    // A random point could land on a quitting control, so while one is shown only the other
    // controls are chosen.
    return !mayQuit && random_.Value() < 0.25f ? Anywhere() : controls[random_.Range(0, controls.Count())].point;
}

void Monkey::Play(Hands& hands) {
    if (--framesLeft_ > 0) {
        if (down_) hands.Hold(at_ += drift_);
        return;
    }
    down_ = !down_;
    if (!down_) {
        hands.Release();
        framesLeft_ = random_.Range(2, 30);
        return;
    }
    const float mood = random_.Value();
    // About 70% of touches are short taps, 15% are still holds and 15% are drags, whose drift
    // spreads the way to a random point over the frames.
    framesLeft_ = mood < 0.7f ? 2 : random_.Range(10, 120);
    at_ = ChooseTarget();
    drift_ = mood < 0.85f ? Vec2() : (Anywhere() - at_) / static_cast<float>(framesLeft_);
    hands.Hold(at_);
}
