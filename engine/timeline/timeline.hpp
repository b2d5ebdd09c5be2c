#pragma once

#include <optional>

#include "engine/core/actions.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/ease.hpp"

namespace engine {

// Plays a cut-scene. Times are seconds from its start.
//     Timeline:
//       shows: [{object: ./Camera, to: 4}]
//       moves: [{target: ./Camera, keys: [{time: 0, at: [0, 9, 40]}, {time: 4, at: [0, 4, -8], fov: 45}]}]
//       cues: [{time: 2, call: [/Dust:Particles.Play]}]
class Timeline : public Component {
public:
    // The object is active from `from` up to `to`, and inactive at any other time.
    struct Show {
        Ref<GameObject> object;
        float from = 0;
        std::optional<float> to;  // the end of the timeline when left out
        bool stay = false;        // it is left active afterwards
    };
    // A local pose; each value runs between the keys that have it. The way to a key with an `ease` is straight; without
    // one it is a smooth curve that sets off and comes to rest gently. Angles are not wrapped.
    struct Key {
        float time = 0;
        std::optional<Vec3> at, rotate, scale;
        std::optional<float> fov;  // of the target's VirtualCamera
        std::optional<Ease> ease;
    };
    // Holds its target only from its first key to its last.
    struct Movement {
        Ref<Transform> target;
        List<Key> keys;  // in order of time
    };
    struct Cue {
        float time = 0;
        Actions call;
    };

    float length = 0;  // 0: up to the last time that anything names
    float speed = 1;
    bool playOnEnable = true;
    bool loop = false;
    bool realTime = false;
    List<Show> shows;
    List<Movement> moves;
    List<Cue> cues;
    Actions stopped;  // at the end, and by Stop or Skip; not when it is disabled

    void Play();  // from the start
    void Stop();  // where it is
    void Skip();  // to the end, with the cues on the way
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }

    bool IsPlaying() const { return playing_ && !paused_; }
    float Elapsed() const { return std::max(time_, 0.0f); }
    float Duration() const;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    bool AdvanceTo(float time);
    void Halt();

    float time_ = -1;  // below 0 until the first frame is shown
    int run_ = 0;      // moves on whenever it is started or stopped
    bool playing_ = false, paused_ = false;
};

}  // namespace engine
