#pragma once

#include "engine/audio/recipe.hpp"
#include "engine/content/resources.hpp"

namespace engine {

// A sound or a tune, written as a recipe. Its samples are computed, on another thread, when it is first heard.
class AudioClip : public Asset, public audio::Recipe {
public:
    // Seconds at pitch 1.
    float Length() const;

private:
    void OnLoad() override;

    mutable float seconds_ = 0;
};

}  // namespace engine
