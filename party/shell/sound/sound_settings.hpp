#pragma once

#include "engine/game.hpp"

namespace MiniGame {

ENUM(_SoundType, SFX, UI, Music);

struct Sound {
    static constexpr float kLowestPitch = 0.1f, kHighestPitch = 3;

    std::string name;
    _SoundType type = _SoundType::SFX;
    Ref<AudioClip> audioClip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1;
    float pitch = 1;
    float SpatialBlend = 0;
    Ref<AudioSource> source;
};
RECORD(Sound, name, type, audioClip, loop, playOnAwake, volume, pitch, SpatialBlend);

// The party game's sounds and volumes. Every recipe under "Sounds/" is a sound of its own name, so content lists only
// those that need another name, a place in the world or other settings.
class SoundSettings : public Asset {
public:
    float masterVolume = 1, sfxVolume = 1, uiVolume = 1, musicVolume = 1;
    bool mute = false;
    List<Sound> Sounds;
    List<Ref<GameObject>> instantiatedAudioSources;

    static AudioGroup GroupOf(_SoundType type);
    // Gives the sound a flat player of its own, and starts it if it asks for that.
    static void CreatePlayer(Sound& sound, Ref<Transform> parent);

    // Creates a player under `parent` for every sound, and applies the volumes.
    void Initialize(Ref<Transform> parent);
    void ApplyVolumes() const;
    // The first of that name, or null.
    Sound* Named(std::string_view soundName);

private:
    void OnLoad() override;
};

}  // namespace MiniGame
