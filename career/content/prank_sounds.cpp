#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/robbers/lip_sync.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"

// The sounds of a prank and of a level's props: a timed list of clips that pulls the background down while they
// play, and the small players that animation events, doorways and level numbers call on.

namespace {

Ref<HUD> LevelHud() { return GameManager::Instance ? GameManager::Instance->mhud : nullptr; }
bool InGamePlay() { return Scenes::ActiveName() == Constant::SCENE::GAME_PLAY; }

}  // namespace

struct ClipData {
    Ref<AudioClip> clip;
    float delay = 0;           // after the start of the last clip played, or of the sequence
    bool isFromEvent = false;  // played only when an animation event asks for it
    bool lowerBGMusic = false;
};
RECORD(ClipData, clip, delay, isFromEvent, lowerBGMusic);

// Plays its clips in turn from its start, ducking the background around those that ask for it.
class PrankSound : public Component {
public:
    List<ClipData> clipsData;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> bgAudioSource;  // may be unset: then only the level's ambience dips

    Routine PlayPrankSounds() {
        for (const ClipData& entry : clipsData) {
            if (entry.isFromEvent) continue;
            co_yield Seconds(entry.delay);
            if (entry.lowerBGMusic) Run(LowerTheBgSound(0.1f));
            if (audioSource && entry.clip) audioSource->PlayOneShot(entry.clip);
            if (entry.lowerBGMusic) Run(EnhanceBgSound(entry.clip ? entry.clip->Length() : 0, 1));
        }
    }
    void PlayPrankSoundsOnEvents(int id) {
        if (id < 0 || id >= int(clipsData.size()) || !audioSource || !clipsData[id].clip) return;
        audioSource->PlayOneShot(clipsData[id].clip);
    }
    Routine LowerTheBgSound(float value) {
        if (const auto hud = LevelHud(); hud && InGamePlay()) Run(hud->LowerTheBgSound());
        co_yield Seconds(0.1f);
        while (bgAudioSource && bgAudioSource->volume >= value) {
            co_yield Seconds(0.1f);
            bgAudioSource->volume -= 0.1f;
        }
    }
    // Ends once the volume has come back to `value`, so that it leaves later clips' ducking alone.
    Routine EnhanceBgSound(float delay, float value) {
        if (const auto hud = LevelHud(); hud && InGamePlay()) Run(hud->EnhanceBgSound(delay));
        co_yield Seconds(delay);
        while (bgAudioSource && bgAudioSource->volume < value) {
            co_yield Seconds(0.1f);
            bgAudioSource->volume = std::min(bgAudioSource->volume + 0.1f, value);
        }
    }

private:
    void OnStart() override { Run(PlayPrankSounds()); }
};
COMPONENT(PrankSound, Component, FIELDS(clipsData, audioSource, bgAudioSource), ACTIONS(PlayPrankSoundsOnEvents));

// One tune for the odd levels, another for the even ones.
class PlayAlternateBGSound : public Component {
public:
    Ref<AudioClip> OddLevelMusic, EvenLevelMusic;

private:
    void OnCreate() override {
        const auto source = Get<AudioSource>();
        if (!source) return;
        source->clip = Constant::CurrLevel % 2 != 0 ? OddLevelMusic : EvenLevelMusic;
        source->Play();
    }
};
COMPONENT(PlayAlternateBGSound, Component, FIELDS(OddLevelMusic, EvenLevelMusic));

// A doorway between the night outside and the house: walking in swaps the sounds and hands over to the way back.
class SoundChange : public Component {
public:
    Ref<AudioSource> nightSound;
    Ref<AudioClip> internalSound;
    Ref<GameObject> exitCollider;

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag(Constant::TAG::PLAYER)) return;
        if (nightSound) nightSound->Stop();
        if (exitCollider) exitCollider->SetActive(true);
        if (internalSound) Audio::PlayAt(internalSound, transform->Position());
        object->SetActive(false);
    }
    void OnTriggerExit(Collider&) override { Time::SetScale(1); }
};
COMPONENT(SoundChange, Component, FIELDS(nightSound, internalSound, exitCollider));

