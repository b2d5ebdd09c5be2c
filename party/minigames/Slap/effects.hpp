#pragma once

#include "party/minigame.hpp"

// The duel's views. Each is a virtual camera, shown by activating it.
class CameraPanningManager : public Component {
public:
    Ref<GameObject> PlayerViewCam, AiViewCam, PlayerViewCamFinal, AiViewCamFinal, NormalCam;
    Ref<Animator> PlayerCamShak, AICamShak;

    // True looks on while the player slaps, false while the opponent does.
    void EnablePlayerCamView(bool val);
    void ShakPlayerCam();
    void ShakAiCam();
    // After a knockout, the views close in on whoever lost.
    void DeadPlayerCamMovement() { Run(DeadPlayerCamMovementDelay()); }
    void DeadAiCamMovement() { Run(DeadAiCamMovementDelay()); }
    Routine DeadPlayerCamMovementDelay();
    Routine DeadAiCamMovementDelay();

private:
    Routine DisableCamShakAnim(Ref<Animator> shake);
};

// A fighter's emoji and the effects of a hand on a face.
struct EmojiData {
    List<Ref<GameObject>> HappyEmoji, SadEmoji;
    Ref<GameObject> StarsParticle;
    Ref<GameObject> HitEffectOnFace, HitEffectOnFaceSec;      // where this fighter's hand lands
    Ref<GameObject> MyHitEffectOnFace, MyHitEffectOnFaceSec;  // on this fighter's own face
};
RECORD(EmojiData, HappyEmoji, SadEmoji, StarsParticle, HitEffectOnFace, HitEffectOnFaceSec, MyHitEffectOnFace,
       MyHitEffectOnFaceSec);

// A fighter's effects. The slap clips call ShakeCam as the hand lands.
class ParticlesHandler : public Component {
public:
    EmojiData Particles;
    bool once = false;

    void EnableHappyParticle() { ShowOneOf(Particles.HappyEmoji); }
    void EnableSadParticle() { ShowOneOf(Particles.SadEmoji); }
    void ShowStars() { Particles.StarsParticle->SetActive(true); }
    void HideStars() { Particles.StarsParticle->SetActive(false); }
    virtual void ShakeCam() {}
    virtual void HitEffect();

protected:
    // The crowd reacts, and the two effects take turns, the second one first.
    static void React(bool& flag, Ref<GameObject> first, Ref<GameObject> second);

private:
    static void ShowOneOf(const List<Ref<GameObject>>& emoji);
};

class ParticlesHandlerAi : public ParticlesHandler {
public:
    void ShakeCam() override;
    void HitEffect() override { React(once, Particles.HitEffectOnFace, Particles.HitEffectOnFaceSec); }

private:
    bool once = false;
};

// Its hits show on the face of the opponent in play.
class ParticlesHandlerPlayer : public ParticlesHandler {
public:
    Ref<ParticlesHandlerAi> _ParticlesHandlerAi;
    Ref<GameObject> ps;

    void ShakeCam() override;
    void HitEffect() override;

private:
    void OnStart() override;

    bool once = false;
};

// The crowd round the ring.
class AudienceSoundManger : public Component {
public:
    static inline Ref<AudienceSoundManger> instance;

    Ref<AudioSource> _AudioSource, _AudioSource1, _AudioSource2;  // reactions, single clips, and the crowd's murmur
    Ref<AudioClip> ClapAudience, waoClip, awwClip, cheering;

    void AudienceClapSound() { _AudioSource->PlayOneShot(ClapAudience); }
    void PlayWaoAudio();
    void PlayAudio(Ref<AudioClip> clip) { _AudioSource1->PlayOneShot(clip); }

private:
    void OnCreate() override;
    void OnStart() override;
};

// Turns its object the way the main camera looks, for labels and effects in the scene.
class LookAt : public Component {
public:
    Ref<Transform> cam;

private:
    void OnStart() override;
    void OnLateUpdate() override;
};
