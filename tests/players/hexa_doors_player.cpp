/*
 * Steers a runner through a maze by a cost map laid over a grid of half-metre cells. The walkable
 * cells are worked out once, on the first frame with a player, and every 20 frames Plan spreads
 * costs outward from the finish, dearer near clowns. In between, each frame just steers towards
 * the cheaper neighbours of the runner's cell in the latest map.
 */
#include <queue>

#include "party/minigames/HexaDoors/hexa_player.hpp"
#include "party/minigames/HexaDoors/npc_clown.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Takes the cheapest way over a grid of the maze, on which it is dear to pass near a clown. It looks at the clowns
// only as often as a person would.
class HexaDoorsPlayer : public GamePlayer {
    static constexpr float kCell = 0.5f;
    static constexpr int kColumns = 80, kCells = kColumns * 116, kReactionFrames = 20;
    static constexpr int kSteps[] = {
        1, -1, kColumns, -kColumns, kColumns + 1, kColumns - 1, 1 - kColumns, -1 - kColumns};
    static inline const Vec3 kCorner{-20, 0, -6};

    // Cells are numbered row by row along x: the world's origin is 40 columns and 12 rows from the
    // corner, so it is cell 12 * 80 + 40 = 1000, and CellAt undoes this by rounding to the nearest
    // cell.
    static Vec3 PlaceOf(int cell) { return kCorner + Vec3(cell % kColumns, 0, cell / kColumns) * kCell; }
    static int CellAt(Vec3 place) {
        const Vec3 steps = (place - kCorner) / kCell;
        return RoundToInt(steps.z) * kColumns + RoundToInt(steps.x);
    }

    static bool IsSafeGround(Vec3 place) {
        const auto ground = Navigation::SamplePosition(place, 0.5f);
        // The search may find ground up to half a metre off, so a point more than 5 cm away
        // sideways means that the cell's own centre is not walkable. Height is left out.
        if (!ground || Length(WithY(*ground - place, 0)) > 0.05f) return false;
        return std::ranges::none_of(Physics::OverlapSphere(place, 0.9f), [](const Ref<Collider>& near) {
            return near->HasTag("NoGo") || near->HasTag("Water");
        });
    }

    void Play(Hands& hands) override {
        const auto player = Find<PlayerReviveHexaGame>();
        if (!player) return hands.LetGo();
        if (open_.empty())
            for (int cell = 0; cell < kCells; ++cell) open_.push_back(IsSafeGround(PlaceOf(cell)));
        // The count starts at 0, so the first frame plans and cost_ is filled before Downhill
        // reads it.
        if (frame_++ % kReactionFrames == 0) Plan();
        const Vec3 place = player->transform->Position();
        // Aims two cells ahead, since the centre of the next cell alone may be almost underfoot
        // and give a jerky heading.
        hands.Steer(Normalized(WithY(PlaceOf(Downhill(Downhill(CellAt(place)))) - place, 0)));
    }

    int Downhill(int cell) const {
        int best = cell;
        for (const int step : kSteps)
            if (cost_[cell + step] < cost_[best]) best = cell + step;
        return best;
    }

    void Plan() {
        // A clown that gives chase is given a wider berth.
        List<std::pair<Vec3, float>> threats;
        for (const auto& clown : FindAll<NpcClown>())
            threats.Add({clown->transform->Position() + clown->transform->Forward(),
                         clown->currentState == NpcStates::Chase ? 6.f : 4.f});
        cost_.assign(kCells, 1e9f);
        std::priority_queue<std::pair<float, int>, std::vector<std::pair<float, int>>, std::greater<>> frontier;
        // Starting from the finish lets one search serve whatever cell the runner is in later.
        frontier.emplace(0, CellAt(FindObject("/Finish")->transform->Position() + kBack * 2.0f));
        while (!frontier.empty()) {
            const auto [cost, cell] = frontier.top();
            frontier.pop();
            // A cell can be queued several times; the first to come out is the cheapest, and the
            // rest are dropped here.
            if (cost >= cost_[cell]) continue;
            cost_[cell] = cost;
            float toll = 1;
            // The toll grows with the square of nearness: a chasing clown (reach 6) whose threat
            // point is 3 m away adds 60 * 0.5 * 0.5 = 15 to the base of 1.
            for (const auto& [threat, reach] : threats)
                toll += 60 * std::pow(InverseLerp(reach, 0, Distance(threat, PlaceOf(cell))), 2);
            for (const int step : kSteps)
                if (open_[cell + step])
                    frontier.emplace(cost + toll * Distance(PlaceOf(cell), PlaceOf(cell + step)), cell + step);
        }
    }

    std::vector<bool> open_;
    std::vector<float> cost_;
    int frame_ = 0;
};

const PlayerOf<HexaDoorsPlayer> kPlayer{GameName::HexaDoors};

}  // namespace
