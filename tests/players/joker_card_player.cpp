#include "party/minigames/JokerCard/card_shuffle_game_play_controller.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Keeps an eye on the happy card through the shuffle, and taps its cup once the cups stand still.
class JokerCardPlayer : public GamePlayer {
    static constexpr int kThinkFrames = 30;

    void Play(Hands& hands) override {
        if (tapped_) {
            hands.Release();
            tapped_ = false;
        }
        const auto reader = Find<CupInputHandler>();
        waited_ = reader->canTakeInput ? waited_ + 1 : 0;
        if (waited_ != kThinkFrames) return;
        for (const auto& card : Find<CardShuffle_GamePlayController>()->cards)
            if (card->object->name.find("Happy") != std::string::npos) {
                hands.Hold(Hands::OnScreen(card->Child(0)->Position() + Vec3(0, 0.3f, 0)));
                tapped_ = true;
                return;
            }
    }

    int waited_ = 0;
    bool tapped_ = false;
};

const PlayerOf<JokerCardPlayer> kPlayer{GameName::JokerCard};

}  // namespace
