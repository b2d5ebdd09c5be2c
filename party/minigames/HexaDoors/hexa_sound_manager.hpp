/*
 * Gives the scene one shared clip player, which starts the ambience itself and is otherwise driven
 * through `instance` or by named actions.
 */
#pragma once

#include "party/minigame.hpp"

// The scene's own clips, for its intro and its animation events.
class HexaGame_SoundManager : public SceneAudio {
public:
    static inline Ref<HexaGame_SoundManager> instance;

    Ref<AudioClip> doorOpenAudio, ambienceMusic, clownFootSetps1, clownFootSteps2, alarm, simpleLaughter,
        allTheFunWewillHave, screenCrack, breathing, playerWinSFX, niceTryKid;

    void PlayClownFootSteps() { PlayEffect(Random::Range(0, 2) == 0 ? clownFootSetps1 : clownFootSteps2); }
    void PlayDoorSound();
    void ClownAttack();
    void Crack();
    void PlayBreathing() { PlayEffect(breathing); }
    void PlayerWinSFX() { PlayEffect(playerWinSFX); }

private:
    // Set on creation, before the music starts, so that LightBlinker can fetch it when its own
    // blinking begins.
    void OnCreate() override { instance = this; }
    void OnStart() override { PlayMusic(ambienceMusic); }

    bool canPlayDoorSound = true;
};
