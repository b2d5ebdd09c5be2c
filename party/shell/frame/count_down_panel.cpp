/*
 * Runs the count-down as a routine that scales up one child after another, then calls back.
 */
#include "party/shell/frame/count_down_panel.hpp"

#include "party/shell/frame/game_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"

void CountDownPanel::Play(Callback<> finished) {
    if (counting_.IsRunning()) return;
    SetActive(true);
    counting_ = Run(Count(std::move(finished)));
}

void CountDownPanel::PlayIntoGameplay() {
    Play([] { MiniGame::GameManager::changeGameState(MiniGameState::Gameplay); });
}

Routine CountDownPanel::Count(Callback<> finished) {
    MiniGame::SoundManager::InvokePlaySound("CountDown");
    // The order of the children is the order of the count.
    for (const Ref<Transform>& number : List<Ref<Transform>>(transform->Children())) {
        co_yield Tween::Scale(number, 2, secondsEach).Ease(Ease::OutBack).Done();
        // Back to nothing, which clears the way for the next number and readies this one for
        // another count.
        number->SetLocalScale(0);
    }
    SetActive(false);
    finished();
}

COMPONENT(CountDownPanel, Component, FIELDS(secondsEach), ACTIONS(PlayIntoGameplay));
