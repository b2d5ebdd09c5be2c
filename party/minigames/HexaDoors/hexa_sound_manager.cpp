/*
 * Plays the scene's clips and spaces those that would overlap.
 */
#include "party/minigames/HexaDoors/hexa_sound_manager.hpp"

void HexaGame_SoundManager::PlayDoorSound() {
    // Tests and clears the flag in one step: doors opening at 0 and 0.03 seconds sound once, and
    // one at 0.06 sounds again.
    if (!std::exchange(canPlayDoorSound, false)) return;
    PlayEffect(doorOpenAudio);
    Invoke([this] { canPlayDoorSound = true; }, 0.05f);
}

void HexaGame_SoundManager::ClownAttack() {
    PlayEffect(simpleLaughter);
    PlayBreathing();
    // The spoken line waits out the whole laugh.
    Invoke([this] { PlayEffect(niceTryKid); }, simpleLaughter->Length());
}

void HexaGame_SoundManager::Crack() {
    StopEffects();
    PlayEffect(screenCrack);
}

COMPONENT(HexaGame_SoundManager, SceneAudio,
          FIELDS(doorOpenAudio, ambienceMusic, clownFootSetps1, clownFootSteps2, alarm, simpleLaughter,
                 allTheFunWewillHave, screenCrack, breathing, playerWinSFX, niceTryKid),
          ACTIONS(PlayClownFootSteps, PlayDoorSound, ClownAttack, Crack, PlayBreathing, PlayerWinSFX));
