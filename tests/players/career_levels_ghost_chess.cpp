#include "tests/players/career.hpp"

// How a good player wins the ghost's chess move: the magnet from the basement workbench, under the study's chess board,
// and back out of the front door to the lawn while the robbers sit down to their game.
namespace career {
namespace {

// The porch before the front door (27).
constexpr Vec3 kPorch{8.6f, 0, 12.6f};

const SolutionOf kGhostChess{"GhostChessLevel", [] {
                                 List<Move> moves{WaitUntilFree(), WaitUntilSettled(), UnlockFromTheYard(27, kPorch)};
                                 moves = Then(moves, {GoBeside("PrankItem"), AimAt("PrankItem"), Interact()});
                                 moves = Then(moves, {GoBeside("PrankSpot"), AimAt("PrankSpot"), Interact()});
                                 return Then(moves, {GoTo({8.6f, 0, 9}), Wait(90)});
                             }};

}  // namespace
}  // namespace career
