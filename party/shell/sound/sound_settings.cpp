/*
 * Builds the list of sounds, gives each one a player and turns the volumes into mixer levels.
 * OnLoad first brings the values from content into range. Initialize then adds the clips that
 * content did not list, creates the players and applies the volumes.
 */
#include "party/shell/sound/sound_settings.hpp"

namespace MiniGame {
namespace {

// Any group other than music or interface counts as effects.
_SoundType TypeOf(AudioGroup group) {
    return group == AudioGroup::Music ? _SoundType::Music : group == AudioGroup::UI ? _SoundType::UI : _SoundType::SFX;
}

void ApplyVolume(AudioGroup group, float volume) {
    // Linear in decibels: 1 gives 0 dB, 0.5 gives half of kSilentDecibels, and 0 gives all of it.
    // A negative volume leaves the group's level as it was.
    if (volume >= 0) Mixer::SetDecibels(group, (1 - volume) * Mixer::kSilentDecibels);
}

}  // namespace

ASSET(SoundSettings, Asset, FIELDS(masterVolume, sfxVolume, uiVolume, musicVolume, mute, Sounds));

AudioGroup SoundSettings::GroupOf(_SoundType type) {
    return type == _SoundType::Music ? AudioGroup::Music : type == _SoundType::UI ? AudioGroup::UI : AudioGroup::SFX;
}

void SoundSettings::OnLoad() {
    for (Sound& sound : Sounds) {
        sound.volume = std::clamp(sound.volume, 0.0f, 1.0f);
        sound.pitch = std::clamp(sound.pitch, Sound::kLowestPitch, Sound::kHighestPitch);
        sound.SpatialBlend = std::clamp(sound.SpatialBlend, 0.0f, 1.0f);
    }
}

void SoundSettings::Initialize(Ref<Transform> parent) {
    for (const std::string& clipPath : Resources::InFolder("Sounds")) {
        const Ref<AudioClip> clip = Resources::Load<AudioClip>(clipPath);
        // A sound listed by content keeps its own settings; the clip of the same name adds
        // nothing.
        if (Named(clip->name)) continue;
        Sounds.Add({.name = clip->name, .type = TypeOf(clip->group), .audioClip = clip, .loop = clip->loop});
    }
    instantiatedAudioSources.clear();
    for (Sound& sound : Sounds) {
        CreatePlayer(sound, parent);
        // CreatePlayer does not set the blend, so sounds with a place in the world get it here.
        sound.source->spatialBlend = sound.SpatialBlend;
        instantiatedAudioSources.Add(sound.source->object);
    }
    ApplyVolumes();
}

void SoundSettings::CreatePlayer(Sound& sound, Ref<Transform> parent) {
    sound.source = GameObject::Create(sound.name, parent)->Add<AudioSource>();
    AudioSource& player = *sound.source;
    player.clip = sound.audioClip;
    player.volume = sound.volume;
    player.pitch = sound.pitch;
    player.loop = sound.loop;
    player.group = GroupOf(sound.type);
    player.playOnEnable = sound.playOnAwake;
    if (sound.playOnAwake) player.Play();
}

// At once, since the screens that change the volumes stop game time.
void SoundSettings::ApplyVolumes() const {
    // Mute lowers only the master group, so the other volumes survive it unchanged.
    ApplyVolume(AudioGroup::Master, mute ? 0 : masterVolume);
    ApplyVolume(AudioGroup::SFX, sfxVolume);
    ApplyVolume(AudioGroup::UI, uiVolume);
    ApplyVolume(AudioGroup::Music, musicVolume);
}

Sound* SoundSettings::Named(std::string_view soundName) {
    const auto found = std::ranges::find(Sounds, soundName, &Sound::name);
    // Points into Sounds itself, not to a copy, so don't hold on to it while the list changes.
    return found == Sounds.end() ? nullptr : &*found;
}

}  // namespace MiniGame