// A scream that falls away: the pitch drops by 0.8 a second, without end.
class ScreamAudio : public Component {
    void OnCreate() override { source = Get<AudioSource>(); }
    void OnUpdate() override {
        if (source) source->pitch -= 0.8f * Time::Delta();
    }

    Ref<AudioSource> source;
};
COMPONENT(ScreamAudio, Component);

// One volume from the start, another a while later.
class SoundVolumeRate : public Component {
public:
    Ref<AudioSource> audioSource;
    float soundLevelAtStart = 1, timeToAlterSoundLevel = 0, soundLevelToAlterAfter = 1;

    void ChangeSoundLevel() {
        if (audioSource) audioSource->volume = soundLevelToAlterAfter;
    }

private:
    void OnStart() override {
        if (!audioSource) audioSource = Get<AudioSource>();
        if (audioSource) audioSource->volume = soundLevelAtStart;
        Invoke(&SoundVolumeRate::ChangeSoundLevel, timeToAlterSoundLevel);
    }
};
COMPONENT(SoundVolumeRate, Component,
          FIELDS(audioSource, soundLevelAtStart, timeToAlterSoundLevel, soundLevelToAlterAfter),
          ACTIONS(ChangeSoundLevel));

// The sounds of a prop's animation, by index.
class PropSoundEffects : public Component {
public:
    List<Ref<AudioClip>> propClips;

    void PlaySoundEffect(int soundIndex) {
        if (!source || propClips.empty()) return;
        source->PlayOneShot(propClips[std::clamp(soundIndex, 0, int(propClips.size()) - 1)]);
    }

private:
    void OnCreate() override { source = Get<AudioSource>(); }

    Ref<AudioSource> source;
};
COMPONENT(PropSoundEffects, Component, FIELDS(propClips), ACTIONS(PlaySoundEffect));

// Sounds played through the level's one effects channel.
class SoundUtility : public Component {
public:
    List<Ref<AudioClip>> Sounds;

    void PlaySoundOneShot(int index) {
        if (index < 0 || index >= int(Sounds.size()) || !SoundManager::instance) return;
        SoundManager::instance->PlaySingle(Sounds[index], 1);
    }
};
COMPONENT(SoundUtility, Component, FIELDS(Sounds), ACTIONS(PlaySoundOneShot));

// A voice line said a while after the start.
class PlaySalsaOnStart : public Component {
public:
    Ref<LipSync> salsa;
    float delay = 0;

    virtual void PlayWithDelay() {
        if (salsa) salsa->Play();
    }

private:
    void OnStart() override { Invoke(&PlaySalsaOnStart::PlayWithDelay, delay); }
};
COMPONENT(PlaySalsaOnStart, Component, FIELDS(salsa, delay), ACTIONS(PlayWithDelay));

class PlaySalsaOnStartWithCustomAudio : public PlaySalsaOnStart {
public:
    Ref<AudioClip> audioToPlay;

    void PlayWithDelay() override {
        if (!audioToPlay || !salsa) return;
        salsa->LoadAudioClip(audioToPlay);
        if (const auto source = salsa->Get<AudioSource>()) source->clip = audioToPlay;
        salsa->Play();
    }
};
COMPONENT(PlaySalsaOnStartWithCustomAudio, PlaySalsaOnStart, FIELDS(audioToPlay));

// The ambience is off while this object is on.
class BackgroundMusicToggler : public Component {
public:
    bool enableMusicAfter = true;

private:
    void OnEnable() override {
        if (const auto hud = LevelHud()) hud->ToggleAmbienceSound(false);
    }
    void OnDisable() override {
        if (const auto hud = LevelHud(); enableMusicAfter && hud) hud->ToggleAmbienceSound(true);
    }
};
COMPONENT(BackgroundMusicToggler, Component, FIELDS(enableMusicAfter));
