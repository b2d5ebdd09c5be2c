#include "career/robbers/lip_sync.hpp"

void LipSync::OnCreate() {
    if (!audioSource) audioSource = Get<AudioSource>();
    if (mouth) rest_ = mouth->LocalScale();
}

void LipSync::Play() {
    if (!audioSource || !clip_) return;
    if (!audioSource->IsEnabled()) audioSource->SetEnabled(true);
    audioSource->PlayClip(clip_);
}

bool LipSync::IsSpeaking() const { return audioSource && audioSource->IsPlaying(); }

void LipSync::OnUpdate() {
    if (!mouth) return;
    // Syllables of about a fifth of a second.
    const float open = IsSpeaking() ? openness * std::abs(std::sin(audioSource->PlayedSeconds() * 15.7f)) : 0.0f;
    mouth->SetLocalScale({rest_.x, rest_.y * (1 + open), rest_.z});
}

COMPONENT(LipSync, Component, FIELDS(audioSource, mouth, openness));
