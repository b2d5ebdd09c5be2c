#include "tests/players/career.hpp"

// How a good player wins the middle of the first episode: the moves of each level's solution, in turn.
namespace career {
namespace {

List<Move> Then(List<Move> first, const List<Move>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Opens the house's door of that number from where the player stands before it, and steps through.
List<Move> Through(int door, Vec3 before, Vec3 after) {
    return {WalkTo(before, 0.35f), AimAt(fmt::format("/Doors/Door{}", door)), OpenDoor(door), WalkTo(after, 0.35f)};
}

// From the front lawn into the hall by the front door, once Parvo has gone to his first task.
List<Move> InByTheFrontDoor() {
    return Then({WaitUntilFree(), WaitUntilSettled(), UnlockFromTheYard(27, {8.6f, 0, 12.6f})},
                Through(27, {8.6f, 0, 12.6f}, {8.6f, 0.3f, 16.2f}));
}

// Salt from the larder and soap from the sink into the soup, stirred in; then away through the utility room.
const SolutionOf kSoapSoup{
    "SoapSoupLevel", []() -> List<Move> {
        List<Move> moves = Then(InByTheFrontDoor(), Through(3, {8.2f, 0.3f, 21.2f}, {8.4f, 0.3f, 22.9f}));
        moves = Then(moves,
                     {WalkTo({8.9f, 0.3f, 26.2f}), AimAt("/Closets/Closet0"), Interact(), AimAt("SaltL5"), Interact()});
        moves = Then(moves, Through(7, {10.2f, 0.3f, 22.7f}, {11.9f, 0.3f, 22.7f}));
        moves = Then(moves, {WalkTo({18.9f, 0.3f, 26.2f}), AimAt("DishSoapL5"), Interact()});
        moves = Then(moves, {WalkTo({14.2f, 0.3f, 21.5f}), SelectSlot(0), AimAt("SoupPot"), Interact(), SelectSlot(1),
                             AimAt("SoupSoap"), Interact(), Use()});
        moves = Then(moves, Through(8, {18, 0.3f, 21}, {18, 0.3f, 19}));
        return Then(moves, {WalkTo({19.3f, 0.3f, 15}), Wait(90)});
    }};

// The key from under the mat opens the craft drawer upstairs; the glue from it goes on Parvo's chair, squeezed out;
// then out by the living room and the front door to the lawn.
const SolutionOf kGlueChair{
    "GlueChairLevel", []() -> List<Move> {
        List<Move> moves{WaitUntilFree(), WaitUntilSettled(),    WalkTo({8.6f, 0, 12.5f}),
                         Use(),           AimAt("CabinetKeyL8"), Interact()};
        moves = Then(moves, InByTheFrontDoor());
        moves = Then(moves, {GoTo({12.7f, 3.5f, 24.7f}), SelectSlot(0), AimAt("DrawerLock"), Interact(),
                             AimAt("SuperGlueL8"), Interact()});
        moves = Then(moves, Through(19, {15.5f, 3.5f, 22.8f}, {15.5f, 3.5f, 21.1f}));
        moves = Then(moves, {GoTo({2.2f, 0.3f, 26.1f}), SelectSlot(0), AimAt("ChairSeat"), Interact(), Use()});
        return Then(moves, {GoTo({8.6f, 0, 9}), Wait(90)});
    }};

}  // namespace
}  // namespace career
