#include <deque>

#include "party/minigames/RopeJump/rope_jump_player.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Presses RUN, then jumps, or long jumps, at the moment that clears the ropes ahead by the most. It foresees a rope by
// the way it swung one period ago.
class RopeJumpPlayer : public GamePlayer {
    static constexpr float kFrame = 1 / 60.0f;
    static constexpr float kHorizon = 1.6f;  // seconds looked ahead
    static constexpr int kLatestStart = 40;  // frames that a jump may wait
    static constexpr float kBody = 0.5f;     // the runner's radius, the rope's and a margin, along the course
    static constexpr float kRopeTop = 0.07f, kSafety = 0.04f;
    static constexpr float kPushDown = 0.2f;
    static constexpr float kLastMoment = 0.3f;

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
        if (Clearance(Kind::None, 0) > 0) return;
        float best = -1;
        int bestStart = 0;
        Kind bestKind = Kind::None;
        for (Kind kind : {Kind::Jump, Kind::Long})
            for (int start = 0; start <= kLatestStart; start += 2)
                if (const float clearance = Clearance(kind, start); clearance > best) {
                    best = clearance;
                    bestStart = start;
                    bestKind = kind;
                }
        // A jump that cannot clear now may yet clear later, unless the rope is nearly here.
        if (bestStart > 0 || (best <= 0 && FirstTouch() > kLastMoment)) return;
        fprintf(stderr, "DBG t=%.3f z=%.2f kind=%d best=%.3f\n", Time::Now(), runner_->transform->Position().z,
                int(bestKind), best);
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

    // The smallest height by which the feet pass over a rope, for a jump of that kind after `start` frames; negative
    // for a touch, and large when no rope is met.
    float Clearance(Kind kind, int start) const {
        const float mass = runner_->Get<Rigidbody>()->mass;
        const float up = kind == Kind::Long ? runner_->longJumpUpForce : runner_->jumpForce;
        const float down = kind == Kind::Long ? 10 : runner_->jumpForce;
        const float extra = kind == Kind::Long ? runner_->longJumpForwardForce / mass : 0;
        const float now = Time::Now();
        Vec3 at = runner_->transform->Position();
        float vy = 0, flying = -1;
        float least = 100;
        for (int frame = 1; frame * kFrame < kHorizon; ++frame) {
            if (kind != Kind::None && frame == start + 1) {
                vy = up / mass;
                flying = 0;
            }
            if (flying >= 0) {
                if (flying < kPushDown && flying + kFrame >= kPushDown) vy -= down / mass;
                vy -= Physics::kGravity * kFrame;
                at.y = std::max(at.y + vy * kFrame, 0.0f);
                at.z += extra * kFrame;
                flying = at.y > 0 ? flying + kFrame : -2;
            }
            at.z += runner_->forwardSpeed * kFrame;
            for (const Rope& rope : ropes_) {
                const auto bar = Foresee(rope, now + frame * kFrame);
                if (bar && std::abs(bar->z - at.z) < kBody) least = std::min(least, at.y - bar->y - kRopeTop - kSafety);
            }
        }
        return least;
    }

    // Seconds until the running runner would touch a rope.
    float FirstTouch() const {
        Vec3 at = runner_->transform->Position();
        for (int frame = 1; frame * kFrame < kHorizon; ++frame) {
            at.z += runner_->forwardSpeed * kFrame;
            for (const Rope& rope : ropes_) {
                const auto bar = Foresee(rope, Time::Now() + frame * kFrame);
                if (bar && std::abs(bar->z - at.z) < kBody && at.y < bar->y + kRopeTop) return frame * kFrame;
            }
        }
        return kHorizon;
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
    int wait_ = 0;
    float ready_ = -1;
};

const PlayerOf<RopeJumpPlayer> kPlayer{GameName::RopeJump};

}  // namespace
