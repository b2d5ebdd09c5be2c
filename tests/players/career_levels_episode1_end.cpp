#include "tests/players/career.hpp"

#include "career/core/doors.hpp"

// How a good player wins the heated, stung, sticky, weighted and spidery levels of episode 1 and the first moonlit
// level of episode 2: the moves of each solution, in turn.
namespace career {
namespace {

List<Move> SmokeOut() {
    List<Move> moves =
        Then(AtTheFrontDoor(), {GoTo({18.55f, 0.3f, 15.75f}), Use(), Wait(1.5f), AimAt("DryIce"), Interact()});
    moves = Then(moves, Take("Valve"));
    moves = Then(
        moves, {WaitUntilAt(0, {3, 0.3f, 16.81f}, 1.5f), GoTo({3.9f, 3.5f, 20.8f}), AimAt("RadiatorTray"), Interact()});
    return Then(moves, {GoTo({8.4f, 3.5f, 15.1f}), Wait(90)});
}

const SolutionOf kSmokeOut{"SmokeOutLevel", SmokeOut};

// Round the house by the east yard, across the lawn clear of the porch and of what may lie before its door.
List<Vec3> ToTheGardenRoundTheHousePoints() { return {{13, 0, 9}, {25, 0, 12}, {25, 0, 30}}; }
List<Move> ToTheGardenRoundTheHouse() { return {WalkTo({13, 0, 9}), GoTo({25, 0, 12}), GoTo({25, 0, 30})}; }

// Plays `locked` where a replay has locked the house's door of that number, a way in used before, else `open`.
Move IfLocked(int door, List<Move> locked, List<Move> open) {
    return [=, script = std::shared_ptr<Script>()](Hands& hands) mutable {
        if (!script) {
            const Ref<GameObject> leaf = FindObject(fmt::format("/Doors/Door{}", door));
            const Ref<DoorManual> manual = leaf ? leaf->Get<DoorManual>() : nullptr;
            script = std::make_shared<Script>(manual && manual->isLocked ? locked : open);
        }
        return script->Play(hands);
    };
}

List<Move> BeeHome() {
    // The fire escape's door is the way in: where a replay has locked it, its key is fetched from the front lawn and
    // the door unlocked on the way round to the garden.
    const Vec3 fireEscape{18.9f, 3.5f, 29.0f};
    List<Move> moves =
        Then(AtTheFrontDoor(), {IfLocked(21, {UnlockFromTheYard(21, fireEscape, ToTheGardenRoundTheHousePoints())},
                                         ToTheGardenRoundTheHouse())});
    moves = Then(moves, {GoTo({23.4f, 0, 35.6f}), AimAt("ShedGloves"), Interact()});
    moves = Then(moves, {GoTo({26.5f, 0, 38.3f}), SelectSlot(0), AimAt("BeeBox"), Interact()});
    moves = Then(moves, {GoTo({3.2f, 3.5f, 16.0f}), SelectSlot(1), AimAt("LootSack"), Interact()});
    return Then(moves, {GoTo({13.5f, 3.5f, 16.2f}), Wait(90)});
}

const SolutionOf kBeeHome{"BeeHomeLevel", BeeHome};

List<Move> StickyBath() {
    List<Move> moves = Then(AtTheFrontDoor(), {GoTo({15.6f, 3.5f, 24.0f}), AimAt("Paste"), Interact()});
    moves = Then(
        moves, {WaitUntilAt(0, {3.2f, 3.5f, 15.6f}, 1.2f), GoTo({2.9f, 3.5f, 26.3f}), AimAt("BathWater"), Interact()});
    moves = Then(moves, {WalkTo({3.8f, 3.5f, 26.6f}), AimAt("HotTap"), Interact()});
    return Then(moves, {GoTo({18.5f, 3.5f, 26.5f}), Wait(90)});
}

const SolutionOf kStickyBath{"StickyBathLevel", StickyBath};

List<Move> FakeWeights() {
    List<Move> moves = Then(AtTheFrontDoor(), {GoTo({15.6f, 3.5f, 24.0f}), AimAt("Labels"), Interact()});
    // Parvo comes up from his workout to the fridge: go down once he is at it, his back to the back hall.
    moves = Then(moves, {WaitUntilAt(0, {11.65f, 0.3f, 21.5f}, 1.2f), GoTo({7.9f, -2.6f, 20.5f}), AimAt("LightPair"),
                         Interact()});
    moves = Then(moves, {Wait(1), SelectSlot(0), AimAt("HeavyPair"), Interact()});
    return Then(moves, {GoTo({18.5f, -2.6f, 23.5f}), Wait(90)});
}

const SolutionOf kFakeWeights{"FakeWeightsLevel", FakeWeights};

List<Move> SpiderRemote() {
    List<Move> moves = Then(AtTheFrontDoor(), {GoTo({12.9f, 3.5f, 18.6f}), AimAt("Spider"), Interact()});
    moves = Then(moves, {GoTo({15.6f, 3.5f, 24.0f}), AimAt("RcRemote"), Interact()});
    // Parvo watches his film, cracks the safe in the study, then goes out to the pool: go down once he is there.
    moves = Then(moves, {WaitUntilAt(0, {17.72f, 0, 31.6f}, 1.5f, 90), GoTo({4.2f, 0.3f, 18.2f}), AimAt("TvRemote"),
                         Interact(), Wait(1), SelectSlot(1), AimAt("RemoteSpot"), Interact()});
    moves = Then(moves, {Wait(1), SelectSlot(0), AimAt("Popcorn"), Interact()});
    return Then(moves, {GoTo({8.4f, 3.5f, 15.1f}), Wait(90)});
}

const SolutionOf kSpiderRemote{"SpiderRemoteLevel", SpiderRemote};

List<Move> FullMoon() {
    List<Move> moves = Then(AtTheFrontDoor(), {GoTo({14.6f, 3.5f, 16.4f}), AimAt("WolfMask"), Interact()});
    moves = Then(moves, {GoTo({17.1f, 3.5f, 17.5f}), AimAt("FurCoat"), Interact()});
    moves = Then(moves, {GoTo({8.6f, 3.5f, 16.2f}), Wait(1), SelectSlot(1), AimAt("DummyDress"), Interact(), Wait(1),
                         SelectSlot(0), AimAt("DummyDress"), Interact()});
    moves = Then(moves, {GoTo({8.0f, 3.5f, 19.0f}), AimAt("RadioSwitch"), Interact()});
    return Then(moves, {GoTo({2.6f, 3.5f, 19.0f}), Wait(90)});
}

const SolutionOf kFullMoon{"FullMoonLevel", FullMoon};

}  // namespace
}  // namespace career
