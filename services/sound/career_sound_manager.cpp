/*
 * Plays the career's sound effects by kind. PlaySound sends clicks and footsteps to sources of
 * their own and looks up a clip for other kinds, which then play on the shared efxSource. Settings
 * on that source outlast the call that made them: PlaySingle sets the volume but leaves the pitch,
 * and RandomizeSfx sets the pitch but leaves the volume. Other code reaches the manager through
 * `instance`, which is set on creation.
 */
#include "services/sound/career_sound_manager.hpp"

void SoundManager::OnCreate() {
    instance = this;
    object->Keep();
}

// Kinds without a case, which are CLICK, FOOTSTEP, GRAVE_SOUND, BREATH and TrapAlert, give
// nothing. A listed kind whose clip field was left unassigned still gives a value, an empty
// reference, so the caller's test tells only whether the kind is listed. A new kind needs a case
// here or PlaySound ignores it.
std::optional<Ref<AudioClip>> SoundManager::ClipOf(SoundEfect sound) const {
    // clang-format off
    switch (sound) {
        case SoundEfect::SCREAM: return SCREAM;
        case SoundEfect::DOOR_OPEN: return DOOR_OPEN;
        case SoundEfect::OPEN_DOOR: return OPEN_DOOR;
        case SoundEfect::CLOSE_DOOR: return CLOSE_DOOR;
        case SoundEfect::HIDE: return HIDE;
        case SoundEfect::UNHIDE: return UNHIDE;
        case SoundEfect::CARD_COLLECTION: return CARDCOLLECTION;
        case SoundEfect::DOOR_LOCK: return DOORLOCK;
        case SoundEfect::RUNNING: return RUNNING;
        case SoundEfect::UNLOCKING_WITH_KEY: return UNLOCKINGWITHKEY;
        case SoundEfect::STUN_GUN: return STUNGUN;
        case SoundEfect::GORWEN_PIN_REACTION: return GORWENPIN;
        case SoundEfect::MAINDOOROPENSOUND: return MAINDOOROPENSOUND;
        case SoundEfect::MAINDOORCLOSESOUND: return MAINDOORCLOSESOUND;
        case SoundEfect::BUTTONCLICKSOUND: return BUTTONCLICKSOUND;
        case SoundEfect::WINDOWOPENSOUND: return WINDOWOPENSOUND;
        case SoundEfect::WINDOWCLOSESOUND: return WINDOWCLOSESOUND;
        case SoundEfect::CABINOPENSOUND: return CABINOPENSOUND;
        case SoundEfect::CABINCLOSESOUND: return CABINCLOSESOUND;
        case SoundEfect::DROPSOUND: return DROPSOUND;
        case SoundEfect::LOCKOPENSOUND: return LOCKOPENSOUND;
        case SoundEfect::DOORSHAKESOUND: return DOORSHAKESOUND;
        case SoundEfect::FIRE: return FireSound;
        default: return std::nullopt;
    }
    // clang-format on
}

void SoundManager::PlaySound(SoundEfect sound) {
    // A click that lacks its source or its clip falls through to ClipOf, which has no case for it,
    // and so stays silent.
    if (sound == SoundEfect::CLICK && clickSource && BUTTONCLICKSOUND)
        clickSource->PlayOneShot(BUTTONCLICKSOUND);
    else if (sound == SoundEfect::FOOTSTEP)
        PlayFootstep();
    else if (const auto clip = ClipOf(sound))
        PlaySingle(*clip, 1);
}

void SoundManager::StopSound(SoundEfect sound) {
    if (sound != SoundEfect::RUNNING) return;
    if (const auto source = Get<AudioSource>()) source->Stop();
}

// The volume is set each time because an earlier, quieter effect would otherwise leave its own on
// the shared source.
void SoundManager::PlaySingle(Ref<AudioClip> clip, float volume) {
    efxSource->volume = volume;
    efxSource->PlayClip(clip);
}

// Plays whatever the given source already holds and leaves efxSource's settings alone. At 0 or
// below no stop is scheduled, and the source plays on.
void SoundManager::PlaySingle(Ref<AudioSource> source, float delayToStop) {
    source->Play();
    if (delayToStop > 0) Tween::After(source.Pointer(), delayToStop, &AudioSource::Stop).GameTime();
}

// With the default range the pitch varies by up to 5 percent either way, from 0.95 to 1.05.
void SoundManager::RandomizeSfx(const List<Ref<AudioClip>>& clips) {
    efxSource->pitch = Random::Range(lowPitchRange, highPitchRange);
    efxSource->PlayClip(Random::Pick(clips));
}

COMPONENT(SoundManager, Component,
          FIELDS(efxSource, FootStepSound, TrapAlertSource, clickSource, lowPitchRange, highPitchRange, TrapAlertTime,
                 SCREAM, DOOR_OPEN, OPEN_DOOR, CLOSE_DOOR, HIDE, UNHIDE, CARDCOLLECTION, DOORLOCK, RUNNING,
                 UNLOCKINGWITHKEY, STUNGUN, GORWENPIN, MAINDOOROPENSOUND, MAINDOORCLOSESOUND, BUTTONCLICKSOUND,
                 WINDOWOPENSOUND, WINDOWCLOSESOUND, CABINOPENSOUND, CABINCLOSESOUND, DROPSOUND, LOCKOPENSOUND,
                 DOORSHAKESOUND, FireSound),
          ACTIONS(PlaySound, StopSound, PlayFootstep));
