#include "tests/players/career.hpp"

// How a good player wins the heist plans' last levels and the love-and-war episode: the moves of each level's
// solution, in turn.
namespace career {
namespace {

// Leaves the item in that tray slot at the placer of that name.
List<Move> Leave(int slot, const std::string& placer) {
    return {GoBeside(placer), SelectSlot(slot), AimAt(placer), Interact()};
}

// The patio before the back door (10), and the back yard's far corner by the shed, out of everyone's way.
constexpr Vec3 kPatio{8.2f, 0, 29.1f};
constexpr Vec3 kByTheShed{24, 0, 31.5f};
// The step before the kitchen's garden door (9), the house's nearest door to the back yard.
constexpr Vec3 kGardenDoor{13, 0, 29.2f};
// Through the study's door (4) from the hall, and back out to the hall.
List<Move> IntoTheStudy() { return Through(4, {10.1f, 0.3f, 14.75f}, {12, 0.3f, 15.5f}); }
List<Move> OutOfTheStudy() { return Through(4, {12, 0.3f, 15.5f}, {9.9f, 0.3f, 15}); }
// Takes what lies on the study's chess table.
List<Move> FromTheChessTable(const std::string& item) {
    return {WalkTo({13.9f, 0.3f, 18.4f}), AimAt(item), Interact()};
}

// Round the house to the patio, in by the back door and down to the workshop for the
// cement; out again for the bucket, mixed at the tap, and poured into the wellies by the back door.
const SolutionOf kConcreteBoots{"ConcreteBootsLevel", []() -> List<Move> {
                                    // Round by the east yard to the kitchen's garden door while Parvo goes up from
                                    // the back hall, its key taken from the front yard on the way should it be locked.
                                    List<Move> moves{WaitUntilFree(),
                                                     UnlockFromTheYard(9, kGardenDoor, {{23, 0, 12}, {26, 0, 24}})};
                                    moves = Then(moves, Take("CementL4"));
                                    moves = Then(moves, {GoTo(kGardenDoor)});
                                    moves = Then(moves, Take("BucketL4"));
                                    moves = Then(moves, Leave(1, "TapBucket"));
                                    moves = Then(moves, {SelectSlot(0), AimAt("TapCement"), Interact(), Wait(3)});
                                    moves = Then(moves, Take("CementBucketL4"));
                                    moves = Then(moves, {GoTo(kGardenDoor)});
                                    moves = Then(moves, Leave(0, "Wellies"));
                                    return Then(moves, {GoTo(kGardenDoor), GoTo(kByTheShed), Wait(90)});
                                }};

// In by the front door for the key on the study's chess table; up to the kids' room, where it pulls the toy
// cupboard's chock, for the marbles; down again to spill them before the chamber, and out to the lawn.
const SolutionOf kMarbles{
    "MarblesLevel", []() -> List<Move> {
        List<Move> moves = InByTheFrontDoor();
        moves = Then(moves, {WalkTo({9.9f, 0.3f, 15})});
        moves = Then(moves, IntoTheStudy());
        moves = Then(moves, FromTheChessTable("GreenKeyL5"));
        moves = Then(moves, OutOfTheStudy());
        moves =
            Then(moves, {GoTo({13.5f, 3.5f, 21}), GoTo({14.3f, 3.5f, 16.9f}), SelectSlot(0),
                         AimAt("/Closets/Closet3/ChockSpot/Chock"), Interact(), AimAt("/Closets/Closet3"), Interact()});
        moves = Then(moves, {AimAt("MarblesL5"), Interact(), WalkTo({13.6f, 3.5f, 16.2f}), WalkTo({12.75f, 3.5f, 17}),
                             WalkTo({12.8f, 3.5f, 19.3f}), GoTo({9.9f, 0.3f, 15})});
        moves = Then(moves, IntoTheStudy());
        moves = Then(moves, {WalkTo({12.6f, 0.3f, 17}), SelectSlot(0), AimAt("ChamberFloor"), Interact()});
        return Then(moves, {GoTo({8.6f, 0, 9}), Wait(90)});
    }};

// In by the front door at once, while Dunsk goes from the chamber to the dining room's sideboard, and up to the kids'
// room for the monkey; down to the study for the key, and through the open half of the bookcase to the chamber, where
// the jewels come out and the wound monkey goes in; out to the lawn.
const SolutionOf kMonkeyBox{
    "MonkeyBoxLevel", []() -> List<Move> {
        List<Move> moves = Then({WaitUntilFree(), UnlockFromTheYard(27, kPorch)}, Through(27, kPorch, kHall));
        moves = Then(moves, Take("MonkeyL5"));
        moves = Then(moves, {GoTo({9.9f, 0.3f, 15})});
        moves = Then(moves, IntoTheStudy());
        moves = Then(moves, FromTheChessTable("WindKeyL5"));
        moves = Then(moves, {GoTo({10.3f, 0.3f, 19.2f}), AimAt("JewelsL5"), Interact(), Wait(1.2f)});
        moves = Then(moves, {SelectSlot(0), AimAt("BoxMonkey"), Interact(), SelectSlot(1),
                             WalkTo({10.4f, 0.3f, 19}, 0.3f), AimAt("MonkeyInBox"), Interact()});
        moves = Then(moves, {GoTo({12.6f, 0.3f, 17})});
        moves = Then(moves, OutOfTheStudy());
        return Then(moves, {GoTo({8.6f, 0, 9}), Wait(90)});
    }};

// The key by the gnome; round to the back door, where it pulls the larder's chock, for the drone; the bucket of snow
// from the patio; then, once Parvo, up from the gym, has turned at the foot of the stairs and climbed them on his way
// to the bathroom, through the hall behind him and up to the balcony's pad; then back into the master bedroom while
// Dunsk goes out to the gate.
const SolutionOf kDroneDrop{
    "DroneDropLevel", []() -> List<Move> {
        List<Move> moves{WaitUntilFree()};
        moves = Then(moves, Take("BlueKeyL6"));
        moves = Then(moves, {GoTo({23, 0, 12}), GoTo({23, 0, 29}), UnlockFromTheYard(10, kPatio),
                             GoTo({8.9f, 0.3f, 26.3f}), SelectSlot(0), AimAt("/Closets/Closet0/ChockSpot/Chock"),
                             Interact(), AimAt("/Closets/Closet0"), Interact()});
        moves =
            Then(moves, {AimAt("DroneL6"), Interact(), Wait(1.2f), GoTo({12.5f, 0.3f, 23}), GoTo({14.2f, 0, 29.6f})});
        moves = Then(moves, Take("SnowBucketL6"));
        moves = Then(moves, {Wait(1.2f), WaitUntilBy(0, {9.4f, 3.5f, 21.4f}, 1, 25), GoTo({6.2f, 3.5f, 13.9f})});
        moves = Then(moves,
                     {SelectSlot(0), AimAt("DronePad"), Interact(), SelectSlot(1), AimAt("DroneBucket"), Interact()});
        return Then(moves, {GoTo({4, 3.5f, 17.5f}), Wait(90)});
    }};

// Down the drive past the carport and in at its open back for the flare behind the van; back to the front door and
// through the living room to the dining room, where the candle comes out of its candlestick and the flare goes in;
// out to the lawn.
const SolutionOf kFlare{"FlareLevel", []() -> List<Move> {
                            List<Move> moves = Then({WaitUntilFree()}, ToTheBackOfTheVan());
                            moves = Then(moves, {AimAt("FlareL1"), Interact(), Wait(1.2f)});
                            moves = Then(moves, Then(UpTheDrive(), {UnlockFromTheYard(27, kPorch)}));
                            moves = Then(moves, Through(27, kPorch, kHall));
                            moves = Then(moves, {GoTo({2.3f, 0.3f, 23.9f}), AimAt("CandleL1"), Interact(), Wait(1.2f),
                                                 SelectSlot(0), AimAt("CandleCup"), Interact()});
                            return Then(moves, {GoTo({8.6f, 0.3f, 16.2f}), GoTo({8.6f, 0, 9}), Wait(90)});
                        }};

// In by the front door for Parvo's letter in the study and up to the guest room for Dunsk's; down to the hall
// console, where each goes into the other's envelope; out to the lawn.
const SolutionOf kLoveLetters{"LoveLettersLevel", []() -> List<Move> {
                                  List<Move> moves = InByTheFrontDoor();
                                  moves = Then(moves, {WalkTo({9.9f, 0.3f, 15})});
                                  moves = Then(moves, IntoTheStudy());
                                  moves = Then(moves, FromTheChessTable("ParvoLetterL2"));
                                  moves = Then(moves, {Wait(1.2f)});
                                  moves = Then(moves, OutOfTheStudy());
                                  moves = Then(moves, Take("DunskLetterL2"));
                                  moves = Then(
                                      moves, {Wait(1.2f), GoTo({8.1f, 0.3f, 19.35f}), SelectSlot(1), AimAt("ParvoPost"),
                                              Interact(), SelectSlot(0), AimAt("DunskPost"), Interact()});
                                  return Then(moves, {GoTo({8.6f, 0.3f, 16.2f}), GoTo({8.6f, 0, 9}), Wait(90)});
                              }};

// In by the front door and up to the hobby room for the rose, down to the kitchen for the juice; out to the lawn,
// where the living room's window opens onto the vase on its sill; back across the lawn.
const SolutionOf kRedRose{
    "RedRoseLevel", []() -> List<Move> {
        List<Move> moves = InByTheFrontDoor();
        moves = Then(moves, Take("RoseL3"));
        moves = Then(moves, {Wait(1.2f), GoTo({15.4f, 0.3f, 21.4f}), AimAt("BeetJuiceL3"), Interact(), Wait(1.2f),
                             GoTo({8.6f, 0.3f, 16.2f}), GoTo({3.1f, 0, 13.1f}), AimAt("/Windows/Window0"), Interact()});
        moves = Then(moves, {SelectSlot(0), AimAt("RoseVase"), Interact(), SelectSlot(1),
                             WalkTo({3.1f, 0, 12.6f}, 0.3f), AimAt("RoseBulb"), Interact()});
        return Then(moves, {GoTo({6, 0, 9}), Wait(90)});
    }};

// Down the drive and round the back to the workshop's light well, in by its window for the grease on the workbench
// and out again; the sled from beside the shed up the bank, set at the top of the run and greased; the bale taken
// from the foot of the run, and away round to the front lawn's far corner.
const SolutionOf kSledge{"SledgeLevel", []() -> List<Move> {
                             constexpr Vec3 kLightWell{5.7f, -2.1f, 28.9f}, kWorkshop{5.7f, -2.6f, 27.2f};
                             List<Move> moves{WaitUntilFree(),
                                              GoTo({-6.5f, 0, 13.5f}),
                                              GoTo({-6.5f, 0, 27}),
                                              GoTo({-2, 0, 31}),
                                              GoTo({5.7f, 0, 32.6f}),
                                              WalkTo(kLightWell, 0.3f),
                                              ClimbIn(6, kLightWell, kWorkshop)};
                             moves = Then(moves, Take("GreaseL4"));
                             moves = Then(moves, {Wait(1.2f), GoTo(kWorkshop, 0.3f), ClimbIn(6, kWorkshop, kLightWell),
                                                  WalkTo({5.7f, 0, 32.6f})});
                             moves = Then(moves, Take("SledL4"));
                             moves = Then(moves, {Wait(1.2f), GoTo({10, 1.5f, 39.6f}), SelectSlot(1), AimAt("RunTop"),
                                                  Interact(), SelectSlot(0), AimAt("Runners"), Interact()});
                             moves = Then(moves, {GoTo({10, 0, 35.9f}), AimAt("BaleL4"), Interact(), Wait(1.2f)});
                             return Then(moves, {GoTo({23, 0, 29}), GoTo({27, 0, 8}), Wait(90)});
                         }};

}  // namespace
}  // namespace career
