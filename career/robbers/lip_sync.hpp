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
    // Plays the loaded line, enabling the source if need be, at the voice's own pitch times `pitch`: higher is also
    // quicker.
    void Play(float pitch = 1);
    bool IsSpeaking() const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<AudioClip> clip_;
    Vec3 rest_{1};
    float pitch_ = 1;
};

// The sounds a model's clips call by name at their moment: shouts, screams and yelps. Lines go through the robber's
// lip-sync, so his mouth moves, and most lower the level's ambience while they last; the others through his own source.
class SituationSounds : public Component {
public:
    Ref<LipSync> lipSyncReference;  // the lip-sync of the robber above the model
    Ref<AudioSource> mAudioSource;
    Ref<AudioClip> pinReaction, shoutBeforeLeave, shoutInFear, shoutInFear2, snoring, gorwenScreem, animalTrap,
        animalTrapAfter, mouseTrap, mouseTrapAfter, angerDialogue, screamSound;

    void playPinReaction();
    void ShoutBeforeleave() { Say(shoutBeforeLeave, true); }
    void ShoutInFear() { Sound(shoutInFear); }
    void ShoutInFear2() { Sound(shoutInFear2); }
    void Snoring() { Sound(snoring); }
    void GorwenScreem();
    void AnimalTrap() { Say(animalTrap, true); }
    void AnimalTrapAfter() { Say(animalTrapAfter, true); }
    void MouseTrap() { Say(mouseTrap, true); }
    void MouseTrapAfter() { Say(mouseTrapAfter, true); }
    void AngerSound() { Say(angerDialogue, true); }
    void ScreamSound();

private:
    void OnStart() override;
    void Say(const Ref<AudioClip>& clip, bool dip);
    void Sound(const Ref<AudioClip>& clip);
    void Dip(const Ref<AudioClip>& clip);
};

// Murmurs now and then, every 6 to 18 seconds (the first after 12), counting only while the listener is farther than
// 2.5. Each time it is a line not heard for a minute, the one heard longest ago if all were, at a pitch and pace of its
// own, so that a burglar on his rounds does not sound like a recording.
class RandomSounds : public Component {
public:
    static constexpr float kNotAgainSeconds = 60;
    static constexpr float kLowestPitch = 0.9f, kHighestPitch = 1.12f;

    List<Ref<AudioClip>> duringPatroling;
    Ref<GameObject> Target;  // the player when left empty
    int randomMusic = 0;
    float randomTime = 12;
    float timeCounter = 0;

    void ChooseMusic();

private:
    void OnStart() override;
    void OnUpdate() override;
    int NextLine();

    Ref<LipSync> voice_;
    std::vector<float> heardAt_;  // real time, by line
};
