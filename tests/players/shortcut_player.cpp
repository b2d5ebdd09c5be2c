/*
 * Steers the runner by holding a finger low on the screen and shifting it sideways in proportion
 * to how far the heading is off the next island. next_ moves on as islands are reached, and is
 * worked out afresh after a revival.
 */
#include "party/minigames/Shortcut/runner.hpp"
#include "tests/players/game_player.hpp"

namespace {

// Swipes from island to island, and cuts across the water where its stack looks tall enough.
class ShortcutPlayer : public GamePlayer {
    static constexpr float kArrived = 3;
    static constexpr float kShores = 15;  // metres of a crossing that need no bricks
    static constexpr float kPixelsPerDegree = 0.25f, kFastestSwipe = 9;

    void Prompt(Hands& hands) override {
        if (!hands.game.CanTap("ReviveButton")) return;
        hands.LetGo();
        hands.game.Tap("ReviveButton");
        next_ = IslandAhead();
    }

    // The course runs towards lower z. With the runner at z 0 and islands at 10, -2 and -10, the
    // first two lie above -3 and are passed over, giving index 2. It stops at the last island.
    int IslandAhead() const {
        int index = 0;
        while (islands_.HasIndex(index + 1) && Island(index).z > runner_->transform->Position().z - kArrived) ++index;
        return index;
    }

    void Play(Hands& hands) override {
        const Vec3 here = WithY(runner_->transform->Position(), 0);
        if (Distance(here, Island(next_)) < kArrived && islands_.HasIndex(next_ + 1)) next_ += CanCut(here) ? 2 : 1;
        const float error = SignedAngle(runner_->transform->Forward(), Island(next_) - here, kUp);
        // The shift adds up from frame to frame. An error of 20 degrees moves the finger 5 pixels,
        // give or take 2 for an unsteady hand, and no step exceeds 9.
        finger_ += Clamp(error * kPixelsPerDegree + Random::Range(-2.0f, 2.0f), -kFastestSwipe, kFastestSwipe);
        hands.Hold({Screen::Width() / 2.0f + finger_, Screen::Height() * 0.7f});
    }

    // Skipping an island 40 metres short of the one after takes 40 - 15 = 25 tiles. It must also
    // save a detour: the skipped island has to lie over 3 metres further to the side than the
    // target.
    bool CanCut(Vec3 here) const {
        return islands_.HasIndex(next_ + 2) && runner_->TileCount() >= Distance(here, Island(next_ + 2)) - kShores &&
               std::abs(Island(next_ + 1).x - here.x) > std::abs(Island(next_ + 2).x - here.x) + kArrived;
    }

    Vec3 Island(int index) const { return islands_[index]->Position(); }

    Ref<PlayerController_ShortcutRun> runner_ = FindWithTag("Player")->Get<PlayerController_ShortcutRun>();
    List<Ref<Transform>> islands_ = FindObject("/Course/Islands")->transform->Children();
    int next_ = IslandAhead();
    float finger_ = 0;
};

const PlayerOf<ShortcutPlayer> kPlayer{GameName::Shortcut};

}  // namespace
