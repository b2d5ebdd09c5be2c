/*
 * Turns the static sound events into calls on the audio players held by Settings. OnCreate has
 * Settings build a player for each sound and then subscribes a handler to each event; OnDisable
 * takes them off again. Handlers that play or stop one sound find its player by name through
 * PlayerOf. Volume and mute changes are written to Settings first and reach the mixer through
 * ApplyVolumes.
 */
#include "party/shell/sound/sound_manager.hpp"

#include "services/prefs/preference_handler.hpp"

namespace MiniGame {

// Before other objects of its scene, which may play sounds as they are created.
COMPONENT(SoundManager, Component, FIELDS(Settings), ORDER(-100));

void SoundManager::OnCreate() {
    object->Keep();
    Settings->Initialize(transform);

    PlaySoundOnPosition.Add(this, &SoundManager::PlayAt);
    PlaySound.Add(this, &SoundManager::Play);
    StopSound.Add(this, &SoundManager::Stop);
    SetPitch.Add(this, &SoundManager::SetPitchValue);
    StopAllCurrentSFXEvent.Add(this, &SoundManager::StopAllCurrentSFX);
    SetVolume.Add(this, &SoundManager::SetGameVolume);
    SetNoInternetGameSound.Add(this, &SoundManager::SetGameVolumeForNoInternet);

    // A saved zero silences the music or the effects from the start.
    if (PreferenceHandler::MusicVolume.Get() == 0) SetGameVolume(0, true);
    if (PreferenceHandler::SoundVolume.Get() == 0) SetGameVolume(0, false);
}

// The events are static and outlive this object, so a handler left behind would be called on a
// component that is gone.
void SoundManager::OnDisable() {
    PlaySoundOnPosition.RemoveAll(this);
    PlaySound.RemoveAll(this);
    StopSound.RemoveAll(this);
    SetPitch.RemoveAll(this);
    StopAllCurrentSFXEvent.RemoveAll(this);
    SetVolume.RemoveAll(this);
    SetNoInternetGameSound.RemoveAll(this);
}

// Returns null for an unknown name, with a warning, and also for a sound that has no player yet.
// Callers check before use.
Ref<AudioSource> SoundManager::PlayerOf(const std::string& soundName) {
    if (const Sound* sound = Settings->Named(soundName)) return sound->source;
    Log::Warning("Sound: {} not found!", soundName);
    return nullptr;
}

void SoundManager::Play(const std::string& soundName) {
    if (const auto player = PlayerOf(soundName)) player->Play();
}

void SoundManager::PlayAt(const std::string& soundName, Vec3 position) {
    const auto player = PlayerOf(soundName);
    if (!player) return;
    // The player stays at this place, so a later Play of the same sound starts from there too.
    player->transform->SetPosition(position);
    player->Play();
}

void SoundManager::Stop(const std::string& soundName) {
    if (const auto player = PlayerOf(soundName)) player->Stop();
}

// Changes every sound of that name, while PlayerOf uses only the first. The pitch is clamped, so 5
// becomes 3 and 0 becomes 0.1, and it is stored even when the sound has no player.
void SoundManager::SetPitchValue(const std::string& soundName, float pitch) {
    for (Sound& sound : Settings->Sounds) {
        if (sound.name != soundName) continue;
        sound.pitch = std::clamp(pitch, Sound::kLowestPitch, Sound::kHighestPitch);
        if (sound.source) sound.source->pitch = sound.pitch;
    }
}

void SoundManager::StopAllCurrentSFX() {
    for (const Sound& sound : Settings->Sounds) {
        if (sound.source) sound.source->Stop();
    }
}

void SoundManager::SetGameVolume(float sliderValue, bool isMusic) {
    (isMusic ? PreferenceHandler::MusicVolume : PreferenceHandler::SoundVolume).Set(sliderValue);
    // Whatever is not music covers both effects and interface sounds, which share one saved value.
    if (!isMusic) return SetGameVolumeForNoInternet(sliderValue);
    Settings->musicVolume = sliderValue;
    Settings->ApplyVolumes();
}

void SoundManager::SetGameVolumeForNoInternet(float val) {
    Settings->sfxVolume = Settings->uiVolume = val;
    Settings->ApplyVolumes();
}

void SoundManager::SetMute(bool value) {
    Settings->mute = value;
    Settings->ApplyVolumes();
}

void SoundManager::Register(Sound sound) {
    // The player must be created before the move, so that the stored entry carries its source.
    SoundSettings::CreatePlayer(sound, transform);
    Settings->Sounds.Add(std::move(sound));
}

// Adopts an existing player and changes only its mixer group. Its clip and loop settings are
// copied into the entry, while volume and pitch there keep their defaults of 1.
void SoundManager::Register(const std::string& soundName, Ref<AudioSource> player, _SoundType type) {
    player->group = SourceOutputAudioMixerGroup(type);
    Settings->Sounds.Add({.name = soundName,
                          .type = type,
                          .audioClip = player->clip,
                          .loop = player->loop,
                          .playOnAwake = player->playOnEnable,
                          .source = player});
}

void SoundManager::Unregister(const std::string& soundName) {
    const auto found = std::ranges::find(Settings->Sounds, soundName, &Sound::name);
    // Removes the first match only, and an unknown name changes nothing.
    if (found != Settings->Sounds.end()) Settings->Sounds.erase(found);
}

}  // namespace MiniGame
