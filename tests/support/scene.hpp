#pragma once

#include <gtest/gtest.h>

#include "engine/content/library.hpp"
#include "engine/core/world.hpp"
#include "engine/game.hpp"

// Small scenes for tests that need the engine but not the game.

inline void StepFrames(int count = 1) {
    for (int i = 0; i < count; ++i) World::Step(1.0f / 60);
}

inline void StepSeconds(float seconds) { StepFrames(RoundToInt(seconds * 60)); }

// Replaces the scene. Its objects are created when this returns, and start in the next frame.
inline void LoadTestScene(std::string_view yaml) {
    static int count = 0;
    const std::string name = fmt::format("TestScene{}", ++count);
    content::AddFile(name + ".scene.yaml", yaml);
    Scenes::Load(name);
    StepFrames();
}

// The component of the object with that name or path.
template <class T>
Ref<T> ComponentOf(std::string_view nameOrPath) {
    return FindObject(nameOrPath)->Get<T>();
}
