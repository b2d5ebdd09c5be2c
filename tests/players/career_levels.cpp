#include "tests/players/career.hpp"

// How a good player wins each career level: the moves of its solution, in turn.
namespace career {
namespace {

// From the front lawn into the hall by the front door at once: the first level's lessons do not wait for Parvo.
List<Move> StraightIn() { return Then({WaitUntilFree(), UnlockFromTheYard(27, kPorch)}, Through(27, kPorch, kHall)); }

// The first play holds the player past the living room's door until a hint has been read.
List<Move> MovieNight(bool firstPlay) {
    List<Move> moves = Then(StraightIn(), {WalkTo({7.9f, 0.3f, 19.4f}), AimAt("PushPinsL1"), Interact()});
    moves =
        Then(moves, {WalkTo({7.8f, 0.3f, 17}, 0.35f), AimAt("/Doors/Door0"), OpenDoor(0), WalkInto({6, 0.3f, 17.6f})});
    if (firstPlay) moves = Then(moves, {RevealHints(1)});
    moves = Then(moves, {WalkTo({6.1f, 0.3f, 18.5f}), AimAt("Armchair"), Interact()});
    return Then(moves, {WalkTo({7.8f, 0.3f, 17}), WalkTo({8.6f, 0.3f, 15.2f}), WalkTo({8.6f, 0, 11}), Wait(90)});
}

List<Move> CookieJar() {
    List<Move> moves{WaitUntilFree(), WalkTo({10.4f, 0, 1.6f}), AimAt("RedKeyL2"),
                     Interact(),      WalkTo({8.6f, 0, 12.6f}), AimAt("/Doors/Door27/LockPosition"),
                     Interact()};
    moves = Then(moves, {WalkTo({8.6f, 0, 12.6f}, 0.35f), AimAt("/Doors/Door27"), OpenDoor(27),
                         WalkInto({8.6f, 0.3f, 16.6f}), AimAt("BatteryL2"), Interact(), WaitUntilFree()});
    moves = Then(moves, {WalkTo({7.9f, 0.3f, 19.4f}), AimAt("ChatterTeethL2"), Interact()});
    moves = Then(moves, Through(3, {8.2f, 0.3f, 21.2f}, {8.4f, 0.3f, 22.9f}));
    moves = Then(moves, Through(7, {10.2f, 0.3f, 22.7f}, {11.9f, 0.3f, 22.7f}));
    moves = Then(moves, {WalkTo({12.9f, 0.3f, 21.6f}), AimAt("CookieJar"), Interact(), SelectSlot(0),
                         AimAt("JarBattery"), Interact()});
    return Then(moves, {WalkTo({11.9f, 0.3f, 22.7f}), WalkTo({8.4f, 0.3f, 22.9f}), WalkTo({8.6f, 0.3f, 17}),
                        WalkTo({8.6f, 0.3f, 15.2f}), Wait(90)});
}

// The first plays lead the player by their lessons, which ask for little that the plain solution does not do.
const SolutionOf kMovieNight{"MovieNightLevel", [] { return MovieNight(false); }};
const SolutionOf kMovieNightTutorial{"MovieNightTutorial", [] { return MovieNight(true); }};
const SolutionOf kCookieJar{"CookieJarLevel", CookieJar};
const SolutionOf kCookieJarTutorial{"CookieJarTutorial", CookieJar};

const SolutionOf kWaxedKitchen{
    "WaxedKitchenLevel", []() -> List<Move> {
        List<Move> moves = StraightIn();
        moves = Then(moves, {WalkTo({9.9f, 0.3f, 15})});
        moves = Then(moves, Through(4, {10.1f, 0.3f, 14.75f}, {12, 0.3f, 15.5f}));
        moves = Then(moves, Through(5, {15.2f, 0.3f, 17}, {16.8f, 0.3f, 17}));
        moves = Then(moves, {WalkTo({16.75f, 0.3f, 15.6f}), AimAt("FloorWaxL3"), Interact()});
        moves = Then(moves, {WalkTo({18.7f, 0.3f, 16.9f}), AimAt("MopL3", {0, 0.07f, 0.7f}), Interact()});
        moves = Then(moves, Through(8, {18, 0.3f, 19.2f}, {18, 0.3f, 20.9f}));
        moves = Then(moves, {WalkTo({14.75f, 0.3f, 25.8f}), SelectSlot(0), AimAt("Tiles"), Interact(), SelectSlot(1),
                             AimAt("Polish"), Interact()});
        return Then(moves, {WalkTo({18, 0.3f, 20.9f}), WalkTo({18, 0.3f, 19}), WalkTo({17.4f, 0.3f, 16}), Wait(90)});
    }};

}  // namespace
}  // namespace career
