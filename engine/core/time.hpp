#pragma once

#include <cstdint>

// The frame's clock, in seconds. Game time runs at Scale() times real time.
namespace engine::Time {

float Delta();  // inside a physics step: FixedDelta()
float RealDelta();
float Now();
float RealNow();
float SinceSceneLoad();
std::int64_t Frame();

float Scale();
void SetScale(float scale);  // game time follows from the next frame

float FixedDelta();
void SetFixedDelta(float seconds);
bool InPhysicsStep();
// How far game time has run past the last physics step, as a share of a step.
float StepFraction();

}  // namespace engine::Time
