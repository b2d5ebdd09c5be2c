#include "tests/players/career.hpp"

// How a good player wins the spooky chapter's levels: the moves of each level's solution, in turn.
namespace career {
namespace {

// The porch before the front door (27).
constexpr Vec3 kPorch{8.6f, 0, 12.6f};

// In by the front door for the polish on the washing machine, up to the balcony to smear the telescope's eyepiece,
// and back through the master bedroom into the bathroom, off the way both burglars come.
const SolutionOf kMoonscope{"MoonscopeLevel", [] {
                                List<Move> moves{WaitUntilFree(), WaitUntilSettled(), UnlockFromTheYard(27, kPorch)};
                                moves = Then(moves, {GoBeside("PrankItem"), AimAt("PrankItem"), Interact()});
                                moves = Then(moves, {GoTo({4.5f, 3.5f, 13.75f}, 0.3f), AimAt("PrankSpot"), Interact()});
                                return Then(moves, {GoTo({3, 3.5f, 25}), Wait(90)});
                            }};

}  // namespace
}  // namespace career
