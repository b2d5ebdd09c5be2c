#include "tests/players/career.hpp"

// How a good player wins the heist plans' last levels and the love-and-war episode: the moves of each level's
// solution, in turn.
namespace career {
namespace {

List<Move> Then(List<Move> first, const List<Move>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// Takes the pickup of that name from the floor beside it.
List<Move> Take(const std::string& item) { return {GoBeside(item), AimAt(item), Interact()}; }

// Leaves the item in that tray slot at the placer of that name.
List<Move> Leave(int slot, const std::string& placer) {
    return {GoBeside(placer), SelectSlot(slot), AimAt(placer), Interact()};
}

// The patio before the back door (10), and the back yard's far corner by the shed, out of everyone's way.
constexpr Vec3 kPatio{8.2f, 0, 29.1f};
constexpr Vec3 kByTheShed{24, 0, 31.5f};

// Round the house to the patio while the robbers settle, in by the back door and down to the workshop for the
// cement; out again for the bucket, mixed at the tap, and poured into the wellies by the back door.
const SolutionOf kConcreteBoots{"ConcreteBootsLevel", []() -> List<Move> {
                                    List<Move> moves{WaitUntilFree(), GoTo({23, 0, 12}), GoTo({23, 0, 29}),
                                                     WaitUntilSettled(), UnlockFromTheYard(10, kPatio)};
                                    moves = Then(moves, Take("CementL4"));
                                    moves = Then(moves, {GoTo(kPatio)});
                                    moves = Then(moves, Take("BucketL4"));
                                    moves = Then(moves, Leave(1, "TapBucket"));
                                    moves = Then(moves, {SelectSlot(0), AimAt("TapCement"), Interact(), Wait(3)});
                                    moves = Then(moves, Take("CementBucketL4"));
                                    moves = Then(moves, {GoTo(kPatio)});
                                    moves = Then(moves, Leave(0, "Wellies"));
                                    return Then(moves, {GoTo(kPatio), GoTo(kByTheShed), Wait(90)});
                                }};

}  // namespace
}  // namespace career
