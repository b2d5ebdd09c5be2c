#pragma once

#include "party/shell/sound/sound_settings.hpp"

namespace MiniGame {

// Plays the party game's sounds by name: MiniGame::SoundManager::InvokePlaySound("Jump"). The name is that of a recipe
// under "Sounds/", in any content folder. The static calls do nothing while no registry is alive.
class SoundManager : public Component {
public:
    static inline Event<const std::string&> PlaySound;
    static inline Event<const std::string&, Vec3> PlaySoundOnPosition;
    static inline Event<const std::string&> StopSound;
    static inline Event<const std::string&, float> SetPitch;
    static inline Event<> StopAllCurrentSFXEvent;
    static inline Event<float, bool> SetVolume;  // 0 to 1, and whether it is the music's; saved
    static inline Event<float> SetNoInternetGameSound;

    // A sound that is already playing starts over.
    static void InvokePlaySound(const std::string& soundName) { PlaySound(soundName); }
    static void InvokePlaySound(const std::string& soundName, Vec3 position) {
        PlaySoundOnPosition(soundName, position);
    }
    static void InvokeStopSound(const std::string& soundName) { StopSound(soundName); }
    static void InvokeSetPitch(const std::string& soundName, float pitchValue) { SetPitch(soundName, pitchValue); }
    // The music too.
    static void InvokeStopAllSounds() { StopAllCurrentSFXEvent(); }
    static void PlayButtonClickSfx() { PlaySound("ButtonClick"); }

    Ref<SoundSettings> Settings;

    void Play(const std::string& soundName);
    void PlayAt(const std::string& soundName, Vec3 position);
    void Stop(const std::string& soundName);
    void SetPitchValue(const std::string& soundName, float pitch);
    void StopAllCurrentSFX();

    void SetGameVolume(float sliderValue, bool isMusic);
    // The effects' volume, without saving it.
    void SetGameVolumeForNoInternet(float val);
    void SetMute(bool value);

    void Register(Sound sound);
    void Register(const std::string& soundName, Ref<AudioSource> player, _SoundType type);
    // Leaves the sound's player as it is.
    void Unregister(const std::string& soundName);
    static AudioGroup SourceOutputAudioMixerGroup(_SoundType type) { return SoundSettings::GroupOf(type); }

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<AudioSource> PlayerOf(const std::string& soundName);
};

}  // namespace MiniGame
