#include "services/services.hpp"

// One source for music and a few for effects, for content to play clips on. Kept across scenes.
class SoundManagerShortcutRun : public Component {
public:
    static inline Ref<SoundManagerShortcutRun> Instance;

    Ref<AudioSource> bgmSource, sfxSourcePrefab;

    void PlayBGM(Ref<AudioClip> bgmClip) { bgmSource->PlayClip(bgmClip, true); }
    void StopBGM() { bgmSource->Stop(); }
    void SetBGMVolume(float volume) { bgmSource->volume = volume; }

    // The clip is dropped when every source is busy.
    void PlaySFX(Ref<AudioClip> sfxClip) {
        for (const auto& source : sfxSources)
            if (!source->IsPlaying()) return source->PlayClip(sfxClip, false);
    }
    void StopAllSFX() {
        for (const auto& source : sfxSources) source->Stop();
    }
    void SetSFXVolume(float volume) {
        for (const auto& source : sfxSources) source->volume = volume;
    }

private:
    static constexpr int maxSfxSources = 10;

    void OnCreate() override {
        if (!KeepFirst(Instance, *this)) return;
        for (int i = 0; i < maxSfxSources; ++i) sfxSources.Add(Instantiate(sfxSourcePrefab, transform));
        StopAllSFX();
    }

    List<Ref<AudioSource>> sfxSources;
};
COMPONENT(SoundManagerShortcutRun, Component, FIELDS(bgmSource, sfxSourcePrefab),
          ACTIONS(PlayBGM, StopBGM, PlaySFX, StopAllSFX, SetBGMVolume, SetSFXVolume));
