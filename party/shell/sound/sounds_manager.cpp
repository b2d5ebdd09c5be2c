/*
 * Plays a scene's music, effects and dialogue through three audio sources, using the volumes saved
 * in PreferenceHandler. They are applied on start, and content can call the methods registered as
 * actions. MiniGame::SoundManager uses the same two preferences, so a volume saved here is also
 * the one it reads when created.
 */
#include "services/services.hpp"

ENUM(SoundClipName, BUTTON_CLICK, PIN_PULLED, ITEM_DROPPED, PRANK_SUCCESS, BLAST, LEVEL_COMPLETE, LEVEL_FAILED,
     PIN_LOCKED, COINS, CHARACTER_UNLOCKED);

// One scene's music and a small table of clips, for content to call.
class SoundsManager : public Component {
public:
    struct SoundData {
        SoundClipName clipName = SoundClipName::BUTTON_CLICK;
        Ref<AudioClip> clip;
    };

    Ref<AudioSource> bgMusicAudioSource, soundEffectAudioSource, dialoguesAudioSource;
    List<SoundData> soundClipsData;
    List<Ref<AudioClip>> countDown;  // the tick of a number, and the final beep

    void CheckSoundMusicStatus() {
        SetMusicVolume(PreferenceHandler::MusicVolume.Get());
        SetSoundVolume(PreferenceHandler::SoundVolume.Get());
        // Only the source's mute flag holds the music back; at volume zero it still starts.
        if (!bgMusicAudioSource->mute) bgMusicAudioSource->Play();
    }

    // Sets the source and saves the value in one expression, so each call also overwrites the
    // preference.
    void SetMusicVolume(float val) { PreferenceHandler::MusicVolume.Set(bgMusicAudioSource->volume = val); }
    void SetSoundVolume(float val) { PreferenceHandler::SoundVolume.Set(soundEffectAudioSource->volume = val); }

    void PlaySound(SoundClipName clipName) {
        const auto entry = std::ranges::find(soundClipsData, clipName, &SoundData::clipName);
        // A name missing from the table logs an error and plays nothing. With duplicates, the
        // first entry wins.
        if (entry == soundClipsData.end()) return Log::Error("{} has no clip for {}", Describe(), EnumName(clipName));
        soundEffectAudioSource->PlayOneShot(entry->clip);
    }

    // Needs both entries in countDown: true plays entry 0, false plays entry 1.
    void PlayCountDown(bool isNumber) { soundEffectAudioSource->PlayOneShot(countDown[isNumber ? 0 : 1]); }
    void StopMainMenuMusic() { bgMusicAudioSource->Stop(); }
    void StopDialogue() { dialoguesAudioSource->Stop(); }

private:
    void OnStart() override { CheckSoundMusicStatus(); }
};
RECORD(SoundsManager::SoundData, clipName, clip);
COMPONENT(SoundsManager, Component,
          FIELDS(bgMusicAudioSource, soundEffectAudioSource, dialoguesAudioSource, soundClipsData, countDown),
          ACTIONS(CheckSoundMusicStatus, SetMusicVolume, SetSoundVolume, PlaySound, PlayCountDown, StopMainMenuMusic,
                  StopDialogue));
