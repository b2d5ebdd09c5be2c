#pragma once

#include "engine/audio/audio_source.hpp"

namespace engine {

namespace audio {
class Speaker;
}

// Moves a character's mouth to whatever its audio source says: on each vowel of the clip's `say` layers it brings
// `mouth` out by `open` and stretches it, and it hides `lips` while a line lasts. It acts after the animator, so the
// face that the animator shows comes back when the line is over.
//     Mouth: {mouth: ~Gasp, lips: ~Smile}
class Mouth : public Component {
public:
    Mouth();
    ~Mouth() override;

    Ref<AudioSource> audioSource;  // none: its own, or the nearest one above it
    Ref<Transform> mouth;
    Ref<Transform> lips;
    Vec3 open{0, 0, 0.06f};

    // How far open the mouth is now, 0 to 1.
    float Openness();

private:
    struct Words;

    void OnCreate() override;
    void OnLateUpdate() override;
    // Reads the words of the clip that the source has begun.
    void Listen();

    std::vector<Words> words_;
    Ref<AudioClip> heard_;
    float lastSeconds_ = 0;
    Vec3 mouthRest_{0, 0, 0}, mouthScale_{1, 1, 1}, lipsScale_{1, 1, 1};
    bool shaped_ = false;
};

}  // namespace engine
