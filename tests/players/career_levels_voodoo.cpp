#include "tests/players/career.hpp"

// How a good player puts the spell on Dunsk: the doll, the lock of hair and the sock to the washing machine, one trip
// each.
namespace career {
namespace {

const SolutionOf kVoodooDoll{
    "VoodooDollLevel", [] {
        // Before the machine's round window, out of the basket's way.
        constexpr Vec3 kByTheMachine{16.6f, 0.3f, 15.75f};
        // Up to the porch at once, and there until Dunsk has gone down from his wash to the boiler room.
        List<Move> moves{WaitUntilFree(), GoTo(kPorch), WaitUntilSettled(), UnlockFromTheYard(27, kPorch)};
        for (const auto& [item, spot] :
             {std::pair{"RagDollL64", "DollSpot"}, {"HairLockL64", "HairSpot"}, {"PrankItem", "PrankSpot"}})
            moves = Then(moves, Then(Take(item), {GoTo(kByTheMachine, 0.3f), AimAt(spot), Interact()}));
        // Out by the garden door while Dunsk comes to his wash.
        return Then(moves, Then(Through(6, {19.3f, 0.3f, 17.6f}, {21.2f, 0, 17.6f}), {GoTo({24, 0, 12}), Wait(90)}));
    }};

}  // namespace
}  // namespace career
