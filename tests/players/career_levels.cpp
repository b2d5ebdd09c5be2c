#include "tests/players/career.hpp"

// How a good player wins each career level: the moves of its solution, in turn.
namespace career {
namespace {

// From the front lawn into the hall by the front door.
List<Move> InByTheFrontDoor() {
    return {WaitUntilFree(), WalkTo({8.6f, 0, 12.6f}), AimAt("/Doors/Door27", {0, 1.2f, 0}), OpenDoor(),
            WalkTo({8.6f, 0.3f, 16.2f})};
}

List<Move> Then(List<Move> first, const List<Move>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const SolutionOf kMovieNight{"MovieNightLevel", [] {
                                 return Then(InByTheFrontDoor(),
                                             {WalkTo({7.9f, 0.3f, 19.4f}), AimAt("PushPinsL1"), Interact(),
                                              WaitUntilUnseen(), WalkTo({6.1f, 0.3f, 18.6f}), AimAt("Armchair"),
                                              Interact(), WalkTo({8.6f, 0.3f, 15.2f}), Wait(60)});
                             }};

const SolutionOf kCookieJar{"CookieJarLevel", []() -> List<Move> {
                                return {WaitUntilFree(),
                                        WalkTo({10.4f, 0, 1.6f}),
                                        AimAt("RedKeyL2"),
                                        Interact(),
                                        WalkTo({8.6f, 0, 12.6f}),
                                        AimAt("/Doors/Door27", {0, 1.2f, 0}),
                                        Interact(),
                                        OpenDoor(),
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
