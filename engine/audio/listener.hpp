#pragma once

#include "engine/core/component.hpp"

namespace engine {

// The ears. A scene needs one only if it should not be heard from its main camera; the latest enabled one counts.
class AudioListener : public Component {
public:
    // Holds every sound where it is, those begun meanwhile too. Paused sounds still count as playing.
    static void SetPaused(bool paused);
    static bool IsPaused();

    // Empty when there is neither a listener nor a main camera.
    static Ref<Transform> Ears();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
