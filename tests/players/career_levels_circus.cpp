#include "tests/players/career.hpp"

// How a good player wins the clown box level: the moves of its solution, in turn.
namespace career {
namespace {

// To the foot of the rose trellis at once, and there until Parvo, down from his wardrobe, is at his telly; up it to the
// veranda roof and in at the kids' dormer window for the clown box; across the corridor to
// the hobby room for its crank; the wardrobe in the master bedroom opened, the box set on its shelf and wound; then
// into the bathroom while Parvo comes up for his wardrobe.
const SolutionOf kCircus{
    "CircusLevel", []() -> List<Move> {
        List<Move> moves{WaitUntilFree(), WalkTo({15.8f, 0, 7.4f}, 0.3f), WaitUntilSettled(),
                         ClimbUp("RoseTrellis", 3.45f), WalkTo({15.2f, 3.5f, 12.6f}, 0.3f)};
        moves = Then(moves, {ClimbIn(16, {13.5f, 3.5f, 13.1f}, {13.5f, 3.5f, 15.0f})});
        moves = Then(moves, Take("ClownBoxL63"));
        moves = Then(moves, Take("PrankItem"));
        moves = Then(moves, {GoTo({2.0f, 3.5f, 19.9f}, 0.3f), AimAt("/Closets/Closet1"), Interact(), Wait(1)});
        moves = Then(moves, {SelectSlot(0), AimAt("InTheWardrobe"), Interact(), Wait(1.2f)});
        moves = Then(moves, {SelectSlot(1), AimAt("PrankSpot"), Interact()});
        return Then(moves, {GoTo({3, 3.5f, 25}), Wait(90)});
    }};

}  // namespace
}  // namespace career
