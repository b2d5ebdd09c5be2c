/*
 * Chooses the transform that sound is heard from and holds the switch that pauses everything. When
 * the latest listener is disabled, hearing falls back to the one before it, then to the main
 * camera.
 */
#include "engine/audio/listener.hpp"

#include "engine/content/declare.hpp"
#include "engine/render/camera.hpp"

namespace engine {
namespace {

bool allPaused = false;
List<Ref<AudioListener>> listeners;

}  // namespace

COMPONENT(AudioListener, Component);

void AudioListener::SetPaused(bool paused) { allPaused = paused; }

bool AudioListener::IsPaused() { return allPaused; }

Ref<Transform> AudioListener::Ears() {
    if (!listeners.empty()) return listeners.back()->transform;
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->transform : nullptr;
}

void AudioListener::OnEnable() { listeners.Add(this); }

void AudioListener::OnDisable() { listeners.Remove(this); }

}  // namespace engine
