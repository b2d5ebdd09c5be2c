/*
 * Wraps each clip in a method without arguments, listed under ACTIONS so that it can be called by
 * name. The laugh goes through PlayLoop and the other clips through PlayEffect.
 */
#include "party/minigame.hpp"

// The scene's own clips, for its cut-scene and its animation events.
class CarnivalGame_SoundManager : public SceneAudio {
public:
    Ref<AudioClip> footstepSound, scannigSound, gunShotSound, bulletHitSound, deathSound, laughSound, miniLevelComplete,
        playerWinSFX, cutsceneSFX;

    void PlayCutSceneSound() { PlayEffect(cutsceneSFX); }
    void PlayBulletHitSound() { PlayEffect(bulletHitSound); }
    void FootSteps() { PlayEffect(footstepSound); }
    void PlayComplete() { PlayEffect(miniLevelComplete); }
    void PlayDeadSound() { PlayEffect(deathSound); }
    void PlayScaningSound() { PlayEffect(scannigSound); }
    void PlayGunShot() { PlayEffect(gunShotSound); }
    void PlayPlayerWinSFX() { PlayEffect(playerWinSFX); }
    // The laugh repeats until Stoplaugh or StopSound ends it.
    void PlayLaugh() { PlayLoop(laughSound); }
    void Stoplaugh() { StopLoop(); }
    // Effects and the loop are stopped by separate calls, so silence takes both; Stoplaugh leaves
    // effects playing.
    void StopSound() {
        StopEffects();
        StopLoop();
    }
};
COMPONENT(CarnivalGame_SoundManager, SceneAudio,
          FIELDS(footstepSound, scannigSound, gunShotSound, bulletHitSound, deathSound, laughSound, miniLevelComplete,
                 playerWinSFX, cutsceneSFX),
          ACTIONS(PlayCutSceneSound, PlayBulletHitSound, FootSteps, PlayComplete, PlayDeadSound, PlayScaningSound,
                  PlayGunShot, PlayPlayerWinSFX, PlayLaugh, Stoplaugh, StopSound));
