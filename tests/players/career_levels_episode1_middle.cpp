#include "tests/players/career.hpp"

// How a good player wins the middle of the first episode: the moves of each level's solution, in turn.
namespace career {
namespace {

// From the front lawn into the hall by the front door, once Parvo has gone to his first task.

// Salt from the larder and soap from the sink into the soup, stirred in; then away through the utility room.
const SolutionOf kSoapSoup{
    "SoapSoupLevel", []() -> List<Move> {
        List<Move> moves = Then(InByTheFrontDoor(), Through(3, {8.2f, 0.3f, 21.2f}, {8.4f, 0.3f, 22.9f}));
        moves = Then(moves,
                     {WalkTo({8.9f, 0.3f, 26.2f}), AimAt("/Closets/Closet0"), Interact(), AimAt("SaltL5"), Interact()});
        moves = Then(moves, Through(7, {10.2f, 0.3f, 22.7f}, {11.9f, 0.3f, 22.7f}));
        moves = Then(moves, {WalkTo({18.9f, 0.3f, 26.2f}), AimAt("DishSoapL5"), Interact()});
        moves = Then(moves, {WalkTo({14.2f, 0.3f, 21.5f}), SelectSlot(0), AimAt("SoupPot"), Interact(), SelectSlot(1),
                             AimAt("SoupSoap"), Interact(), Use()});
        moves = Then(moves, Through(8, {18, 0.3f, 21}, {18, 0.3f, 19}));
        return Then(moves, {WalkTo({19.3f, 0.3f, 15}), Wait(90)});
    }};

// The key from under the mat opens the craft drawer upstairs; once Parvo is down at the weights, the glue from it goes
// on his chair, squeezed out; then out by the living room and the front door to the lawn.
const SolutionOf kGlueChair{"GlueChairLevel", []() -> List<Move> {
                                List<Move> moves{WaitUntilFree(), WaitUntilSettled(),    WalkTo({8.6f, 0, 12.5f}),
                                                 Use(),           AimAt("CabinetKeyL8"), Interact()};
                                moves = Then(moves, InByTheFrontDoor());
                                moves = Then(moves, {GoTo({12.7f, 3.5f, 24.7f}), SelectSlot(0), AimAt("DrawerLock"),
                                                     Interact(), AimAt("SuperGlueL8"), Interact()});
                                moves = Then(moves, Through(19, {15.5f, 3.5f, 22.8f}, {15.5f, 3.5f, 21.1f}));
                                // Parvo crosses the dining room on his way down to the gym: go down once he is at the
                                // weights.
                                moves = Then(moves, {WaitUntilAt(0, {6.7f, -2.6f, 20}, 1.2f), GoTo({2.2f, 0.3f, 26.1f}),
                                                     SelectSlot(0), AimAt("ChairSeat"), Interact(), Use()});
                                return Then(moves, {GoTo({8.6f, 0, 9}), Wait(90)});
                            }};

// The blue key by the gnome, on the lawn whatever Parvo does, frees the larder's chock; opened, the larder shows its
// mouse. The cheese from the island goes in the jacket on the coat stand; then away to the far end of the kitchen.
const SolutionOf kMouseGuest{
    "MouseGuestLevel", []() -> List<Move> {
        List<Move> moves{WaitUntilFree(), WalkTo({6.6f, 0, 11.4f}), AimAt("BlueKeyL6"), Interact()};
        moves = Then(moves, InByTheFrontDoor());
        moves = Then(moves, Through(3, {8.2f, 0.3f, 21.2f}, {8.4f, 0.3f, 22.9f}));
        moves = Then(moves, {WalkTo({8.9f, 0.3f, 26.2f}), SelectSlot(0), AimAt("/Closets/Closet0/ChockSpot/Chock"),
                             Interact(), AimAt("/Closets/Closet0"), Interact()});
        moves = Then(moves, Through(7, {10.2f, 0.3f, 22.7f}, {11.9f, 0.3f, 22.7f}));
        moves = Then(moves, {WalkTo({16.1f, 0.3f, 23.3f}), AimAt("CheeseL6"), Interact()});
        moves = Then(moves, Through(7, {11.9f, 0.3f, 22.7f}, {10.2f, 0.3f, 22.7f}));
        moves = Then(moves, {WalkTo({8.6f, 0.3f, 23.0f}), SelectSlot(0), AimAt("JacketPocket"), Interact()});
        moves = Then(moves, Through(7, {10.2f, 0.3f, 22.7f}, {11.9f, 0.3f, 22.7f}));
        return Then(moves, {WalkTo({19, 0.3f, 27}), Wait(90)});
    }};

// Straight in while Parvo counts his loot upstairs, the chilli paste from the kitchen counter, and once he sits at his
// television, upstairs the toothpaste taken from the basin and the chilli left in its place; then down and out to the
// lawn before Parvo comes up to brush.
const SolutionOf kFieryToothpaste{
    "FieryToothpasteLevel", []() -> List<Move> {
        List<Move> moves = Then({WaitUntilFree(), UnlockFromTheYard(27, kPorch)}, Through(27, kPorch, kHall));
        moves = Then(moves, Through(3, {8.2f, 0.3f, 21.2f}, {8.4f, 0.3f, 22.9f}));
        moves = Then(moves, Through(7, {10.2f, 0.3f, 22.7f}, {11.9f, 0.3f, 22.7f}));
        moves = Then(moves, {WalkTo({15.3f, 0.3f, 21.4f}), AimAt("ChilliPasteL4"), Interact()});
        moves = Then(moves, {WaitUntilAt(0, {5.16f, 0.3f, 19.59f}, 1.5f)});
        moves = Then(moves, Through(7, {11.9f, 0.3f, 22.7f}, {10.2f, 0.3f, 22.7f}));
        moves = Then(moves, Through(3, {8.4f, 0.3f, 22.9f}, {8.2f, 0.3f, 21.2f}));
        moves = Then(moves, {GoTo({7.9f, 3.5f, 25})});
        moves = Then(moves, Through(15, {7.6f, 3.5f, 25}, {6.2f, 3.5f, 25}));
        moves = Then(moves, {WalkTo({1.4f, 3.5f, 24.4f}), AimAt("ToothpasteL4"), Interact(), SelectSlot(0),
                             AimAt("PasteSpot"), Interact()});
        return Then(moves, {GoTo({8.6f, 0, 9}), Wait(90)});
    }};

// The battery and the jump leads from the crate behind the van; in the dark hall the pictures swapped and both wired
// to the chime box they hid; then out to ring the bell, and away round to the east yard.
const SolutionOf kDoorbellSpark{
    "DoorbellSparkLevel", []() -> List<Move> {
        List<Move> moves = Then({WaitUntilFree(), WaitUntilSettled()}, ToTheBackOfTheVan());
        moves = Then(moves, {AimAt("BatteryL9"), Interact(), AimAt("JumpLeadsL9"), Interact()});
        moves = Then(moves, UpTheDrive());
        moves = Then(moves, InByTheFrontDoor());
        moves =
            Then(moves, {WalkTo({8.1f, 0.3f, 19.6f}), AimAt(Vec3(7.2f, 1.9f, 19.6f)), Use(), Wait(0.5f), SelectSlot(0),
                         AimAt("ChimeBattery"), Interact(), SelectSlot(1), AimAt("ChimeLeads"), Interact()});
        moves = Then(moves, {GoTo({9.2f, 0.3f, 12.9f}), AimAt("/Furniture/FrontYard/DoorBell"), Interact()});
        return Then(moves, {GoTo({25, 0, 12}), Wait(90)});
    }};

// Down the open basement stairs for the popper, into the cake on the island; the chalk from the hall console drawn
// on the hall floor; then out to the lawn.
const SolutionOf kBirthdayBang{
    "BirthdayBangLevel", []() -> List<Move> {
        List<Move> moves = Then(InByTheFrontDoor(), Through(3, {8.2f, 0.3f, 21.2f}, {8.4f, 0.3f, 22.9f}));
        moves = Then(moves, {GoBeside("PartyPopperL7"), AimAt("PartyPopperL7"), Interact()});
        // Parvo raids the fridge by the back hall, then goes up to the bathroom mirror: come up once he is at it.
        moves = Then(moves, {WaitUntilAt(0, {1.2f, 3.5f, 24.5f}, 1.2f), GoTo({10.2f, 0.3f, 22.7f})});
        moves = Then(moves, Through(7, {10.2f, 0.3f, 22.7f}, {11.9f, 0.3f, 22.7f}));
        moves = Then(moves, {WalkTo({16.1f, 0.3f, 23.3f}), SelectSlot(0), AimAt("CakeSpot"), Interact()});
        moves = Then(moves, Through(7, {11.9f, 0.3f, 22.7f}, {10.2f, 0.3f, 22.7f}));
        moves = Then(moves, Through(3, {8.4f, 0.3f, 22.9f}, {8.2f, 0.3f, 21.2f}));
        moves = Then(moves, {WalkTo({7.9f, 0.3f, 19.4f}), AimAt("ChalkL7"), Interact(), WalkTo({8.9f, 0.3f, 19.6f}),
                             SelectSlot(0), AimAt("ChalkFloor"), Interact()});
        return Then(moves, {GoTo({8.6f, 0, 9}), Wait(90)});
    }};

}  // namespace
}  // namespace career
