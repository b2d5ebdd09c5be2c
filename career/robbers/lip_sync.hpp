#pragma once

#include "engine/game.hpp"

// Speaks a robber's lines through his audio source and opens his mouth in time with them.
class LipSync : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<Transform> mouth;   // opened along y while a line plays; may be empty
    float openness = 0.6f;  // how far the mouth opens, as a share of its height

    Ref<AudioClip> Clip() const { return clip_; }
    void LoadAudioClip(Ref<AudioClip> clip) { clip_ = clip; }
    // Plays the loaded line, enabling the source if need be.
    void Play();
    bool IsSpeaking() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<AudioClip> clip_;
    Vec3 rest_{1};
};
