/*
 * Gives the same kind of room solutions for the stores and safes: a room's name with a lambda that
 * builds its moves. Most of the lists fetch something, select its slot and then use it on a second
 * thing, so the pick-up has to come before SelectSlot, and the aim before Interact or Drop. The
 * waits stand where a door, a present or an item needs a moment before the next step can count on
 * it.
 */
#include "tests/players/career.hpp"

// How a player plays the test rooms of the house's stores, cupboards and safes, its older magic and its special
// pickups.
namespace career {
namespace {

// The crowbar has to be in hand before its button is pressed. The press is made at z 20.5 and the
// next walk goes 0.8 m further, into the store, so it needs the 1.2 second wait for the way to
// open. The safe gets the same wait before the closing Use.
const SolutionOf kCellarStore{"CellarStoreRoom", []() -> List<Move> {
                                  return {WaitUntilFree(),
                                          WalkTo({18.2f, -2.6f, 17.3f}, 0.3f),
                                          Use(),  // the crowbar on the barrel
                                          Wait(1.5f),
                                          WalkTo({15.0f, -2.6f, 20.5f}, 0.3f),
                                          Press("CrowbarButton"),
                                          Wait(1.2f),
                                          WalkTo({15.0f, -2.6f, 21.3f}, 0.25f),  // into the open store
                                          WalkTo({13.6f, -2.6f, 20.6f}, 0.3f),
                                          AimAt("CardSafe"),
                                          Interact(),
                                          Wait(1.2f),
                                          Use()};
                              }};

const SolutionOf kPuppet{"PuppetRoom",
                         []() -> List<Move> { return {WaitUntilFree(), WalkTo({15.0f, 3.5f, 15.9f}, 0.3f), Use()}; }};

const SolutionOf kLaundry{"LaundryRoom", []() -> List<Move> {
                              // The soap is behind the cupboard's door, so the door is used first
                              // and given 1.1 seconds. The soap is the only thing taken here,
                              // which is why slot 0 is selected for the machine.
                              return {WaitUntilFree(),
                                      WalkTo({18.8f, 0.3f, 16.45f}, 0.3f),
                                      Use(),  // the airing cupboard's door
                                      Wait(1.1f),
                                      AimAt("LaundrySoap"),
                                      Interact(),
                                      Wait(0.8f),
                                      WalkTo({16.7f, 0.3f, 15.7f}, 0.3f),
                                      SelectSlot(0),
                                      AimAt("MachineFront"),
                                      Interact()};
                          }};

const SolutionOf kGiftAndMarbles{"GiftAndMarblesRoom", []() -> List<Move> {
                                     // The bag is aimed at only after the present has had 1.2
                                     // seconds to open. The marbles are then dropped at a point
                                     // level with the player's feet (both at y 3.5), about 1.2 m
                                     // away.
                                     return {WaitUntilFree(),
                                             WalkTo({15.4f, 3.5f, 24.0f}, 0.3f),
                                             AimAt("ConsolePresent"),
                                             Interact(),
                                             Wait(1.2f),
                                             AimAt("MarbleBag"),
                                             Interact(),
                                             Wait(0.8f),
                                             SelectSlot(0),
                                             AimAt(Vec3(16.4f, 3.5f, 23.4f)),
                                             Drop()};
                                 }};

const SolutionOf kStudySafe{
    "StudySafeRoom", []() -> List<Move> { return {WaitUntilFree(), WalkTo({13.3f, 0.3f, 17.8f}, 0.3f), Use()}; }};

const SolutionOf kButlerSink{"ButlerSinkRoom", []() -> List<Move> {
                                 // The bucket is the first thing taken, so it is in slot 0 when
                                 // the sink is reached. The soap is left until last, so that it
                                 // cannot take that slot.
                                 return {WaitUntilFree(),
                                         WalkTo({18.5f, 0.3f, 17.6f}, 0.3f),
                                         AimAt("MopBucket"),
                                         Interact(),
                                         Wait(1.2f),
                                         SelectSlot(0),
                                         WalkTo({18.8f, 0.3f, 19.0f}, 0.3f),
                                         AimAt("ButlerSinkBasin"),
                                         Interact(),
                                         Wait(1.2f),
                                         WalkTo({16.9f, 0.3f, 15.5f}, 0.3f),
                                         AimAt("JumpingSoap"),
                                         Interact()};
                             }};

const SolutionOf kMagicTrunk{"MagicTrunkRoom", []() -> List<Move> {
                                 // The spider is named by its full path under the room's own root,
                                 // so that another object called ToySpider elsewhere in the house
                                 // is not aimed at instead. It is dropped towards a point 0.6
                                 // above the walking height, about 1.3 m from the player.
                                 return {WaitUntilFree(),
                                         WalkTo({12.1f, 0.3f, 18.9f}, 0.3f),
                                         AimAt("/MagicTrunkRoom(Clone)/ToySpider"),
                                         Interact(),
                                         Wait(1),
                                         SelectSlot(0),
                                         WalkTo({10.3f, 0.3f, 19.4f}, 0.3f),
                                         AimAt(Vec3(9.85f, 0.9f, 18.2f)),
                                         Drop()};
                             }};

}  // namespace
}  // namespace career
