/*
 * Switches the duel's cameras, plays the hit effects and emoji, and sounds the crowd. A slap clip
 * calls ShakeCam on the handler of the fighter who hits, which shakes that fighter's view and goes
 * on to HitEffect; React then plays the crowd's sound and one of two effects. Handlers reach the
 * cameras and the opponent through SlapGameManager, and the crowd through its own instance.
 */
#include "party/minigames/Slap/effects.hpp"

#include "party/minigames/Slap/slap_ai.hpp"

namespace {

// Plays an effect object from its start.
void Restart(Ref<GameObject> effect) {
    // An object that is already active has to go off first, or a second hit would not replay its
    // effect.
    if (effect->IsActive()) effect->SetActive(false);
    effect->SetActive(true);
}

}  // namespace

void CameraPanningManager::EnablePlayerCamView(bool val) {
    PlayerViewCam->SetActive(val);
    AiViewCam->SetActive(!val);
    NormalCam->SetActive(false);
}

void CameraPanningManager::ShakPlayerCam() { PlayerCamShak->Get<CinemachineCameraShake>()->ShakeCamera(4, 1); }

// This shake is an animation that runs while its animator is enabled, so a routine has to switch
// it off again.
void CameraPanningManager::ShakAiCam() {
    AICamShak->SetEnabled(true);
    Run(DisableCamShakAnim(AICamShak));
}

Routine CameraPanningManager::DisableCamShakAnim(Ref<Animator> shake) {
    co_yield Seconds(0.4f);
    shake->SetEnabled(false);
}

// Despite the name, this runs when the opponent is knocked out: SlapGameManager::DeadSlap starts
// it, and it shows the opponent's view, then the closer one.
Routine CameraPanningManager::DeadPlayerCamMovementDelay() {
    PlayerViewCam->SetActive(false);
    AiViewCam->SetActive(true);
    co_yield Seconds(1);
    NormalCam->SetActive(false);
    AiViewCam->SetActive(false);
    AiViewCamFinal->SetActive(true);
}

// The counterpart for a beaten player, started from SlapAI::enableCam.
Routine CameraPanningManager::DeadAiCamMovementDelay() {
    AiViewCam->SetActive(false);
    PlayerViewCam->SetActive(true);
    co_yield Seconds(2.5f);
    NormalCam->SetActive(false);
    PlayerViewCam->SetActive(false);
    PlayerViewCamFinal->SetActive(true);
}

COMPONENT(CameraPanningManager, Component,
          FIELDS(PlayerViewCam, AiViewCam, PlayerViewCamFinal, AiViewCamFinal, NormalCam, PlayerCamShak, AICamShak),
          ACTIONS(ShakPlayerCam, ShakAiCam, DeadPlayerCamMovement, DeadAiCamMovement));

// Leaves at most one emoji of the list showing. An empty list changes nothing.
void ParticlesHandler::ShowOneOf(const List<Ref<GameObject>>& emoji) {
    if (emoji.Count() == 0) return;
    for (const auto& face : emoji)
        if (face->IsActive()) face->SetActive(false);
    emoji[Random::Range(0, emoji.Count())]->SetActive(true);
}

void ParticlesHandler::HitEffect() { React(once, Particles.HitEffectOnFace, Particles.HitEffectOnFaceSec); }

// The flag is the caller's own and is flipped here, so hits starting from false play second,
// first, second.
void ParticlesHandler::React(bool& flag, Ref<GameObject> first, Ref<GameObject> second) {
    AudienceSoundManger::instance->PlayWaoAudio();
    Restart(flag ? first : second);
    flag = !flag;
}

void ParticlesHandlerAi::ShakeCam() {
    SlapGameManager::instance->_CameraPanningManager->ShakAiCam();
    HitEffect();
}

void ParticlesHandlerPlayer::OnStart() {
    // SlapGameManager picks its opponent in OnCreate, so `currentAI` is read no earlier than here.
    _ParticlesHandlerAi = SlapGameManager::instance->currentAI->Get<ParticlesHandlerAi>();
    ps = _ParticlesHandlerAi->Particles.MyHitEffectOnFace;
}

void ParticlesHandlerPlayer::ShakeCam() {
    SlapGameManager::instance->_CameraPanningManager->ShakPlayerCam();
    HitEffect();
}

// The effects come from the opponent's data, because they sit on the face being hit.
void ParticlesHandlerPlayer::HitEffect() {
    const EmojiData& face = _ParticlesHandlerAi->Particles;
    React(once, face.MyHitEffectOnFace, face.MyHitEffectOnFaceSec);
}

COMPONENT(ParticlesHandler, Component, FIELDS(Particles),
          ACTIONS(EnableHappyParticle, EnableSadParticle, ShowStars, HideStars, ShakeCam, HitEffect));
COMPONENT(ParticlesHandlerAi, ParticlesHandler);
COMPONENT(ParticlesHandlerPlayer, ParticlesHandler);

void AudienceSoundManger::OnCreate() {
    if (!instance) instance = this;
}

void AudienceSoundManger::OnStart() {
    const float volume = PreferenceHandler::SoundVolume.Get();
    _AudioSource->volume = volume;
    _AudioSource1->volume = volume;
    // The murmur stays at a fifth of the rest: a setting of 0.5 gives 0.1.
    _AudioSource2->volume = volume * 0.2f;
}

void AudienceSoundManger::PlayWaoAudio() {
    // Cuts off the reaction still sounding, a clap included, as both use this source.
    _AudioSource->Stop();
    _AudioSource->PlayOneShot(Random::Range(0, 2) == 0 ? waoClip : awwClip);
}

COMPONENT(AudienceSoundManger, Component,
          FIELDS(_AudioSource, _AudioSource1, _AudioSource2, ClapAudience, waoClip, awwClip, cheering),
          ACTIONS(AudienceClapSound, PlayWaoAudio, PlayAudio));

void LookAt::OnStart() { cam = Camera::Main()->transform; }

// Follows the camera's direction, not its position, so objects at the edge of the view stay
// parallel to the screen too.
void LookAt::OnLateUpdate() { transform->LookAt(transform->Position() + cam->Forward()); }

COMPONENT(LookAt, Component, FIELDS(cam));
