/*
 * Plays the part of the player's hands and eyes: finds what is on screen by name, then feeds
 * touches and keys to the engine and runs frames so that the game reacts. A tap by name goes from
 * FindControl, which gives the point to press, to TapAt and then Drag, so a tap is a drag that
 * goes nowhere. Lookups report an ambiguous name by throwing DriverError, and Tap does so for a
 * missing one too.
 */
#include "engine/input/feed.hpp"
#include "tools/driver/driver.hpp"
#include "tools/driver/scene_tree.hpp"

namespace {

// Not the first, so that a tap does not disturb a finger that a script holds down.
constexpr int kTappingFinger = 9;
// Counts the frame of the touch down and at least one frame of moving, so even a drag of zero
// seconds holds the finger for two frames before the one that lifts it.
constexpr int kTapFrames = 2;
constexpr float kRestPixels = 2;

std::string PathsOf(const List<ui::Control>& controls) {
    std::string paths;
    for (const ui::Control& control : controls) paths += (paths.empty() ? "" : ", ") + control.object->Path();
    return paths.empty() ? "nothing" : paths;
}

}  // namespace

bool Driver::Sees(std::string_view text) const {
    return std::ranges::any_of(ui::Texts(), [wanted = ToLower(text)](const std::string& shown) {
        return ToLower(shown).find(wanted) != std::string::npos;
    });
}

bool Driver::StepUntilSeen(std::string_view text, float limit) {
    return StepUntil([&] { return Sees(text); }, limit);
}

// Paths are tried first and are case-sensitive; text is compared only when no path matches, and
// then as a whole. So "Close" finds ".../Shop/Close" even if another control shows the text
// "close". An empty name skips the text search, or it would match controls without text.
std::optional<ui::Control> Driver::FindControl(std::string_view name) const {
    const List<ui::Control> controls = ui::Controls();
    auto matches = controls.Where([&](const auto& control) { return PathEndsWith(control.object->Path(), name); });
    if (matches.empty() && !name.empty()) {
        matches = controls.Where([&](const auto& control) { return ToLower(control.text) == ToLower(name); });
    }
    if (matches.Count() > 1) throw DriverError(fmt::format("'{}' names several controls: {}", name, PathsOf(matches)));
    return matches.empty() ? std::nullopt : std::optional(matches[0]);
}

void Driver::Tap(std::string_view name) {
    Boot();
    const std::optional<ui::Control> control = FindControl(name);
    if (!control) {
        throw DriverError(fmt::format("'{}' is missing, hidden, disabled or covered in {}; a player can press {}", name,
                                      Scenes::ActiveName(), PathsOf(ui::Controls())));
    }
    TapAt(control->point);
}

// At rest means found on two checks in a row, less than kRestPixels apart: a control at x 100,
// then 103, then 104 is tapped after the third check. If it vanishes in between, `before` is
// emptied and the count starts again.
void Driver::TapWhenReady(std::string_view name, float limit) {
    std::optional<ui::Control> before;
    const auto isAtRest = [&] {
        const std::optional<ui::Control> now = FindControl(name);
        const bool rests = now && before && Distance(now->point, before->point) < kRestPixels;
        before = now;
        return rests;
    };
    // Running out of time is not an error here: Tap looks once more, and its message lists what
    // could be pressed instead.
    std::ignore = StepUntil(isAtRest, limit);
    Tap(name);
}

void Driver::TapAt(Vec2 point) { Drag(point, point, 0); }

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Boot();
    // Checked before the finger goes down, so that a refused drag leaves no touch behind.
    if (runtime_->IsPaused() || HasQuit()) throw DriverError("the game is not running");

    input::FingerDown(kTappingFinger, from);
    RunFrame();
    // A drag of 0.25 seconds gives 15 moves, so 17 frames with those for down and up. The last
    // move is already at `to`.
    const int frames = std::max(RoundToInt(seconds * kFramesPerSecond), kTapFrames - 1);
    for (int frame = 1; frame <= frames; ++frame) {
        input::FingerMove(kTappingFinger, from + (to - from) * (static_cast<float>(frame) / frames));
        RunFrame();
    }
    input::FingerUp(kTappingFinger, to);
    RunFrame();
}

void Driver::Press(Key key) {
    Boot();
    input::KeyDown(key);
    RunFrame();
    input::KeyUp(key);
    RunFrame();
}
