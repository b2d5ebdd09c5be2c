/*
 * Emits particles without simulating them one by one. An emitter keeps only its emissions (a
 * start, an end and a seed), its own clock and a trail of past poses, and Snapshot derives the
 * living particles from these on request. Emit opens an emission and joins the roster `busy`;
 * Advance then moves the clock once a frame and drops what is over, until the emitter leaves the
 * roster. BornAt must give the same particle for the same seed every time, so the order of its
 * random draws matters.
 */
#include "engine/effects/particles.hpp"

#include <cmath>
#include <limits>

#include "engine/content/content.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/world.hpp"
#include "engine/render/texture.hpp"
#include "engine/tween/ease.hpp"

namespace engine {
namespace {

constexpr int kMostEmissions = 8, kMostParticles = 2000;

Roster<Particles> busy;
RandomStream seeds;
const FrameHook kHook{Phase::Effects, Particles::UpdateAll};

float Factor(const Curve& curve, float share) { return curve.keys.empty() ? 1 : curve.Evaluate(share); }

// Over the part of the sphere, or of the circle, between two angles from +Y. Particles that follow each other go round
// by the golden ratio, since pure chance leaves a small burst lopsided.
Vec3 Heading(std::uint64_t seed, RandomStream& random, float from, float to, bool flat) {
    // The product wraps at 64 bits, and its top 24 bits become a fraction from 0 up to but not
    // including 1. Seeds that differ by 1 land about 0.618 of a turn apart.
    const float round = static_cast<float>(seed * 0x9e3779b97f4a7c15 >> 40) / (1 << 24), around = 2 * kPi * round;
    if (flat) {
        // The distance of `round` from 0.5 sets the angle and its side sets the sign: from 0 to 30
        // degrees, 0.75 gives 15 degrees towards +X and 0.25 gives 15 towards -X.
        const float angle = Lerp(from, to, std::abs(2 * round - 1)) * kDegToRad * Sign(round - 0.5f);
        return {std::sin(angle), std::cos(angle), 0};
    }
    // Drawing the cosine evenly, not the angle, spreads headings evenly over the sphere's surface;
    // even angles would crowd around +Y.
    const float up = Lerp(std::cos(from * kDegToRad), std::cos(to * kDegToRad), random.Value());
    const float out = std::sqrt(1 - up * up);
    return {out * std::sin(around), up, out * std::cos(around)};
}

}  // namespace

const Particles& Particles::Lead() const {
    // Climbs only while the direct parent has Particles too, so a plain object in between makes
    // the emitter below it its own lead.
    const auto parent = transform->Parent();
    const auto above = parent ? parent->Get<Particles>() : nullptr;
    return above ? above->Lead() : *this;
}

template <class F>
void Particles::ForEachPart(F visit) const {
    for (const auto& part : GetAllInChildren<Particles>())
        if (part->IsLive()) visit(*part);
}

void Particles::OnEnable() {
    if (Lead().playOnEnable) Emit();
}

void Particles::OnDisable() {
    emissions_.clear();
    trail_.clear();
    stopped_ = true;
    busy.Remove(*this);
}

void Particles::Play() {
    ForEachPart([](Particles& part) { part.Emit(); });
}

void Particles::Emit() {
    // While the newest emission still has its end ahead, a further Play is ignored. A burst
    // without a rate ends at its start, so once any delay has passed it can be played again and
    // overlap the last one.
    if (!stopped_ && !emissions_.empty() && emissions_.back().end > clock_) return;
    // The oldest emission makes room, and its particles still in flight vanish with it.
    if (emissions_.Count() == kMostEmissions) emissions_.RemoveAt(0);
    // Prewarming dates the start back by the longest life, so the first snapshot already holds
    // particles of every age.
    const double start = clock_ + delay - (prewarm ? life.y : 0);
    const double end = loop ? std::numeric_limits<double>::infinity() : start + (rate > 0 ? duration : 0);
    // The low 32 bits stay free for numbering the particles within the emission.
    emissions_.Add({start, end, std::uint64_t{seeds.Next()} << 32});
    stopped_ = false;
    // Copied here, so a change of the lead's `realTime` takes effect at the next emission.
    realTime_ = Lead().realTime;
    busy.Add(*this);
}

void Particles::Stop() {
    ForEachPart([](Particles& part) {
        part.stopped_ = true;
        // Births after this moment are cut off, while earlier ones keep their seeds and fly on. An
        // emission still in its delay now ends before it starts and bears nothing.
        for (Emission& emission : part.emissions_) emission.end = std::min(emission.end, part.clock_);
    });
}

void Particles::Clear() {
    // The qualified call runs this class's own cleanup even if a subclass overrides OnDisable, and
    // the component stays enabled.
    ForEachPart([](Particles& part) { part.Particles::OnDisable(); });
}

bool Particles::IsPlaying() const {
    bool playing = false;
    ForEachPart([&](Particles& part) { playing |= !part.stopped_ && !part.emissions_.empty(); });
    return playing;
}

Ref<Particles> Particles::Spawn(std::string_view effect, Vec3 position, float scale) {
    const auto copy = Instantiate(Resources::Load<Particles>(effect), position);
    copy->transform->SetLocalScale(copy->transform->LocalScale() * scale);
    copy->whenDone = Ending::Destroy;
    return copy;
}

void Particles::UpdateAll() {
    busy.ForEach([](Particles& emitter) { emitter.Advance(); });
}

List<Ref<Particles>> Particles::Visible() {
    List<Ref<Particles>> found;
    busy.ForEach([&](Particles& emitter) {
        // Flat emitters are left out here because a widget paints them on their canvas.
        if (!emitter.flat_ && emitter.picture) found.Add(emitter);
    });
    return found;
}

void Particles::Advance() {
    // The pose is stamped with the clock before it moves on, and only when it has changed; while
    // the clock stands still, a new pose replaces the last. Trimming keeps one entry from before
    // the oldest possible birth, since that pose was still in force then.
    if (!attached && picture) {
        const Stand stand{clock_, transform->Position(), transform->Rotation()};
        if (trail_.empty() || trail_.back().position != stand.position || trail_.back().rotation != stand.rotation) {
            if (!trail_.empty() && trail_.back().since == clock_) trail_.pop_back();
            trail_.Add(stand);
        }
        while (trail_.Count() > 1 && trail_[1].since < clock_ - life.y) trail_.RemoveAt(0);
    }
    clock_ += realTime_ ? Time::RealDelta() : Time::Delta();
    // An emission outlasts its end by the longest life, so with an end at 1 and `life.y` at 2 it
    // goes once the clock passes 3. Without a picture there is nothing to wait for.
    const float linger = picture ? life.y : 0;
    emissions_.RemoveIf([&](const Emission& emission) { return emission.end + linger < clock_; });
    if (!emissions_.empty()) return;

    if (whenDone != Ending::Nothing) {
        bool over = true;
        // If another live part still has emissions, this emitter stays on the roster and asks
        // again next frame.
        ForEachPart([&](Particles& part) { over &= part.emissions_.empty(); });
        if (!over) return;
    }
    // Leaves the roster in the middle of its walk, which Roster allows for by leaving a gap.
    Particles::OnDisable();
    if (whenDone == Ending::Deactivate) SetActive(false);
    if (whenDone == Ending::Destroy) Destroy(object);
}

List<Particles::Particle> Particles::Snapshot() const {
    List<Particle> particles;
    for (const Emission& emission : emissions_) {
        // Both bounds count from the emission's start. With a rate of 10, a longest life of 1 and
        // 2.55 s gone in a loop, `from` is 1.55 and beats 16 to 25 are looked at, however long the
        // loop has run.
        const double from = std::max(clock_ - life.y - emission.start, 0.0);
        const double to = std::min(clock_, emission.end) - emission.start;
        // Births at every multiple of `interval`, `count` at a time.
        const auto series = [&](double interval, int count, std::uint64_t seed) {
            for (auto beat = static_cast<std::int64_t>(std::ceil(from / interval)); beat * interval <= to; ++beat)
                for (int i = 0; i < count; ++i) {
                    if (particles.Count() == kMostParticles) return;
                    // The seed depends on the beat and the place in it, not on the place in the
                    // list, so a particle keeps its looks from one snapshot to the next.
                    if (const auto particle = BornAt(emission.start + beat * interval, seed + beat * count + i))
                        particles.Add(*particle);
                }
        };
        // Without a loop the huge interval leaves only beat 0 within reach. In a loop the floor
        // keeps a zero duration from dividing by zero.
        if (burst > 0) series(loop ? std::max(duration, 0.01f) : 1e9, burst, emission.seed);
        // The offset keeps the stream's seeds apart from those of the burst.
        if (rate > 0) series(1.0 / rate, 1, emission.seed + (1u << 31));
    }
    return particles;
}

std::optional<Particles::Particle> Particles::BornAt(double birth, std::uint64_t seed) const {
    RandomStream random(seed * 0xd1342543de82ef95);
    const auto within = [&](Vec2 range) { return Lerp(range.x, range.y, random.Value()); };
    const auto either = [&](float most) { return within({-most, most}); };
    const float age = static_cast<float>(clock_ - birth), span = within(life);
    if (age >= span) return std::nullopt;
    const float share = age / span;

    Stand stand{0, transform->Position(), transform->Rotation()};
    if (!attached && !trail_.empty()) {
        // Takes the last pose noted at or before the birth: with poses since 0, 2 and 5, a birth
        // at 3 uses the one from 2. A prewarmed birth older than the whole trail gets the first
        // pose.
        const auto later = std::ranges::upper_bound(trail_, birth, {}, &Stand::since);
        stand = later == trail_.begin() ? *later : *(later - 1);
    }
    const float scale = std::abs(transform->WorldScale().y);

    const Vec3 heading = Heading(seed, random, hollow, spread, flat_), launch = heading * within(speed);
    const Vec3 cradle = area * Vec3{either(0.5f), either(0.5f), either(0.5f)} + heading * radius;
    const float slowed = std::exp(-drag * age);
    // Exact integrals of a speed that decays with drag, so no earlier frame is needed. With a drag
    // of 2 at age 1, `slowed` is 0.135, `coasted` 0.432 and `fallen` 0.284. Near zero drag the
    // plain formulas avoid dividing by almost nothing.
    const float coasted = drag > 0.01f ? (1 - slowed) / drag : age;
    const float fallen = drag > 0.01f ? (age - coasted) / drag : age * age / 2;
    const float phase = within({0, 2 * kPi}), beat = within({0.7f, 1.3f}) * age;
    // Subtracting the sine of the phase makes the swing zero at birth, so sway never shifts the
    // birthplace.
    const Vec3 swing{std::sin(phase + 4 * beat) - std::sin(phase), 0, flat_ ? 0 : std::sin(3 * beat)};
    const Quat turn = stand.rotation * AngleAxis(orbit * age, flat_ ? kForward : kUp);

    Particle particle;
    particle.position =
        stand.position + (turn * (cradle + launch * coasted) + kDown * (gravity * fallen) + swing * sway) * scale;
    particle.velocity = turn * (launch * slowed) + kDown * (gravity * coasted);
    // With `pullAt` at 0.3 and a share of 0.65, the pull is half way through its time, and the
    // easing puts the particle a quarter of the way over.
    if (attractor)
        particle.position =
            Lerp(particle.position, attractor->Position(), Eased(Ease::InQuad, InverseLerp(pullAt, 1, share)));

    particle.size = Vec2(1, stretch) * (within(size) * Factor(sizeOverLife, share) * scale);
    particle.angle = either(tilt);
    // At least 0.4 of `spin` is used, so none hang still: a spin of 100 gives 40 to 100 degrees a
    // second, either way round.
    particle.angle += Sign(either(1)) * within({0.4f * spin, spin}) * age;
    if (!colors.empty()) particle.color = colors[random.Range(0, colors.Count())];
    if (endColor) particle.color = Lerp(particle.color, *endColor, share);
    if (flutter > 0) {
        // The cosine acts as the sheet's tilt: its size narrows the height, with a floor so that
        // it never vanishes edge on, and a negative sign shows the darker back.
        const float face = std::cos(phase + kPi * flutter * beat);
        particle.size.y *= std::max(std::abs(face), 0.15f);
        if (face < 0) particle.color = particle.color.Shaded(-0.15f);
    }
    particle.color.a *= Factor(alphaOverLife, share);
    return particle;
}

COMPONENT(Particles, Component,
          FIELDS(picture, playOnEnable, loop, prewarm, realTime, whenDone, delay, duration, burst, rate, life, area,
                 radius, spread, hollow, speed, gravity, drag, sway, orbit, attached, attractor, pullAt, colors,
                 endColor, size, stretch, sizeOverLife, alphaOverLife, facing, tilt, spin, flutter, glow, fadeNear),
          ACTIONS(Play, Stop, Clear));

}  // namespace engine
