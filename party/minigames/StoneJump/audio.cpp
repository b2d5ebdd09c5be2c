/*
 * Gives each sound of the scene a method without arguments, so that actions can play it without
 * knowing the clip. SoundManager_StoneJump also starts the ambience when play begins and can be
 * reached through its instance. RocksAudioManager holds only stone effects and has to be referred
 * to directly.
 */
#include "party/minigame.hpp"

// The scene's own clips: the river's ambience, and the effects that the runners' and the stones' actions play.
class SoundManager_StoneJump : public SceneAudio {
public:
    static inline Ref<SoundManager_StoneJump> instance;

    // A new clip follows the same pattern: a field here, a one-line method below, and both names
    // in the COMPONENT lists.
    Ref<AudioClip> ambienceMusic, cutsceneSFX;
    Ref<AudioClip> playerWinSFX, playerJumpSFX, playerFallSFX, aiJumpSFX, aiFallSFX, aiWinSFX;
    Ref<AudioClip> rockShakeSFX, rockSinkSFX, rockResurfaceSFX, rockDestroySFX;

    // The ambience goes through PlayMusic and the rest through PlayEffect, which is why StopBG and
    // StopAllSounds are separate.
    void PlayBgMusic() { PlayMusic(ambienceMusic); }
    void PlayCutSceneSound() { PlayEffect(cutsceneSFX); }
    void PlayerWinSFX() { PlayEffect(playerWinSFX); }
    void PlayerJumpOnRockSFX() { PlayEffect(playerJumpSFX); }
    void PlayerFallSFX() { PlayEffect(playerFallSFX); }
    void AIWinSFX() { PlayEffect(aiWinSFX); }
    void AIJumpOnRockSFX() { PlayEffect(aiJumpSFX); }
    void AIFallSFX() { PlayEffect(aiFallSFX); }
    void RockShakeSFX() { PlayEffect(rockShakeSFX); }
    void RockSinkSFX() { PlayEffect(rockSinkSFX); }
    void RockResurfaceSFX() { PlayEffect(rockResurfaceSFX); }
    void RockDestroySFX() { PlayEffect(rockDestroySFX); }
    void StopAllSounds() { StopAll(); }
    void StopBG() { StopMusic(); }

private:
    void OnStart() override {
        // The last one to start takes the instance, with no check for an earlier one.
        instance = this;
        // Tied to the start of play, so the ambience does not begin with the scene.
        MiniGame::GameManager::onGameplay.Add(this, &SoundManager_StoneJump::PlayBgMusic);
    }
};
COMPONENT(SoundManager_StoneJump, SceneAudio,
          FIELDS(ambienceMusic, cutsceneSFX, playerWinSFX, playerJumpSFX, playerFallSFX, aiJumpSFX, aiFallSFX, aiWinSFX,
                 rockShakeSFX, rockSinkSFX, rockResurfaceSFX, rockDestroySFX),
          ACTIONS(PlayBgMusic, PlayCutSceneSound, PlayerWinSFX, PlayerJumpOnRockSFX, PlayerFallSFX, AIWinSFX,
                  AIJumpOnRockSFX, AIFallSFX, RockShakeSFX, RockSinkSFX, RockResurfaceSFX, RockDestroySFX,
                  StopAllSounds, StopBG));

// The stones' own clips, for the cut-scene and the scene's actions.
class RocksAudioManager : public SceneAudio {
public:
    // Separate references from the fields of the same names above: changing a clip there does not
    // change it here.
    Ref<AudioClip> rockShakeSFX, rockSinkSFX, rockResurfaceSFX, rockDestroySFX;

    void RockShakeSFX() { PlayEffect(rockShakeSFX); }
    void RockSinkSFX() { PlayEffect(rockSinkSFX); }
    void RockResurfaceSFX() { PlayEffect(rockResurfaceSFX); }
    void RockDestroySFX() { PlayEffect(rockDestroySFX); }
};
COMPONENT(RocksAudioManager, SceneAudio, FIELDS(rockShakeSFX, rockSinkSFX, rockResurfaceSFX, rockDestroySFX),
          ACTIONS(RockShakeSFX, RockSinkSFX, RockResurfaceSFX, RockDestroySFX));
