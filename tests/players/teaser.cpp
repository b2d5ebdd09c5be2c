/*
 * Drives the Teaser mode by touches placed where tagged objects appear on screen. ZoneOnScreen
 * turns a tag into a screen point, and the taps, slaps and swipes built on it step two frames
 * afterwards, so that the game has taken the touch before the caller goes on. A scene, zone or
 * hint that is not there ends the run with a DriverError.
 */
#include "tests/players/teaser.hpp"

#include "career/teaser/mode_shell.hpp"
#include "tests/players/career.hpp"
#include "tests/players/hands.hpp"

namespace teaser {

void Enter(Driver& game) {
    game.TapWhenReady("TeaserButton");
    if (!game.StepUntilScene("GamePlayTeaserMode")) throw DriverError("the Teaser mode did not load");
    game.Step(0.5f);
}

void OpenFromMenu(Driver& game) {
    career::OpenMenu(game);
    career::DismissMenuOffers(game);
    Enter(game);
}

Vec2 ZoneOnScreen(std::string_view zone) {
    const Ref<GameObject> found = FindWithTag(zone);
    if (!found) throw DriverError(fmt::format("she has no zone {}", zone));
    return Hands::OnScreen(found->transform->Position());
}

void Tap(Driver& game, std::string_view zone) {
    game.TapAt(ZoneOnScreen(zone));
    game.StepFrames(2);
}

void Slap(Driver& game, bool fromLeft) {
    const Vec2 from = ZoneOnScreen(fromLeft ? "LeftSlap" : "RightSlap");
    const Vec2 face = ZoneOnScreen("Face");
    game.Drag(from, face, 0.1f);
    game.StepFrames(2);
}

void SwipeAway(Driver& game, bool fromLeft) {
    const Vec2 from = ZoneOnScreen(fromLeft ? "LeftSlap" : "RightSlap");
    // The drag goes 260 pixels outwards: from x 300 it ends at 40 for the left zone, or at 560 for
    // the right.
    game.Drag(from, from + Vec2(fromLeft ? -260.0f : 260.0f, 0), 0.1f);
    game.StepFrames(2);
}

void Pick(Driver& game, std::string_view prop) {
    game.TapWhenReady(fmt::format("Props/{}", prop));
    game.StepFrames(2);
}

bool WaitUntilFree(Driver& game, float limit) {
    return game.StepUntil([] { return !TeaserModeUIController::isItemApplying; }, limit);
}

void PlayTutorial(Driver& game) {
    game.TapWhenReady("Tutorial/HitOnBelly");
    game.TapWhenReady("Tutorial/HitOnFace");
    // A slap is a drag, so its hint is watched for and not tapped. The controller or the hint may
    // be missing at first, which counts as not shown yet.
    const auto slapHint = [] {
        const auto controller = Find<TeaserModeUIController>();
        const auto hint = controller ? controller->Tutorial->transform->FindChild("SlapOnFace") : nullptr;
        return hint && hint->object->IsActive();
    };
    if (!game.StepUntil(slapHint)) throw DriverError("the slap's hint did not come");
    Slap(game, false);
    game.TapWhenReady("Tutorial/HitOnChalk");
    game.TapWhenReady("Tutorial/ChalkOnFace");
}

}  // namespace teaser
