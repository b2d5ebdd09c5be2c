#include "tests/players/career.hpp"

// How a good player wins the feathered coat: the moves of its solution, in turn.
namespace career {
namespace {

// The kitchen's east window, from the east yard and from the kitchen inside it.
constexpr Vec3 kUnderWindow4{21, 0, 24};
constexpr Vec3 kInsideWindow4{19.1f, 0.3f, 24};

// Across the front lawn as Parvo comes in from his lounger, and round by the east yard once he has sat down before
// the television; in over the sill of the kitchen's east window and through to the larder for the honey, and out the
// same way; to the shed for the seed, waiting there until Parvo lies down on his lounger; up the fire escape to the
// hobby room's window and its trough; down again and away round the east yard while the birds call Parvo up.
const SolutionOf kFeatherCoat{
    "FeatherCoatLevel", []() -> List<Move> {
        List<Move> moves{WaitUntilFree(), WalkTo({21, 0, 11}), WaitUntilSettled(), WalkTo(kUnderWindow4, 0.3f),
                         ClimbIn(4, kUnderWindow4, kInsideWindow4)};
        moves = Then(moves, Through(7, {11.9f, 0.3f, 22.7f}, {10.2f, 0.3f, 22.7f}));
        moves = Then(moves, {WalkTo({8.9f, 0.3f, 26.2f}), AimAt("/Closets/Closet0"), Interact(), AimAt("HoneyL53"),
                             Interact(), Wait(1.2f)});
        moves = Then(moves, Through(7, {10.2f, 0.3f, 22.7f}, {11.9f, 0.3f, 22.7f}));
        moves = Then(moves, {GoTo(kInsideWindow4), ClimbIn(4, kInsideWindow4, kUnderWindow4), WalkTo({22.4f, 0, 28.6f}),
                             WalkTo({22.4f, 0, 33})});
        moves = Then(moves, {GoTo({23.4f, 0, 35.6f}), AimAt("SeedL53"), Interact(), Wait(1.2f),
                             WaitUntilAt(0, {17.6f, 0, 31.4f}, 1, 90)});
        moves = Then(moves, {GoTo({21.1f, 0, 35.5f}), GoTo({16.2f, 3.5f, 28.75f}, 0.3f), AimAt("/Windows/Window14"),
                             Interact()});
        moves =
            Then(moves, {SelectSlot(0), AimAt("PourHoney"), Interact(), SelectSlot(1), AimAt("PourSeed"), Interact()});
        return Then(moves, {GoTo({21.1f, 0, 35.5f}), GoTo({25, 0, 24}), GoTo({27, 0, 8}), Wait(90)});
    }};

}  // namespace
}  // namespace career
