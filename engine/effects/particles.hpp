#pragma once

#include <optional>

#include "engine/content/enums.hpp"
#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "engine/core/transform.hpp"

namespace engine {

class Texture;

// Emits little pictures around its +Y axis; the object's scale scales the whole effect. A pair of numbers is a range
// that each particle draws from.
//     Particles: {picture: Effects/Shapes/Star, burst: 12, speed: [2, 4], spread: 180, colors: [gold, white]}
// Emitters on its children are parts of the same effect: they play and stop with it, and follow its `playOnEnable` and
// `realTime`. A particle is worked out from its age only when it is drawn, so it never touches play.
class Particles : public Component {
public:
    MEMBER_ENUM(Ending, Nothing, Deactivate, Destroy);
    // Flat to the screen; the same but pointing the way it flies; lying on the ground.
    MEMBER_ENUM(Facing, Screen, Motion, Ground);

    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;  // begins as if it had been running
    bool realTime = false;
    Ending whenDone = Ending::Nothing;  // what becomes of the object when the effect's last particle is gone

    float delay = 0;
    float duration = 1;  // of emission; of one round when it loops
    int burst = 0;       // at the start of each round
    float rate = 0;      // a second
    Vec2 life{1, 1};

    Vec3 area;          // the box that they are born in
    float radius = 0;   // how far out along their way they are born
    float spread = 25;  // degrees from +Y: 180 is every way
    float hollow = 0;   // degrees about +Y that stay empty: 90 with a spread of 90 makes a ring
    Vec2 speed{0, 0};
    float gravity = 0;      // downwards
    float drag = 0;         // a particle coasts speed / drag far
    float sway = 0;         // from side to side
    float orbit = 0;        // degrees a second about +Y
    bool attached = false;  // they move along with the emitter, and leave no trail
    // From `pullAt` of its life on, each particle is drawn to the attractor, and reaches it as its life ends.
    Ref<Transform> attractor;
    float pullAt = 0.3f;

    Ref<Texture> picture;  // white pictures take the colours
    List<Color> colors;    // one of them for each particle
    std::optional<Color> endColor;
    Vec2 size{0.3f, 0.3f};
    float stretch = 1;                  // height over width
    Curve sizeOverLife, alphaOverLife;  // factors, by the share of its life
    Facing facing = Facing::Screen;
    float tilt = 0;      // the most degrees that it is born turned by
    float spin = 0;      // the most degrees a second, either way
    float flutter = 0;   // flips a second, like falling paper
    float glow = 0;      // 1 adds its light to what is behind it
    float fadeNear = 0;  // fades out over the last so many metres to the camera, where a flake would fill the view

    void Play();             // particles in flight fly on; does nothing while it is still emitting
    void Stop();             // stops emitting
    void Clear();            // stops, and removes every particle
    bool IsPlaying() const;  // not stopped, and something is still to be seen

    // A copy of an effect template that destroys itself when it is over: Particles::Spawn("Effects/Puff", point).
    static Ref<Particles> Spawn(std::string_view effect, Vec3 position, float scale = 1);

    struct Particle {
        Vec3 position, velocity;  // in the world
        Vec2 size;
        float angle = 0;
        Color color;
    };
    // This emitter's particles right now, oldest first.
    List<Particle> Snapshot() const;

    const Particles& Lead() const;  // the emitter at the top of its effect
    static void UpdateAll();
    // The world's emitters that have something to show.
    static List<Ref<Particles>> Visible();

protected:
    void OnEnable() override;
    void OnDisable() override;

    bool flat_ = false;  // on a canvas: everything stays in the XY plane

private:
    struct Emission {
        double start = 0, end = 0;
        std::uint64_t seed = 0;
    };
    struct Stand {
        double since = 0;
        Vec3 position;
        Quat rotation;
    };

    template <class F>
    void ForEachPart(F visit) const;
    void Emit();
    void Advance();
    std::optional<Particle> BornAt(double birth, std::uint64_t seed) const;

    List<Emission> emissions_;
    List<Stand> trail_;  // where it has been for as long as a particle lives
    double clock_ = 0;
    bool stopped_ = true, realTime_ = false;
};

// Particles on a canvas, drawn in their place among its images. Lengths are reference pixels, and time is real.
class UiParticles : public Particles {
public:
    UiParticles();

private:
    void OnCreate() override;
};

}  // namespace engine
