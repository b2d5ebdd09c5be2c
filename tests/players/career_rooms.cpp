#include "tests/players/career.hpp"

// How a player plays each test room of the house: the moves that set its pieces going, in turn.
namespace career {
namespace {

const SolutionOf kRobberDoors{"RobberDoorsRoom", []() -> List<Move> {
                                  return {WaitUntilFree(), WalkTo({11.2f, 0, 1.55f}), AimAt("GateBell"), Interact()};
                              }};

}  // namespace
}  // namespace career
