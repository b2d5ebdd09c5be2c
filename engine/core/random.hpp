#pragma once

#include <cstdint>

#include "engine/core/list.hpp"
#include "engine/core/math.hpp"

namespace engine {

// A stream of its own, for whatever must not disturb play: effects, sounds, scripted players.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state_(seed) {}

    std::uint32_t Next();
    float Value();                 // [0, 1)
    int Range(int low, int high);  // never `high`; `low` when they are equal
    float Range(float low, float high);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state_;
};

// The stream that decides play.
namespace Random {

void Seed(std::uint64_t seed);
float Value();
int Range(int low, int high);  // never `high`
float Range(float low, float high);
Vec2 InsideUnitCircle();
Vec3 InsideUnitSphere();
Vec3 OnUnitSphere();

template <class T>
T Pick(const List<T>& items) {
    return items[Range(0, items.Count())];
}
template <class T>
void Shuffle(List<T>& items) {
    for (int i = items.Count() - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

}  // namespace Random
}  // namespace engine
