#pragma once

#include "engine/game.hpp"

ENUM(SoundType, THROW_NOISE, APPLY_SOUND, PERISH_SOUND, ON_APPLY_SOUND, ON_INTERACT, WALK, RUN, JUMP_VOICE, FALL_VOICE,
     HURT);
ENUM(AudioPlayType, PLAY_ONE_SHOT, LOOP_SOUND);

// One of the sounds of an item or of the player.
struct AudioClipType {
    std::string name;
    Ref<AudioClip> _audioClip;
    SoundType _clipType{};
    AudioPlayType _audioPlayType{};
    float loopTime = 0;  // seconds
};
RECORD(AudioClipType, name, _audioClip, _clipType, _audioPlayType, loopTime);
