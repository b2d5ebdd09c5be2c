#include "tests/players/career.hpp"

// How a good player wins the spooky chapter's levels: the moves of each level's solution, in turn.
namespace career {
namespace {

// In by the front door for the polish on the washing machine and out again, up the rose trellis to the veranda roof
// and along it to the balcony, the glass door behind it left shut, to smear the telescope's eyepiece; then back along
// the roof out of the burglars' way.
const SolutionOf kMoonscope{"MoonscopeLevel", [] {
                                List<Move> moves =
                                    Then(FetchThePrankItem(), {GoTo(kHall), GoTo(kPorch), GoTo({15.8f, 0, 7.4f}, 0.3f),
                                                               ClimbUp("RoseTrellis", 3.45f)});
                                moves = Then(moves, {GoTo({4.5f, 3.5f, 13.4f}, 0.3f), AimAt("PrankSpot"), Interact()});
                                return Then(moves, {GoTo({15.2f, 3.5f, 12.6f}), Wait(90)});
                            }};

}  // namespace
}  // namespace career
