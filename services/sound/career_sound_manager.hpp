#pragma once

#include "engine/game.hpp"

// The career's sound effects. Kept across scenes; the party game has MiniGame::SoundManager instead.
class SoundManager : public Component {
public:
    MEMBER_ENUM(SoundEfect, CLICK, FOOTSTEP, DOOR_OPEN, SCREAM, OPEN_DOOR, CLOSE_DOOR, HIDE, UNHIDE, GRAVE_SOUND,
                CARD_COLLECTION, DOOR_LOCK, RUNNING, BREATH, UNLOCKING_WITH_KEY, STUN_GUN, GORWEN_PIN_REACTION,
                TrapAlert, MAINDOOROPENSOUND, MAINDOORCLOSESOUND, BUTTONCLICKSOUND, WINDOWOPENSOUND, WINDOWCLOSESOUND,
                CABINOPENSOUND, CABINCLOSESOUND, DROPSOUND, LOCKOPENSOUND, DOORSHAKESOUND, FIRE);

    static inline Ref<SoundManager> instance;

    Ref<AudioSource> efxSource;  // the one channel of all effects, so each cuts off the last
    Ref<AudioSource> FootStepSound;
    Ref<AudioSource> TrapAlertSource;
    Ref<AudioSource> clickSource;
    float lowPitchRange = 0.95f;
    float highPitchRange = 1.05f;
    float TrapAlertTime = 5;
    Ref<AudioClip> SCREAM, DOOR_OPEN, OPEN_DOOR, CLOSE_DOOR, HIDE, UNHIDE, CARDCOLLECTION, DOORLOCK, RUNNING,
        UNLOCKINGWITHKEY, STUNGUN, GORWENPIN, MAINDOOROPENSOUND, MAINDOORCLOSESOUND, BUTTONCLICKSOUND, WINDOWOPENSOUND,
        WINDOWCLOSESOUND, CABINOPENSOUND, CABINCLOSESOUND, DROPSOUND, LOCKOPENSOUND, DOORSHAKESOUND, FireSound;

    void PlaySound(SoundEfect sound);
    // Only RUNNING can be stopped.
    void StopSound(SoundEfect sound);
    void PlaySingle(Ref<AudioClip> clip, float volume);
    // With a delay above 0, stops the source after so many seconds of game time.
    void PlaySingle(Ref<AudioSource> source, float delayToStop);
    void StopSingle(Ref<AudioSource> source) { source->Stop(); }
    void PlayFootstep() { FootStepSound->Play(); }
    // One of the clips, at a random pitch that later effects keep.
    void RandomizeSfx(const List<Ref<AudioClip>>& clips);

private:
    void OnCreate() override;
    std::optional<Ref<AudioClip>> ClipOf(SoundEfect sound) const;
};
