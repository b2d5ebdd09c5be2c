// The portrait mini-game of the career menu: the burglars pop out of the holes one at a time, and every one tapped
// before he ducks scores. The count runs in game time, so the pause popup holds it.
#include "career/frontend/menu_helpers.hpp"

class BurglarWhack : public Component {
public:
    List<Ref<GameObject>> holes;  // each hole's burglar, a button, hidden until he pops up
    Ref<Text> scoreText, timeText, finalScoreText;
    Ref<GameObject> overPopup, pausePopup;
    Ref<AudioSource> hitSound;
    float gameTime = 30;
    float upTime = 0.9f;
    float gap = 0.3f;

    void Hit(int hole) {
        if (hole != up_ || left_ <= 0) return;
        ++score_;
        menu::Show(holes[hole], false);
        up_ = -1;
        if (hitSound) hitSound->Play();
        if (scoreText) scoreText->text = std::to_string(score_);
    }

    // Holds the game behind the pause popup; its Resume lets time run again.
    void Pause() {
        if (left_ <= 0) return;
        Time::SetScale(0);
        menu::Show(pausePopup, true);
    }

private:
    void OnStart() override {
        Time::SetScale(1);
        left_ = gameTime;
        for (const auto& burglar : holes) menu::Show(burglar, false);
        if (scoreText) scoreText->text = "0";
        Run(Play());
    }

    void OnUpdate() override {
        if (left_ <= 0) return;
        left_ = std::max(0.0f, left_ - Time::Delta());
        if (timeText) timeText->text = std::to_string(static_cast<int>(std::ceil(left_)));
        if (left_ == 0) End();
    }

    Routine Play() {
        int last = -1;
        while (left_ > 0 && !holes.empty()) {
            int next = Random::Range(0, holes.Count());
            if (next == last && holes.Count() > 1) next = (next + 1) % holes.Count();
            last = up_ = next;
            menu::Show(holes[next], true);
            const float until = Time::Now() + upTime;
            co_yield Until([this, until] { return up_ < 0 || Time::Now() >= until; });
            if (up_ >= 0) menu::Show(holes[up_], false);
            up_ = -1;
            co_yield Seconds(gap);
        }
    }

    void End() {
        for (const auto& burglar : holes) menu::Show(burglar, false);
        up_ = -1;
        if (finalScoreText) finalScoreText->text = std::to_string(score_);
        menu::Show(overPopup, true);
    }

    int score_ = 0;
    int up_ = -1;
    float left_ = 0;
};
COMPONENT(BurglarWhack, Component,
          FIELDS(holes, scoreText, timeText, finalScoreText, overPopup, pausePopup, hitSound, gameTime, upTime, gap),
          ACTIONS(Hit, Pause));
