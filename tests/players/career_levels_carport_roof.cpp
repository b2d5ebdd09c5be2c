#include "tests/players/career.hpp"

// How a good player wins the big jobs that reach up onto the carport roof: the moves of each solution, in turn.
namespace career {
namespace {

// The spanner from the basement, out by the front door, the short ladder from the drive stood against the carport's
// far corner post, and from its top the spanner on the dish; then down the drive, out of sight of the living room.
const SolutionOf kChannel{
    "ChannelLevel", []() -> List<Move> {
        return Then(FetchThePrankItem(),
                    {GoTo({8.6f, 0, 12.6f}), GoBeside("StepLadder"), AimAt("StepLadder"), Interact(),
                     GoTo({-6.6f, 0, 23.5f}), AimAt("LadderSpot"), Interact(), Wait(1),
                     WalkTo({-5.0f, 0.7f, 23.5f}, 0.2f),                // up the ladder, to see over the roof
                     SelectSlot(0), AimAt(Vec3(-4.9f, 2.52f, 23.45f)),  // the dish's spot, past the roof's edge
                     Interact(), GoTo({-8, 0, 12}), Wait(90)});
    }};

}  // namespace
}  // namespace career
