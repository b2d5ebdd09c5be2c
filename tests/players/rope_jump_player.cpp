#include <deque>

#include "party/minigames/RopeJump/rope_jump_player.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Presses RUN, then jumps, or long jumps, at the moment that clears the ropes ahead by the most. It foresees a rope by
// the way it swung one period ago.
class RopeJumpPlayer : public GamePlayer {
    static constexpr float kFrame = 1 / 60.0f;
    static constexpr int kHorizon = 96;      // frames looked ahead
    static constexpr int kLatestStart = 40;  // frames that a jump may wait
    static constexpr float kNear = 12;       // metres ahead in which ropes are watched
    static constexpr float kBody = 0.42f;    // the runner's radius, the rope's and a margin, along the course
    static constexpr float kRopeTop = 0.07f, kSafety = 0.04f;
    static constexpr float kPushDown = 0.2f, kSoftPushDown = 10;
    static constexpr float kLastMoment = 0.3f;  // seconds before a touch at which even a poor jump is better

    struct Sample {
        float time;
        Vec3 at;
    };
    struct Rope {
        Ref<Transform> bar;
        float period;
        std::deque<Sample> past;
    };
    enum class Kind { None, Jump, Long };

    void Prompt(Hands& hands) override {
        Remember();
        // A person takes a moment to see the button.
        if (!hands.game.CanTap("RunButton")) return;
        if (ready_ < 0) ready_ = Time::Now() + Random::Range(0.2f, 1.2f);
        if (Time::Now() < ready_) return;
        hands.game.Tap("RunButton");
        ready_ = -1;
    }

    void Play(Hands& hands) override {
        if (!runner_->isMoving || runner_->HasFallen() || !runner_->IsGrounded() || --wait_ > 0) return;
        Forecast();
        const auto [touch, unjumped] = Clearance(Kind::None, 0);
        if (unjumped > 0) return;
        float best = -1;
        int bestStart = 0;
        Kind bestKind = Kind::None;
        for (Kind kind : {Kind::Jump, Kind::Long})
            for (int start = 0; start <= kLatestStart; ++start)
                if (const float clearance = Clearance(kind, start).second; clearance > best) {
                    best = clearance;
                    bestStart = start;
                    bestKind = kind;
                }
        // A jump that cannot clear now may yet clear later, unless the rope is nearly here.
        if (bestStart > 0 || (best <= 0 && touch * kFrame > kLastMoment)) return;
        hands.game.Tap(bestKind == Kind::Long ? "LongJumpButton" : "JumpButton");
        wait_ = 20;
    }

    void Remember() {
        const float now = Time::Now();
        for (Rope& rope : ropes_) {
            if (!rope.past.empty() && rope.past.back().time >= now) continue;
            rope.past.push_back({now, rope.bar->Position()});
            while (rope.past.size() > 2 && rope.past.front().time < now - rope.period - 0.2f) rope.past.pop_front();
        }
    }

    // Where the rope will be, as it was whole periods before.
    static std::optional<Vec3> Foresee(const Rope& rope, float time) {
        if (rope.past.empty()) return {};
        const float now = rope.past.back().time;
        while (time > now) time -= rope.period;
        for (std::size_t i = 1; i < rope.past.size(); ++i) {
            const Sample& a = rope.past[i - 1];
            const Sample& b = rope.past[i];
            if (b.time >= time && a.time <= time)
                return Lerp(a.at, b.at, b.time > a.time ? (time - a.time) / (b.time - a.time) : 0);
        }
        return {};
    }

    // The ropes ahead, frame by frame.
    void Forecast() {
        forecast_.assign(kHorizon, {});
        const float here = runner_->transform->Position().z;
        for (const Rope& rope : ropes_) {
            if (rope.bar->Position().z < here - 1 || rope.bar->Position().z > here + kNear) continue;
            for (int frame = 0; frame < kHorizon; ++frame)
                if (const auto bar = Foresee(rope, Time::Now() + (frame + 1) * kFrame)) forecast_[frame].Add(*bar);
        }
    }

    // The first frame in which a rope is met, and the least height by which the feet pass over one, for a jump of that
    // kind after `start` frames: negative for a touch, and large when none is met.
    std::pair<int, float> Clearance(Kind kind, int start) const {
        const float mass = runner_->Get<Rigidbody>()->mass;
        const float up = kind == Kind::Long ? runner_->longJumpUpForce : runner_->jumpForce;
        const float down = kind == Kind::Long ? kSoftPushDown : runner_->jumpForce;
        const float ahead = kind == Kind::Long ? runner_->longJumpForwardForce / mass : 0;
        Vec3 at = runner_->transform->Position();
        float vy = 0, flying = -1;
        int first = kHorizon;
        float least = 100;
        for (int frame = 0; frame < kHorizon; ++frame) {
            if (kind != Kind::None && frame == start) {
                vy = up / mass;
                flying = 0;
            }
            if (flying >= 0) {
                if (flying < kPushDown && flying + kFrame >= kPushDown) vy -= down / mass;
                vy -= Physics::kGravity * kFrame;
                at.y = std::max(at.y + vy * kFrame, 0.0f);
                at.z += ahead * kFrame;
                flying = at.y > 0 ? flying + kFrame : -2;
            }
            at.z += runner_->forwardSpeed * kFrame;
            for (const Vec3& bar : forecast_[frame]) {
                if (std::abs(bar.z - at.z) >= kBody) continue;
                first = std::min(first, frame);
                least = std::min(least, at.y - bar.y - kRopeTop - kSafety);
            }
        }
        return {first, least};
    }

    static List<Rope> FindRopes() {
        List<Rope> ropes;
        for (const auto& bar : FindAll<BoxCollider>()) {
            if (bar->Name() != "Rope") continue;
            ropes.Add({bar->transform, bar->transform->Parent()->Get<Animator>()->StateLength(), {}});
        }
        return ropes;
    }

    Ref<RopeJumpPlayerHandling> runner_ = FindWithTag("Player")->Get<RopeJumpPlayerHandling>();
    List<Rope> ropes_ = FindRopes();
    std::vector<List<Vec3>> forecast_;
    int wait_ = 0;
    float ready_ = -1;
};

const PlayerOf<RopeJumpPlayer> kPlayer{GameName::RopeJump};

}  // namespace
