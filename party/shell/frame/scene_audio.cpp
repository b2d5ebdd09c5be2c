/*
 * Plays a scene's clips through three audio sources, one each for music, effects and the loop, so
 * that each can be stopped alone. Source creates each on first use.
 */
#include "party/shell/frame/scene_audio.hpp"

// The mixer's groups carry the volumes.
AudioSource& SceneAudio::Source(Ref<AudioSource>& source, AudioGroup group) {
    // The parameter refers to the member itself, so the new source is kept for later calls.
    if (!source) source = object->Add<AudioSource>();
    source->group = group;
    return *source;
}

void SceneAudio::PlayLoop(Ref<AudioClip> clip) {
    AudioSource& source = Source(loop_, AudioGroup::SFX);
    if (source.clip != clip || !source.IsPlaying()) source.PlayClip(clip, true);
}

void SceneAudio::Stop(Ref<AudioSource> source) {
    // A source that has not been used yet is still empty.
    if (source) source->Stop();
}

void SceneAudio::StopAll() {
    for (const auto& source : {music_, effects_, loop_}) Stop(source);
}

COMPONENT(SceneAudio, Component, ACTIONS(PlayMusic, PlayEffect, PlayLoop, StopMusic, StopEffects, StopLoop, StopAll));
