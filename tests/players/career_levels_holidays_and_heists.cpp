#include "tests/players/career.hpp"

// How a good player wins the holiday season's pranks and the first heist plans: the moves of each level's solution,
// in turn.
namespace career {
namespace {

// In by the front door and straight up the stairs to the landing, leaving the study's door shut.
List<Move> UpTheStairs() {
    return {WalkTo({8.6f, 0, 12.6f}, 0.35f), AimAt("/Doors/Door27"), OpenDoor(27), WalkTo({8.6f, 0.3f, 16.2f}, 0.35f),
            WalkTo({9.2f, 3.5f, 21.4f})};
}
// Once the robbers have got down to their tasks.
List<Move> StartUpstairs() { return Then(AtTheFrontDoor(), UpTheStairs()); }
// At once, while the robbers walk to their tasks, which keep them out of the hall.
List<Move> StraightUpstairs() { return Then({WaitUntilFree(), UnlockFromTheYard(27, kPorch)}, UpTheStairs()); }

// The glove and the spring from the workbench, packed into the hobby room's present, the present under the tree;
// then out to the lawn while Parvo comes in from the pool.
const SolutionOf kPunchPresent{"PunchPresentLevel", []() -> List<Move> {
                                   List<Move> moves = Then(AtTheFrontDoor(), Take("BoxingGloveL22"));
                                   moves = Then(moves, Take("SpringL22"));
                                   moves = Then(moves, {GoBeside("PackSpring")});
                                   moves = Then(moves, UseOn(1, "PackSpring"));
                                   moves = Then(moves, UseOn(0, "PackGlove"));
                                   // Out past the door's open leaf, which the straight way to the stairs runs into.
                                   moves = Then(moves,
                                                {AimAt("PresentL22"), Interact(), WalkTo({15.5f, 3.5f, 22.8f}, 0.35f),
                                                 WalkTo({15.5f, 3.5f, 21.1f}, 0.35f), GoBeside("UnderTheTree")});
                                   moves = Then(moves, UseOn(0, "UnderTheTree"));
                                   return Then(moves, {GoTo({8.6f, 0, 9}), Wait(90)});
                               }};

// Round the house by the east yard to the shed for the firecracker while Parvo goes in from the barbecue; stuffed into
// a sausage by the barbecue and laid on the grill; then away behind the shed, out of sight of the patio.
const SolutionOf kWellDone{"WellDoneLevel", []() -> List<Move> {
                               List<Move> moves{WaitUntilFree(), WalkTo({21, 0, 11}), WalkTo({26, 0, 24})};
                               moves = Then(moves, Take("FirecrackerL32"));
                               moves = Then(moves, {GoBeside("Stuff")});
                               moves = Then(moves, UseOn(0, "Stuff"));
                               moves = Then(moves, {AimAt("StuffedSausageL32"), Interact()});
                               moves = Then(moves, UseOn(0, "Grill"));
                               return Then(moves, {WalkTo({26.5f, 0, 33}), WalkTo({25, 0, 39.6f}), Wait(90)});
                           }};

// The scissors from the hobby room and the gem from the kids' room; out to the pool, where both of the cover's ties are
// cut and the gem left on it; then away behind the shed while Dunsk comes out for it.
const SolutionOf kGemBait{"GemBaitLevel", []() -> List<Move> {
                              List<Move> moves = Then(StraightUpstairs(), Take("ScissorsL31"));
                              moves = Then(moves, Take("GlassGemL31"));
                              // Back out by the front door and round by the east yard: the kitchen's back door may lie
                              // locked from outside.
                              moves =
                                  Then(moves, {WalkTo({9.2f, 3.5f, 21.4f}), WalkTo({8.6f, 0.3f, 16.4f}), GoTo(kPorch),
                                               GoTo({21, 0, 11}), GoTo({26, 0, 24}), GoTo({7.6f, 0, 29.6f})});
                              moves = Then(moves, UseOn(0, "CutWest"));
                              moves = Then(moves, {WalkTo({15.4f, 0, 29.6f})});
                              moves = Then(moves, UseOn(0, "CutEast"));
                              moves = Then(moves, {WalkTo({11.5f, 0, 29.7f})});
                              moves = Then(moves, UseOn(1, "OnTheCover"));
                              return Then(moves, {WalkTo({22, 0, 31}), WalkTo({25, 0, 39.6f}), Wait(90)});
                          }};

// Up to the bathroom for the talc and the hairdryer; the dryer set on the master bedroom's dressing table and the talc
// tipped in; then back to hide in the bathroom while Parvo comes up to do his hair.
const SolutionOf kHairdo{"HairdoLevel", []() -> List<Move> {
                             List<Move> moves = Then(StartUpstairs(), Take("TalcL24"));
                             moves = Then(moves, Take("HairdryerL24"));
                             moves = Then(moves, {GoBeside("DryerSpot")});
                             moves = Then(moves, UseOn(1, "DryerSpot"));
                             moves = Then(moves, UseOn(0, "Talced"));
                             return Then(moves, {GoTo({5.6f, 3.5f, 26.4f}), Wait(90)});
                         }};

// Round by the east yard and in by the kitchen's garden door for the sugar bowl while Dunsk goes up to the guest room,
// then up to the bathroom for the doze drops; the bowl set by Dunsk's mug in the study and the drops tipped in; then
// into the secret chamber, open to the study in a fifth level, while he has his tea.
const SolutionOf kLongNap{
    "LongNapLevel", []() -> List<Move> {
        List<Move> moves{WaitUntilFree(), UnlockFromTheYard(9, {13, 0, 29.2f}, {{23, 0, 12}, {26, 0, 24}})};
        moves = Then(moves, Take("SugarBowlL25"));
        moves = Then(moves, {GoTo({8.6f, 0.3f, 21}), WalkTo({9.2f, 3.5f, 21.4f})});
        moves = Then(moves, Take("DozeDropsL25"));
        // Down to the hall and in by the study's own door: the projector stands in the way from
        // the utility room.
        moves = Then(moves, {WalkTo({9.2f, 3.5f, 21.4f}), WalkTo({8.6f, 0.3f, 16.4f}), GoTo({12, 0.3f, 15.5f}),
                             WalkTo({12.3f, 0.3f, 17.2f}), WalkTo({13.3f, 0.3f, 17.45f}, 0.3f)});
        moves = Then(moves, UseOn(0, "BowlSpot"));
        moves = Then(moves, UseOn(1, "Laced"));
        return Then(moves, {GoTo({10.2f, 0.3f, 19.6f}), Wait(90)});
    }};

// Round the house by the east yard to the chicken run for the turkey; in over the sill of the kitchen's open back
// window; the roast binned and the live bird put under the cloche; then into the utility room while Dunsk serves the
// supper.
const SolutionOf kTurkey{
    "TurkeyLevel", []() -> List<Move> {
        List<Move> moves{WaitUntilFree(),
                         WaitUntilSettled(),
                         WalkTo({21, 0, 11}),
                         WalkTo({25, 0, 30}),
                         WalkTo({5.0f, 0, 32.95f}, 0.3f),
                         AimAt("/Furniture/BackYard/ChickenRun/Gate"),
                         Interact(),
                         Wait(1.2f)};
        moves = Then(moves, {WalkTo({3.6f, 0, 32.9f}, 0.3f), AimAt("TurkeyL23"), Interact()});
        moves = Then(moves, {WalkTo({5.0f, 0, 32.95f}), ClimbIn(9, {16.8f, 0, 29.3f}, {16.8f, 0.3f, 26.9f})});
        moves = Then(moves, Take("RoastTurkeyL23"));
        moves = Then(moves, {GoBeside("BinIt")});
        moves = Then(moves, UseOn(1, "BinIt"));
        moves = Then(moves, {GoBeside("UnderTheCloche")});
        moves = Then(moves, UseOn(0, "UnderTheCloche"));
        return Then(moves, {GoTo({18.3f, 0.3f, 16.4f}), Wait(90)});
    }};

// Round the house at once while the robbers go to their tasks, and in over the sill of the kitchen's open back window
// for the gloves; out by it to the compost heap for a leaf, and in again; through the house to the linen closet for the
// towel, hung on the bathroom's hook and the leaf rubbed in; then into the master bedroom while Dunsk showers.
const SolutionOf kItchyTowel{
    "ItchyTowelLevel", []() -> List<Move> {
        List<Move> moves{WaitUntilFree(), WalkTo({21, 0, 11}), WalkTo({25, 0, 30}),
                         ClimbIn(9, {16.8f, 0, 29.3f}, {16.8f, 0.3f, 26.9f})};
        moves = Then(moves, Take("GlovesL33"));
        // Out and in again by the window: from a third play the garden door lies locked.
        moves = Then(moves, {ClimbIn(9, {16.8f, 0.3f, 26.9f}, {16.8f, 0, 29.3f}), GoBeside("PickLeaf")});
        moves = Then(moves, UseOn(0, "PickLeaf"));
        moves = Then(moves, {AimAt("LeafL33"), Interact(), GoTo({16.8f, 0, 29.3f}),
                             ClimbIn(9, {16.8f, 0, 29.3f}, {16.8f, 0.3f, 26.9f})});
        moves = Then(moves, {GoTo({9.6f, 0.3f, 24.5f}), GoTo({8.6f, 0.3f, 20.5f}), WalkTo({9.2f, 3.5f, 21.4f}),
                             WalkTo({9.3f, 3.5f, 26.1f}, 0.3f), AimAt("/Closets/Closet4"), Interact()});
        moves = Then(moves, {AimAt("TowelL33"), Interact(), WalkTo({9.2f, 3.5f, 21.4f}), GoTo({8.6f, 0.3f, 20.5f}),
                             GoTo({16.8f, 0.3f, 26.9f}), ClimbIn(9, {16.8f, 0.3f, 26.9f}, {16.8f, 0, 29.3f})});
        moves = Then(moves, {WalkTo({21, 0, 36.2f}, 0.3f), AimAt("LadderL33"), Interact(), WalkTo({17, 0, 35.1f}),
                             WalkTo({6.5f, 0, 35.1f}), WalkTo({4.4f, 0, 32.6f}), WalkTo({3.5f, 0, 29.5f}, 0.2f),
                             AimAt("PutLadder"), Interact(), Wait(1), ClimbUp("LadderL33", 2.9f),
                             AimAt("/Windows/Window10"), Interact()});
        moves = Then(moves, UseOn(1, "HangTowel"));
        moves = Then(moves, UseOn(0, "RubLeaf"));
        return Then(moves, {Wait(90)});
    }};

}  // namespace
}  // namespace career
