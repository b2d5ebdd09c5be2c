/*
 * Turns a 64-bit state into random numbers, ranges and points. Each draw goes through Next, so
 * equal seeds replay equal sequences, and an extra call of any kind shifts all later results. The
 * functions in Random share one stream, play, which Seed replaces.
 */
#include "engine/core/random.hpp"

namespace engine {

// SplitMix64: the standard library's distributions differ between platforms.
std::uint32_t RandomStream::Next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return (bits ^ (bits >> 31)) >> 32;
}

// The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24 and rounding cannot
// reach 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

int RandomStream::Range(int low, int high) {
    const std::int64_t span = std::int64_t{high} - low;
    // Maps 32 bits onto 0 to |span| - 1: low 5 and high 2 give span -3, so 5, 4 or 3.
    const auto step = static_cast<std::int64_t>((std::uint64_t{Next()} * std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - step : low + step);
}

float RandomStream::Range(float low, float high) { return low + (high - low) * Value(); }

Vec2 RandomStream::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * kPi);
    // Without the square root, points would crowd towards the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f), angle = Range(0.0f, 2 * kPi), radius = std::sqrt(1 - height * height);
    return {std::cos(angle) * radius, height, std::sin(angle) * radius};
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

namespace Random {
namespace {
RandomStream play;
}

void Seed(std::uint64_t seed) { play = RandomStream(seed); }
float Value() { return play.Value(); }
int Range(int low, int high) { return play.Range(low, high); }
float Range(float low, float high) { return play.Range(low, high); }
Vec2 InsideUnitCircle() { return play.InsideUnitCircle(); }
Vec3 InsideUnitSphere() { return play.InsideUnitSphere(); }
Vec3 OnUnitSphere() { return play.OnUnitSphere(); }

}  // namespace Random
}  // namespace engine
