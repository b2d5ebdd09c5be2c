/*
 * Runs forward until the tiles flicker, then picks one refuge, after a short reaction time or once
 * the timer is below its flicker time, and keeps to it until the flickering ends. Each heading is
 * bent around the moving obstacle before it goes to the stick.
 */
#include "party/minigames/RainbowTiles/finish.hpp"
#include "party/minigames/RainbowTiles/tile_cycle.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Runs up the course, and at each announcement picks the farthest safe ground that it can reach in time.
class RainbowTilesPlayer : public GamePlayer {
    static constexpr float kReaction = 0.4f, kOneStep = 1;

    void Play(Hands& hands) override {
        const Vec3 here = WithY(player_->transform->Position(), 0);
        if (!tiles_->tilesFlickering) {
            warned_ = 0;
            refuge_.reset();
        } else if (!refuge_ && ((warned_ += Time::Delta()) > kReaction || Clock() < tiles_->timer->flickerTime)) {
            refuge_ = BestRefuge(here);
        }
        const Vec3 way = refuge_ ? *refuge_ - here : kForward;
        // Stands still within 0.3 m of the refuge, which avoids jittering about it, and also once
        // the clock shows 0 with a refuge chosen.
        hands.Steer(Length(way) > 0.3f && !(refuge_ && Clock() == 0) ? Dodging(here, Normalized(way)) : kZero);
    }

    static Vec3 Obstacle() {
        const Ref<GameObject> obstacle = FindWithTag("Wall");
        // With no obstacle, a point 100 m back keeps the distance tests from ever mattering on the
        // course.
        return obstacle ? obstacle->transform->Position() : kBack * 100.0f;
    }

    static Vec3 Dodging(Vec3 here, Vec3 heading) {
        const Vec3 away = here - Obstacle();
        // Beyond 2.4 m, or when the heading already leads away from the obstacle, no detour is
        // needed.
        if (Length(away) > 2.4f || Dot(away, heading) > 0) return heading;
        return Normalized(heading + Normalized(ProjectOnPlane(away, heading)) * 1.2f);
    }

    int Clock() const { return tiles_->timer->timerText->text.back() - '0'; }

    Vec3 BestRefuge(Vec3 here) const {
        List<Vec3> places;
        for (const auto& tile : tiles_->activeTilesTransform) places.Add(tile->Position());
        for (const auto& floor : FindAll<BoxCollider>())
            if (floor->HasTag("Bridge")) places.Add(WithX(floor->transform->Position(), here.x));
        places.RemoveIf([lane = Obstacle().z](Vec3 place) { return std::abs(place.z - lane) < 1.5f; });
        // Keeps one second in hand: with 3 on the clock and a speed of 5, the reach is 10 m. It is
        // never less than one step.
        const float reach = std::max(player_->sprintSpeed * (Clock() - 1), kOneStep);
        const Vec3 finish = WithX(Find<RainBowTiles_LevelComplete>()->transform->Position(), here.x);
        if (Distance(here, finish) < reach) return finish + kForward * 5.0f;
        return *std::ranges::max_element(places, {}, [&](Vec3 place) {
            // Places in reach rank by how far up the course they are. One out of reach, say 7 m
            // away, scores -1007, so the nearest of those wins only when nothing can be reached.
            return Distance(here, place) < reach ? place.z : -1000 - Distance(here, place);
        });
    }

    Ref<ThirdPersonController> player_ = Find<ThirdPersonController>();
    Ref<TileManager> tiles_ = Find<TileManager>();
    float warned_ = 0;
    std::optional<Vec3> refuge_;
};

const PlayerOf<RainbowTilesPlayer> kPlayer{GameName::RainbowTiles};

}  // namespace
