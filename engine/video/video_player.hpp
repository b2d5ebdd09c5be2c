#pragma once

#include "engine/content/resources.hpp"

namespace engine {

// Any mp4 file of the content.
class VideoClip : public Asset {
public:
    std::string file;
};

// Shows a film on the Image of its own object, in real time. It plays the picture only; give the object an AudioSource
// for the sound.
//     - {name: Intro, Image: {fit: Cover}, VideoPlayer: {clip: Videos/Intro, ended: [~Menu:SetActive(true)]}}
class VideoPlayer : public Component {
public:
    Ref<VideoClip> clip;
    std::string file;  // a file anywhere on the machine, played in place of the clip
    bool playOnEnable = true;
    bool loop = false;
    // At the end of each pass. A film that cannot be played is logged, and ends in the next update.
    Actions ended;

    // From the start.
    void Play();
    // Leaves the last picture showing, and does not count as the end.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

private:
    class Picture;

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate() override;

    std::shared_ptr<Picture> picture_;
    bool playing_ = false;
};

}  // namespace engine
