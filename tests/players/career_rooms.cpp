/*
 * Pairs the name of each test room with a lambda that builds the list of moves for it, in the
 * order of play. Every list begins with WaitUntilFree, so nothing is aimed at or pressed before
 * the player has control. After that the steps lean on one another: a walk sets the place to act
 * from, an aim picks what the next Interact or Drop is for, and a wait leaves time for the last
 * act to take effect.
 */
#include "tests/players/career.hpp"

// How a player plays each test room of the house: the moves that set its pieces going, in turn.
namespace career {
namespace {

const SolutionOf kRobberDoors{"RobberDoorsRoom", []() -> List<Move> {
                                  return {WaitUntilFree(), WalkTo({11.2f, 0, 1.55f}), AimAt("GateBell"), Interact()};
                              }};

// Starts with the same walk and bell as the robber doors, then goes about 8 m on along z (1.55 to
// 9.5), so a change to the bell's place touches both lists.
const SolutionOf kLookoutWindow{"LookoutWindowRoom", []() -> List<Move> {
                                    return {WaitUntilFree(), WalkTo({11.2f, 0, 1.55f}), AimAt("GateBell"), Interact(),
                                            WalkTo({11.6f, 0, 9.5f})};
                                }};

const SolutionOf kTrapsAndLadder{"TrapsAndLadderRoom", []() -> List<Move> {
                                     return {WaitUntilFree(),
                                             WalkTo({-2.5f, 0, 11.6f}),  // over the armed trap
                                             WalkTo({-5.0f, 0, 9.6f}),
                                             AimAt("LadderOnTheDrive"),
                                             Interact(),
                                             WalkTo({-2.5f, 0, 12.2f}, 0.2f),
                                             AimAt(Vec3(-2.5f, 2.8f, 19)),
                                             Drop(),
                                             Wait(1),
                                             WalkTo({-2.5f, 2.6f, 17.5f})};
                                 }};

const SolutionOf kFurniture{
    "FurnitureRoom", []() -> List<Move> {
        return {WaitUntilFree(), AimAt(Vec3(6.38f, 3.95f, 16.95f)),  // the bedside drawer
                Interact(),      WalkTo({3.4f, 3.5f, 18.3f}),       AimAt("GreenKeyOnTheRug"),
                Interact(),      WalkTo({2.0f, 3.5f, 20.1f}),       AimAt("/Closets/Closet1/ChockSpot/Chock"),
                Interact(),      AimAt("/Closets/Closet1"),         Interact()};
    }};

const SolutionOf kLookAt{"LookAtRoom", []() -> List<Move> {
                             // The second WaitUntilFree keeps the list from ending before the
                             // player has control again after the battery.
                             return {WaitUntilFree(), WalkInto({16.8f, 0.3f, 25.2f}), AimAt("FloorBattery"), Interact(),
                                     WaitUntilFree()};
                         }};

const SolutionOf kTap{"TapRoom",
                      []() -> List<Move> { return {WaitUntilFree(), AimAt("BiscuitTin"), TapOn("BiscuitTin")}; }};

const SolutionOf kLever{"LeverRoom", []() -> List<Move> {
                            // The aim is a fixed point about 1.55 m from where the walk ends, not
                            // a name, so it does not follow the lever if that is moved.
                            return {WaitUntilFree(), WalkTo({18.3f, 0.3f, 20.7f}), AimAt(Vec3(19.83f, 1.25f, 20.95f)),
                                    Use()};
                        }};

// No AimAt comes between the walk and Use, so what gets used depends on where the walk leaves the
// player.
const SolutionOf kFade{"FadeRoom",
                       []() -> List<Move> { return {WaitUntilFree(), WalkTo({16.2f, 0.3f, 25.2f}), Use()}; }};

const SolutionOf kCutaway{"CutawayRoom",
                          []() -> List<Move> { return {WaitUntilFree(), WalkTo({16.2f, 0.3f, 25.2f}), Use()}; }};

const SolutionOf kWardrobe{"WardrobeRoom", []() -> List<Move> {
                               return {WaitUntilFree(), WalkTo({16.2f, 0.3f, 25.2f}), Use(),
                                       Wait(1),         WalkTo({15, 0.3f, 25.2f}),    Use()};
                           }};

const SolutionOf kThrow{"ThrowRoom", []() -> List<Move> {
                            return {WaitUntilFree(), AimAt("MopToThrow"), Interact(), AimAt("TinStack"), Drop()};
                        }};

// From the crate by the hen run to the hen run's padlocked gate, and the gate opened.
List<Move> IntoTheHenRun() {
    // The order of taking matters, because later steps pick slots by number: the key comes first
    // and is used on the lock from slot 0, and the gloves and the honey follow for slots 1 and 2.
    // The lock is given 1.2 seconds before the gate behind it is tried.
    return {WaitUntilFree(),
            WalkTo({6.2f, 0, 33.2f}),
            AimAt("RunKey"),
            Interact(),
            AimAt("CrateGloves"),
            Interact(),
            AimAt("CrateHoney"),
            Interact(),
            Wait(1),
            WalkTo({5.0f, 0, 32.95f}, 0.3f),
            SelectSlot(0),
            AimAt("RunLock"),
            Interact(),
            Wait(1.2f),
            AimAt("/Furniture/BackYard/ChickenRun/Gate"),
            Interact(),
            Wait(1.2f)};
}

const SolutionOf kHenRun{
    "HenRunRoom", []() -> List<Move> {
        List<Move> moves = IntoTheHenRun();
        // Goes on with slots 1 and 2, filled in IntoTheHenRun. The cushion is worked twice, with
        // slot 2 and then with slot 0, and is aimed at again in between.
        for (Move move : List<Move>{SelectSlot(1), AimAt("RunLeaf"), Interact(), Wait(1), WalkTo({16.4f, 0, 30.9f}),
                                    SelectSlot(2), AimAt("LoungerCushion"), Interact(), Wait(0.8f), SelectSlot(0),
                                    AimAt("LoungerCushion"), Interact(), WalkTo({20.0f, 0, 35.0f})})
            moves.push_back(std::move(move));
        return moves;
    }};

const SolutionOf kTrapWatch{"TrapWatchRoom", []() -> List<Move> {
                                // The trap is let go before the spider is taken, so that the last
                                // Drop is the spider's. The trap's place is about 1.3 m from where
                                // the player stands.
                                return {WaitUntilFree(),
                                        AimAt("PatioTrap"),
                                        Interact(),
                                        Wait(1.2f),
                                        WalkTo({16.4f, 0, 29.9f}),
                                        AimAt(Vec3(15.2f, 0, 29.46f)),  // in Parvo's way from the kitchen door
                                        Drop(),
                                        Wait(1),
                                        AimAt("PatioSpider"),
                                        Interact(),
                                        WalkTo({27.5f, 0, 35.5f}),  // behind the shed
                                        Wait(40),  // his work in the gym, and his way out past the trap
                                        WaitUntilSettled(40),
                                        WalkTo({19.6f, 0, 31.2f}),  // behind his head as he lies
                                        AimAt("/Burglars/Parvo", {0, 0.7f, 0}),
                                        Drop()};
                            }};

const SolutionOf kChase{"ChaseRoom", []() -> List<Move> {
                            // No walk follows the long wait, so the pins are taken and set from
                            // the same standing place.
                            return {WaitUntilFree(), WalkTo({17.3f, 0.3f, 24.7f}), AimAt("IslandPins"), Interact(),
                                    Wait(40),        AimAt("IslandSpot"),          Interact()};
                        }};

}  // namespace

}  // namespace career
