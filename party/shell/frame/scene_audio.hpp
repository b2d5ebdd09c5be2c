#pragma once

#include "engine/game.hpp"

// Base of a scene's own clip player. It plays at the party's music and sound volumes, and follows them as they change.
class SceneAudio : public Component {
public:
    void PlayMusic(Ref<AudioClip> clip) { Source(music_, AudioGroup::Music).PlayClip(clip, true); }
    void PlayEffect(Ref<AudioClip> clip) { Source(effects_, AudioGroup::SFX).PlayOneShot(clip); }
    // One loop at a time; asking for the one that plays changes nothing.
    void PlayLoop(Ref<AudioClip> clip);
    void StopMusic() { Stop(music_); }
    void StopEffects() { Stop(effects_); }
    void StopLoop() { Stop(loop_); }
    void StopAll();

private:
    AudioSource& Source(Ref<AudioSource>& source, AudioGroup group);
    static void Stop(Ref<AudioSource> source);

    Ref<AudioSource> music_, effects_, loop_;
};
