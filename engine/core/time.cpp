/*
 * Gives game code access to the shared frame clock. Delta and Now switch to fixed time within a
 * physics step.
 */
#include "engine/core/time.hpp"

#include "engine/core/lifecycle.hpp"

namespace engine::Time {

using detail::clock;

float Delta() { return clock.inStep ? clock.fixedDelta : clock.delta; }
float RealDelta() { return clock.realDelta; }
float Now() { return static_cast<float>(clock.inStep ? clock.fixedNow : clock.now); }
float RealNow() { return static_cast<float>(clock.realNow); }
float SinceSceneLoad() { return static_cast<float>(clock.now - clock.sceneStart); }
std::int64_t Frame() { return clock.frame; }
float Scale() { return clock.scale; }
float FixedDelta() { return clock.fixedDelta; }
bool InPhysicsStep() { return clock.inStep; }
// With a step of 0.02, now 1.03 and fixedNow 1.02 give 0.5.
float StepFraction() { return Clamp01(static_cast<float>(clock.now - clock.fixedNow) / clock.fixedDelta); }

void SetScale(float scale) {
    // Negated so that NaN fails too.
    if (!(scale >= 0 && scale <= 100)) throw Fault("the time scale must lie between 0 and 100");
    clock.scale = scale;
}

// NaN also falls to the minimum, which keeps StepFraction from dividing by zero.
void SetFixedDelta(float seconds) { clock.fixedDelta = seconds >= 0.0001f ? seconds : 0.0001f; }

}  // namespace engine::Time
