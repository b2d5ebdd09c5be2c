#include "tests/players/career.hpp"

// How a good player wins the heated, stung, sticky, weighted and spidery levels of episode 1 and the first moonlit
// level of episode 2: the moves of each solution, in turn.
namespace career {
namespace {

// Waits for the robbers to get down to work, and comes in by the front door, fetching its key when it is locked.
List<Move> InTheFrontDoor() { return {WaitUntilFree(), WaitUntilSettled(), UnlockFromTheYard(27, {8.6f, 0, 12.6f})}; }

List<Move> Then(List<Move> first, const List<Move>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Walks beside an object, aims at it and takes it or uses the item in hand on it.
List<Move> UseOn(const std::string& object) { return {GoBeside(object), AimAt(object), Interact()}; }

List<Move> SmokeOut() {
    List<Move> moves =
        Then(InTheFrontDoor(), {GoTo({18.55f, 0.3f, 15.75f}), Use(), Wait(1.5f), AimAt("DryIce"), Interact()});
    moves = Then(moves, UseOn("Valve"));
    moves = Then(moves, {GoTo({3.9f, 3.5f, 20.8f}), AimAt("RadiatorTray"), Interact()});
    return Then(moves, {GoTo({8.4f, 3.5f, 15.1f}), Wait(90)});
}

const SolutionOf kSmokeOut{"SmokeOutLevel", SmokeOut};

}  // namespace
}  // namespace career
