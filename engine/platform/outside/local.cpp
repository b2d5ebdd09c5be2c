#include "engine/platform/outside/local.hpp"

#include <map>

#include "engine/core/time.hpp"
#include "engine/core/world.hpp"

namespace engine::outside {
namespace {

std::multimap<float, std::function<void()>> answersByTime;

void DeliverAnswers() {
    std::vector<std::function<void()>> due;
    while (!answersByTime.empty() && answersByTime.begin()->first <= Time::RealNow()) {
        due.push_back(std::move(answersByTime.extract(answersByTime.begin()).mapped()));
    }
    for (const auto& answer : due) Guard(nullptr, answer);
}

// Before the buttons, so that what a tap asks for is answered in a later frame too.
const FrameHook kDeliver{Phase::Input, DeliverAnswers, -200};

}  // namespace

void Later(std::function<void()> answer, float seconds) {
    answersByTime.emplace(Time::RealNow() + seconds, std::move(answer));
}

}  // namespace engine::outside
