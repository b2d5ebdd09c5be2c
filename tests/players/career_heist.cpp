#include "career/level/game_manager.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "services/constants/constant.hpp"
#include "tests/players/career.hpp"

// How a good player wins the gift-box heist: the plates left unchosen, the box fetched from its spot, and out of the
// front door to the lawn.
namespace career {
namespace {

// Presses the briefing's READY as soon as it is up, and waits until the match has started.
Move Ready() {
    return [](Hands& hands) {
        hands.PushStick({0, 0});
        hands.TryTap("Traps/Panel/Body/Ok");
        return GameManager::Instance && GameManager::Instance->IsInputAllowed && hands.game.CanTap("PauseButton");
    };
}

Move Collect() {
    return [](Hands& hands) {
        hands.PushStick({0, 0});
        return hands.TryTap("CollectButton");
    };
}

Ref<NeighbourController> Guard() {
    const GameManager* hub = GameManager::Instance.Pointer();
    return hub && !hub->neighbourController.empty() ? hub->neighbourController[0] : nullptr;
}

// How far the walk from one point to the other is, along the navigation mesh.
float WalkLength(Vec3 from, Vec3 to) {
    const auto corners = Navigation::CalculatePath(from, to);
    if (!corners) return Distance(from, to) * 3;
    float length = 0;
    for (const Vec3& corner : *corners) length += Distance(std::exchange(from, corner), corner);
    return length;
}

// Waits where the player stands until the guard is on his rounds, at least that far from the object and not on his
// way to it, or for at most `patience` seconds.
Move WaitUntilGuardAway(std::string object, float distance, float patience = 40) {
    return [object, distance, left = patience](Hands& hands) mutable {
        hands.PushStick({0, 0});
        left -= 1.0f / Driver::kFramesPerSecond;
        if (left <= 0) return true;
        const Ref<GameObject> target = FindObject(object);
        const Ref<NeighbourController> guard = Guard();
        if (!target || !guard || guard->isAlert) return false;
        const Vec3 at = target->transform->Position();
        return Distance(guard->transform->Position(), at) >= distance &&
               (!guard->NavAgent || Distance(guard->NavAgent->Destination(), at) >= distance);
    };
}

// In front of the porch, where the way out is.
constexpr Vec3 kLawn{8.6f, 0, 9.6f};

// Where a chased player runs to: the yard all round the house, clear of the pool.
const std::array kRetreats{kLawn, Vec3(25, 0, 12), Vec3(-4, 0, 9), Vec3(26, 0, 26), Vec3(-4, 0, 26)};

// Of the retreats the player is not at, the one that the player is nearest to compared with the guard, on foot.
Vec3 Retreat(Vec3 player, Vec3 guard) {
    const auto score = [&](Vec3 spot) {
        return Distance(player, spot) < 3 ? -1000.0f : WalkLength(guard, spot) - WalkLength(player, spot);
    };
    return *std::ranges::max_element(kRetreats, {}, score);
}

// Plays the plan's moves in turn, but runs from the guard while he gives chase; once he has given up, plans anew
// from where the player then stands.
Move Evading(List<Move> (*plan)()) {
    return [plan, script = std::make_shared<Script>(plan()), flight = std::optional<Move>()](Hands& hands) mutable {
        const GameManager* hub = GameManager::Instance.Pointer();
        const Ref<NeighbourController> guard = Guard();
        // A chase, or the guard coming near before the box is taken, is a reason to run; once he has given up, or
        // been left far behind, the player plans anew.
        const Vec3 player = hub && hub->player ? hub->player->transform->Position() : Vec3();
        const float apart = guard ? Distance(guard->transform->Position(), player) : INFINITY;
        const bool threat =
            guard && hub->player &&
            (guard->isAlert || (!Constant::IsGiftBoxAlreadyCollected && apart < (flight ? 10.0f : 6.0f)));
        if (threat) {
            if (!flight) {
                hands.Release();
                flight = GoTo(Retreat(hub->player->transform->Position(), guard->transform->Position()), 0.6f);
            }
            if ((*flight)(hands)) flight.reset();
            return false;
        }
        if (flight) {
            flight.reset();
            script = std::make_shared<Script>(plan());
        }
        return script->Play(hands);
    };
}

// To the box and out with it, or only out once it is in the arms.
List<Move> Heist() {
    if (Constant::IsGiftBoxAlreadyCollected) return {GoTo(kLawn, 0.6f)};
    return {WaitUntilGuardAway("/Layout/GiftBox", 8, 20), GoBeside("/Layout/GiftBox"), AimAt("/Layout/GiftBox"),
            Collect(), GoTo(kLawn, 0.6f)};
}

const SolutionOf kHeist{"GamePlayMulti", [] { return List<Move>{Ready(), Evading(Heist), Wait(30)}; }};

}  // namespace
}  // namespace career
