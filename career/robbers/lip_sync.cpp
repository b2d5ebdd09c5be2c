/*
 * Gives a robber his voice: one component plays a loaded clip and moves the mouth with it, one
 * plays reactions on request, and one says patrol lines at random intervals. The latter two speak
 * through the first and must load a clip before each Play, which does nothing without one. Some
 * reactions also have the HUD lower the background sound.
 */
#include "career/robbers/lip_sync.hpp"

#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "services/constants/constant.hpp"
#include "services/sound/career_sound_manager.hpp"

void LipSync::OnCreate() {
    if (!audioSource) audioSource = Get<AudioSource>();
    // Pitch and mouth scale are kept as the base for all later changes, so these do not pile up:
    // from a base of 1, a play at 1.1 followed by one at 0.9 gives 0.9, not 0.99.
    if (audioSource) pitch_ = audioSource->pitch;
    if (mouth) rest_ = mouth->LocalScale();
}

void LipSync::Play(float pitch) {
    if (!audioSource || !clip_) return;
    if (!audioSource->IsEnabled()) audioSource->SetEnabled(true);
    audioSource->pitch = pitch_ * pitch;
    audioSource->PlayClip(clip_);
}

bool LipSync::IsSpeaking() const { return audioSource && audioSource->IsPlaying(); }

void LipSync::OnUpdate() {
    if (!mouth) return;
    // Syllables of about a fifth of a second.
    const float open = IsSpeaking() ? openness * std::abs(std::sin(audioSource->PlayedSeconds() * 15.7f)) : 0.0f;
    // The height swings between rest and rest times 1 + openness: 0.1 seconds into a clip the sine
    // is about 1, so an openness of 0.5 gives 1.5 times the rest height. In silence `open` is 0,
    // which closes the mouth.
    mouth->SetLocalScale({rest_.x, rest_.y * (1 + open), rest_.z});
}

COMPONENT(LipSync, Component, FIELDS(audioSource, mouth, openness));

namespace {

Ref<HUD> TheHud() {
    const auto& hub = GameManager::Instance;
    return hub ? hub->mhud : Ref<HUD>();
}

}  // namespace

// Each model speaks through its own robber; only a model without one borrows the first robber's voice.
void SituationSounds::OnStart() {
    if (!lipSyncReference) lipSyncReference = GetInParent<LipSync>();
    if (!lipSyncReference)
        if (const auto robber = FindWithTag(Constant::TAG::ENEMY)) lipSyncReference = robber->Get<LipSync>();
    if (!mAudioSource) mAudioSource = GetInParent<AudioSource>();
}

void SituationSounds::Dip(const Ref<AudioClip>& clip) {
    const auto hud = TheHud();
    if (!hud || !clip) return;
    Run(hud->LowerTheBgSound());
    Run(hud->EnhanceBgSound(clip->Length()));
}

void SituationSounds::Say(const Ref<AudioClip>& clip, bool dip) {
    // Without a voice the background sound is left alone too, since nothing will be heard over it.
    if (!clip || !lipSyncReference) return;
    lipSyncReference->LoadAudioClip(clip);
    lipSyncReference->Play();
    if (dip) Dip(clip);
}

void SituationSounds::Sound(const Ref<AudioClip>& clip) {
    if (clip && mAudioSource) mAudioSource->PlayClip(clip);
}

void SituationSounds::playPinReaction() {
    // In episode 5 the reaction goes to the plain source, so it neither loads the voice's clip nor
    // depends on there being a voice.
    if (Constant::currentEpisode == 5)
        Sound(pinReaction);
    else
        Say(pinReaction, false);
}

void SituationSounds::GorwenScreem() {
    if (Constant::currentEpisode == 5)
        Sound(gorwenScreem);
    else
        Say(gorwenScreem, true);
}

void SituationSounds::ScreamSound() {
    // Layer 1 is touched only if the animator has it; at weight 0 it no longer shows over the base
    // layer.
    if (const auto animator = Get<Animator>(); animator && animator->LayerCount() > 1) animator->SetLayerWeight(1, 0);
    if (SoundManager::instance && screamSound) SoundManager::instance->PlaySingle(screamSound, 1);
    Dip(screamSound);
}

void RandomSounds::OnStart() {
    if (!Target) Target = FindWithTag(Constant::TAG::PLAYER);
    voice_ = Get<LipSync>();
}

void RandomSounds::OnUpdate() {
    // Near the player the count stands still but is not reset. With 5 of 6 seconds counted, he
    // speaks about a second after the player is again more than 2.5 away.
    if (!Target || Distance(transform->Position(), Target->transform->Position()) <= 2.5f) return;
    if (timeCounter > randomTime) {
        // The next wait is drawn before the line is tried, so a turn lost because he is still
        // speaking costs a whole new wait.
        randomTime = Random::Range(6.0f, 18.0f);
        timeCounter = 0;
        ChooseMusic();
    }
    timeCounter += Time::Delta();
}

int RandomSounds::NextLine() {
    // Lines not yet heard start one full pause in the past, so they count as fresh even at time 0;
    // times already noted are kept. The list must not be empty, which ChooseMusic checks first.
    heardAt_.resize(duringPatroling.Count(), -kNotAgainSeconds);
    const float now = Time::RealNow();
    std::vector<int> fresh;
    for (int line = 0; line < duringPatroling.Count(); ++line)
        if (now - heardAt_[line] >= kNotAgainSeconds) fresh.push_back(line);
    const int line = fresh.empty() ? int(std::ranges::min_element(heardAt_) - heardAt_.begin())
                                   : fresh[Random::Range(0, int(fresh.size()))];
    heardAt_[line] = now;
    return line;
}

// Said where he stands: through his voice, so that his mouth moves, unless he is already saying something.
void RandomSounds::ChooseMusic() {
    if (duringPatroling.Count() == 0 || (voice_ && voice_->IsSpeaking())) return;
    randomMusic = NextLine();
    const Ref<AudioClip>& line = duringPatroling[randomMusic];
    // An empty entry has already been marked as heard, so it uses up this turn in silence.
    if (!line) return;
    const float pitch = Random::Range(kLowestPitch, kHighestPitch);
    if (voice_ && voice_->audioSource) {
        voice_->LoadAudioClip(line);
        voice_->Play(pitch);
    } else if (const auto source = Get<AudioSource>()) {
        // The fallback without a voice plays at the source's own pitch; the random one is not
        // applied.
        source->PlayOneShot(line);
    }
}

COMPONENT(SituationSounds, Component,
          FIELDS(lipSyncReference, mAudioSource, pinReaction, shoutBeforeLeave, shoutInFear, shoutInFear2, snoring,
                 gorwenScreem, animalTrap, animalTrapAfter, mouseTrap, mouseTrapAfter, angerDialogue, screamSound),
          ACTIONS(playPinReaction, ShoutBeforeleave, ShoutInFear, ShoutInFear2, Snoring, GorwenScreem, AnimalTrap,
                  AnimalTrapAfter, MouseTrap, MouseTrapAfter, AngerSound, ScreamSound));
COMPONENT(RandomSounds, Component, FIELDS(duringPatroling, Target, randomMusic, randomTime, timeCounter),
          ACTIONS(ChooseMusic));
