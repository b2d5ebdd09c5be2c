#pragma once

#include <array>

#include "engine/tween/tween.hpp"

namespace engine::tween {

// What a Tween stands for. It can be put at any time of its run, which is how sequences loop and run backwards.
struct State {
    struct Entry {
        float start = 0;  // the end of its delay, on the sequence's clock
        std::shared_ptr<State> state;
    };

    static std::shared_ptr<State> Of(const Tween& tween);  // null once it is over

    bool Alive() const { return !killed && target; }
    float Length() const;  // of all its runs, without the delay
    // `time` counts from the end of the delay; below 0 the tween is rewound.
    void Seek(float time);
    void Kill();

    Ref<Object> target;
    std::function<Tween::Motion()> begin;
    std::array<Callback<>, 4> calls;  // by Tween::Moment
    float duration = 0, delay = 0;
    float rest = 0;  // between two runs
    int loops = 1;
    LoopType loopType = LoopType::None;
    Ease ease = Ease::OutQuad;
    bool speedBased = false, realTime = false, onPhysicsStep = false;
    Ref<GameObject> needsActive;
    int kind = 0;  // tells the glides of one object apart; 0 for any other tween

    std::vector<Entry> entries;  // of a sequence, by start
    float lastStart = 0;

    double elapsed = 0;
    bool paused = false, killed = false, nested = false, finished = false;

private:
    void Begin();
    void Show(int run, float fraction);
    void SeekEntries(float time);
    void Raise(Tween::Moment moment) const { calls[static_cast<int>(moment)](); }

    std::function<void(float)> apply_;
    float playhead_ = -1;
    int runsDone_ = 0;
    bool begun_ = false;
};

// Visits the living tweens of a target; a GameObject stands for its components too.
void ForEachOn(Ref<Object> target, const std::function<void(State&)>& visit);

}  // namespace engine::tween
