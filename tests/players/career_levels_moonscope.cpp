#include "tests/players/career.hpp"

// How a good player wins the spooky chapter's levels: the moves of each level's solution, in turn.
namespace career {
namespace {

// Up to the porch at once, and there until Parvo, down from his telescope, has settled in his armchair; in by the front
// door for the polish on the washing machine and out again, up the rose trellis to the veranda roof and along it to
// the balcony, the glass door behind it left shut, to smear the telescope's eyepiece; then back along the roof out of
// the burglars' way.
const SolutionOf kMoonscope{
    "MoonscopeLevel", [] {
        List<Move> moves =
            Then({WaitUntilFree(), GoTo(kPorch), WaitUntilSettled(), UnlockFromTheYard(27, kPorch)}, Take("PrankItem"));
        moves = Then(moves, {GoTo(kHall), GoTo(kPorch), GoTo({15.8f, 0, 7.4f}, 0.3f), ClimbUp("RoseTrellis", 3.45f)});
        moves = Then(moves, {GoTo({4.5f, 3.5f, 13.4f}, 0.3f), AimAt("PrankSpot"), Interact()});
        return Then(moves, {GoTo({15.2f, 3.5f, 12.6f}), Wait(90)});
    }};

// Up to the porch at once, and there until Parvo, away from the chess board, is at his telly; down to the basement for
// the magnet, and there until Parvo, on his way from the van through the back hall, has settled on his lounger by the
// pool; then up to the study to fix it under the chess board, and out to the lawn.
const SolutionOf kGhostChess{
    "GhostChessLevel", [] {
        List<Move> moves =
            Then({WaitUntilFree(), GoTo(kPorch), WaitUntilSettled(), UnlockFromTheYard(27, kPorch)}, Take("PrankItem"));
        moves = Then(moves, {WaitUntilAt(0, {17.72f, 0, 31.6f}, 1.5f)});
        return Then(moves, {GoBeside("PrankSpot"), AimAt("PrankSpot"), Interact(), GoTo({8.6f, 0, 9}), Wait(90)});
    }};

}  // namespace
}  // namespace career
