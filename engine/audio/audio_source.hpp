#pragma once

#include <optional>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"

namespace engine {

// Plays clips from its object. Sound runs in real time, also at time scale 0, and behaves the same with no device.
// Disabling the source stops all that it plays, and a disabled one plays nothing.
//     AudioSource: {clip: Sounds/Wind, loop: true}
class AudioSource : public Component {
public:
    static constexpr float kNear = 8, kFar = 60;

    Ref<AudioClip> clip;  // a change is heard from the next Play
    float volume = 1;     // 0 to 1
    float pitch = 1;      // also the speed
    bool loop = false;
    bool mute = false;
    bool playOnEnable = true;
    std::optional<AudioGroup> group;  // none: the clip's own

    float spatialBlend = 0;     // 0 is heard alike everywhere, 1 comes from the object
    float minDistance = kNear;  // full volume up to here,
    float maxDistance = kFar;   // and silent from here on

    // Plays `clip` from its start, or goes on after Pause. With no clip it only stops the last one.
    void Play();
    // Sets `clip` and `loop`, then plays.
    void PlayClip(Ref<AudioClip> next, bool looping = false);
    // Plays over whatever else this source is playing.
    void PlayOneShot(Ref<AudioClip> shot, float volumeScale = 1);
    // PlayOneShot as an action: "~Speaker:AudioSource.PlayOnce(Sounds/Pop)".
    void PlayOnce(Ref<AudioClip> shot) { PlayOneShot(shot); }
    // These two take in the one-shots, as does IsPlaying.
    void Stop();
    void Pause();

    bool IsPlaying() const;
    // Seconds into `clip`.
    float PlayedSeconds() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

// Sounds that need no source and cannot be stopped.
namespace Audio {
void Play(std::string_view path, float volume = 1, float pitch = 1);
void PlayAt(Ref<AudioClip> clip, Vec3 position, float volume = 1);
}  // namespace Audio

}  // namespace engine
