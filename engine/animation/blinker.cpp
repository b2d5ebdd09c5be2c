#include "engine/content/declare.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

namespace engine {

// Squashes its object, the parent of a pair of eyes, for a moment every few seconds.
class Blinker : public Component {
    static constexpr float kBlinkSeconds = 0.16f;

    void OnStart() override { wait_ = Random::Range(0.5f, 4.0f); }

    void OnUpdate() override {
        wait_ -= Time::RealDelta();
        if (wait_ > 0) return;
        const float progress = Clamp01(-wait_ / kBlinkSeconds);
        transform->SetLocalScale({1, Lerp(0.08f, 1, std::abs(progress * 2 - 1)), 1});
        if (progress == 1) wait_ = Random::Range(2.0f, 5.0f);
    }

    float wait_ = 0;
};
COMPONENT(Blinker, Component);

}  // namespace engine
