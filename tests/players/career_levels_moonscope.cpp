#include "tests/players/career.hpp"

// How a good player wins the spooky chapter's levels: the moves of each level's solution, in turn.
namespace career {
namespace {

// In by the front door for the polish on the washing machine, up to the balcony to smear the telescope's eyepiece,
// and back through the master bedroom into the bathroom, off the way both burglars come.
const SolutionOf kMoonscope{"MoonscopeLevel", [] {
                                List<Move> moves = Then(FetchThePrankItem(), {GoTo({4.5f, 3.5f, 13.75f}, 0.3f),
                                                                              AimAt("PrankSpot"), Interact()});
                                return Then(moves, {GoTo({3, 3.5f, 25}), Wait(90)});
                            }};

}  // namespace
}  // namespace career
