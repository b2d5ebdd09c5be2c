#include "tests/players/career.hpp"

// How a good player wins each career level: the moves of its solution, in turn.
namespace career {
namespace {

// Opens the house's door of that number from where the player stands before it, and steps through.
List<Move> Through(int door, Vec3 before, Vec3 after) {
    return {WalkTo(before, 0.35f), AimAt(fmt::format("/Doors/Door{}", door), {0, 1.2f, 0}), OpenDoor(door),
            WalkTo(after, 0.35f)};
}

List<Move> Then(List<Move> first, const List<Move>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// From the front lawn into the hall by the front door.
List<Move> InByTheFrontDoor() { return Then({WaitUntilFree()}, Through(27, {8.6f, 0, 12.6f}, {8.6f, 0.3f, 16.2f})); }

const SolutionOf kMovieNight{
    "MovieNightLevel", []() -> List<Move> {
        List<Move> moves = Then(InByTheFrontDoor(), {WalkTo({7.9f, 0.3f, 19.4f}), AimAt("PushPinsL1"), Interact()});
        moves = Then(moves, Through(0, {7.8f, 0.3f, 17}, {6, 0.3f, 17.6f}));
        moves = Then(moves, {WalkTo({6.1f, 0.3f, 18.5f}), AimAt("Armchair"), Interact()});
        moves = Then(moves, {WalkTo({7.8f, 0.3f, 17}), WalkTo({9.9f, 0.3f, 15})});
        return Then(moves, Then(Through(4, {10.1f, 0.3f, 14.75f}, {13.5f, 0.3f, 16.5f}), {Wait(90)}));
    }};

const SolutionOf kCookieJar{"CookieJarLevel", []() -> List<Move> {
                                return {WaitUntilFree(),
                                        WalkTo({10.4f, 0, 1.6f}),
                                        AimAt("RedKeyL2"),
                                        Interact(),
                                        WalkTo({8.6f, 0, 12.6f}),
                                        AimAt("/Doors/Door27", {0, 1.2f, 0}),
                                        Interact(),
                                        Wait(1),
                                        OpenDoor(27),
                                        WalkTo({8.6f, 0.3f, 16.2f}),
                                        WalkTo({7.9f, 0.3f, 19.4f}),
                                        AimAt("ChatterTeethL2"),
                                        Interact(),
                                        WaitUntilUnseen(),
                                        WalkTo({12.9f, 0.3f, 21.6f}),
                                        AimAt("CookieJar"),
                                        Interact(),
                                        WalkTo({8.6f, 0.3f, 15.2f}),
                                        Wait(60)};
                            }};

const SolutionOf kWaxedKitchen{
    "WaxedKitchenLevel", [] {
        return Then(InByTheFrontDoor(), {WalkTo({10, 0.3f, 17}), WalkTo({16.9f, 0.3f, 18.6f}), AimAt("FloorWaxL3"),
                                         Interact(), WaitUntilUnseen(), WalkTo({14.75f, 0.3f, 25.6f}), AimAt("Tiles"),
                                         Interact(), WalkTo({17.5f, 0.3f, 22}), Wait(60)});
    }};

}  // namespace
}  // namespace career
