#include "tests/players/career.hpp"

// How a good player wins the career's big jobs and its spooky chapter: the moves of each solution, in turn.
namespace career {
namespace {

// Leaves the item of that tray slot at a spot, from where the player stands to reach it.
List<Move> Leave(int slot, const std::string& spot, Vec3 from) {
    return {GoTo(from, 0.3f), SelectSlot(slot), AimAt(spot), Interact()};
}

// On the front lawn, out of the line of the front door: whoever stands in the hall cannot see there.
constexpr Vec3 kFrontLawnAside{17, 0, 7};

// The back hall, in from the patio by its door, which the robbers seldom pass.
constexpr Vec3 kBackHall{9, 0.3f, 26.5f};
// Before the utility room's garden door (6), in the east yard, and inside it: a way in that no earlier level takes.
constexpr Vec3 kByTheUtilityDoor{21, 0, 17.6f}, kInTheUtilityRoom{18.6f, 0.3f, 17.6f};
// In at the utility room's garden door and through to the back hall.
List<Move> ToTheBackHall() { return {GoTo(kByTheUtilityDoor), GoTo(kInTheUtilityRoom), GoTo(kBackHall)}; }

const SolutionOf kTunnel{"TunnelLevel", [] {
                             List<Move> moves{WaitUntilFree(), WalkTo({22, 0, 10}), WaitUntilSettled()};
                             moves = Then(moves, Take("PrankItem"));
                             moves = Then(moves, ToTheBackHall());
                             moves = Then(moves, Leave(0, "PrankSpot", {17.9f, -2.6f, 20.3f}));
                             moves = Then(moves, {GoTo(kBackHall), GoTo(kInTheUtilityRoom), WaitUntilUnseen()});
                             moves = Then(moves, Take("SecondRake"));
                             moves = Then(moves, ToTheBackHall());
                             moves = Then(moves, Leave(0, "SecondSpot", {16.5f, -2.6f, 18.5f}));
                             // Into the boiler room, out of the way the robbers come down.
                             return Then(moves, {GoTo({16, -2.6f, 24.5f}), Wait(90)});
                         }};

// In at once while Parvo leaves the fireplace for the van by the dining room, away from the hall; the dye and the
// powder shaken into the tonic upstairs, the wand from the open chamber onto the mantelpiece, and out to the lawn
// while Parvo goes up to his mirror.
const SolutionOf kMagicWand{"MagicWandLevel", [] {
                                constexpr Vec3 kByTheBasin{1.1f, 3.5f, 24.9f};
                                List<Move> moves{WaitUntilFree(), UnlockFromTheYard(27, kPorch)};
                                moves = Then(moves, Take("GreenDye"));
                                moves = Then(moves, Leave(0, "TonicDye", kByTheBasin));
                                moves = Then(moves, Take("GlowPowder"));
                                moves = Then(moves, Leave(0, "TonicPowder", kByTheBasin));
                                moves = Then(moves, {Use()});
                                moves = Then(moves, Take("PrankItem"));
                                moves = Then(moves, Leave(0, "PrankSpot", {2, 0.3f, 20.3f}));
                                return Then(moves, {GoTo(kFrontLawnAside), Wait(90)});
                            }};

// The green key from the shed, round to the front door and through to the back hall, the larder unchocked, and its
// three fiery things to the pizza one at a time; then out by the front door to the lawn.
const SolutionOf kPizza{
    "PizzaLevel", [] {
        constexpr Vec3 kBeforeTheLarder{8.9f, 0.3f, 26.2f}, kByThePizza{15.4f, 0.3f, 21.5f};
        List<Move> moves{WaitUntilFree(), WalkTo({22, 0, 10}), WaitUntilSettled()};
        moves = Then(moves, {GoTo({23.2f, 0, 35.6f}, 0.3f), AimAt("GreenKeyL6"), Interact()});
        moves = Then(moves, {GoTo({22, 0, 10}), UnlockFromTheYard(27, kPorch)});
        moves = Then(moves, Through(27, kPorch, kHall));
        moves = Then(moves, {GoTo(kBeforeTheLarder, 0.3f), SelectSlot(0), AimAt("/Closets/Closet0/ChockSpot/Chock"),
                             Interact(), AimAt("/Closets/Closet0"), Interact()});
        for (const auto& [item, pizza] :
             {std::pair{"ChilliFlakesL6", "PizzaFlakes"}, {"HotSauceL6", "PizzaSauce"}, {"PrankItem", "PrankSpot"}})
            moves = Then(moves,
                         Then({GoTo(kBeforeTheLarder, 0.3f), AimAt(item), Interact()}, Leave(0, pizza, kByThePizza)));
        return Then(moves, {GoTo(kHall), GoTo(kPorch), GoTo(kFrontLawnAside), Wait(90)});
    }};

// In by the front door, the skateboard from upstairs under the piano's front, and out to the lawn.
const SolutionOf kLog{"LogLevel", [] {
                          List<Move> moves = AtTheFrontDoor();
                          moves = Then(moves, Take("PrankItem"));
                          moves = Then(moves, Leave(0, "PrankSpot", {2.8f, 0.3f, 19.3f}));
                          return Then(moves, {GoTo(kFrontLawnAside), Wait(90)});
                      }};

}  // namespace
}  // namespace career
