/*
 * Draws the stored lives as hearts and answers each DecreaseTournamentLives event with a falling
 * heart. The icon empties at once, while the stored number and the index of the last full heart
 * change only in BreakHeart, when the animation completes. The icons are collected in OnCreate,
 * and SetInitialData relies on that.
 */
#include "party/minigame.hpp"

// The HUD's hearts. The stored lives drop when a lost heart has finished falling.
class TournamentLives : public Component {
public:
    Ref<Transform> livesContainer;
    Ref<Rect> fallingHeart;
    Ref<Particles> particleImage;
    Sprite heart, emptyHeart;

    void SetInitialData() {
        const int count = PreferenceHandler::PlayerTournamentLives.Get();
        if (count <= 0) return;
        // With 2 lives and 3 icons, icons 0 and 1 are full and the index becomes 1. More lives
        // than icons simply fill them all.
        for (int i = 0; i < lives.Count(); ++i) lives[i]->sprite = i < count ? heart : emptyHeart;
        lastActiveLiveIndex = std::min(count, lives.Count()) - 1;
    }

    void DecreasePlayerLive() {
        MiniGame::SoundManager::InvokePlaySound("LiveLost");
        // A fall still under way is ended before the index is read, since BreakHeart is what moves
        // the index to the next heart.
        fall_.Complete();
        lives[lastActiveLiveIndex]->sprite = emptyHeart;
        const Ref<Transform> falling = fallingHeart->transform;
        fallingHeart->SetAnchoredPosition({0, 0});
        falling->SetLocalScale(1);
        falling->SetActive(true);
        fall_ = Tween::Sequence(this)
                    .Then(Tween::LocalPosition(falling, {0, -200, 0}, 0.5f))
                    .With(Tween::Scale(falling, 3, 0.5f))
                    .Then(Tween::ShakeRotation(falling, {0, 0, 50}, 0.5f, 20))
                    .OnComplete(this, &TournamentLives::BreakHeart);
    }

private:
    void OnCreate() override {
        for (const auto& child : livesContainer->Children()) lives.Add(child->Get<Image>());
        fallingHeart->SetActive(false);
    }
    void OnEnable() override {
        SetInitialData();
        TournamentEvents::DecreaseTournamentLives.Add(this, &TournamentLives::DecreasePlayerLive);
    }
    void OnDisable() override { TournamentEvents::DecreaseTournamentLives.RemoveAll(this); }

    void BreakHeart() {
        particleImage->transform->SetPosition(fallingHeart->transform->Position());
        fallingHeart->SetActive(false);
        particleImage->Play();
        PreferenceHandler::PlayerTournamentLives.Add(-1);
        // Staying at 0 after the last heart keeps the index inside the list.
        lastActiveLiveIndex = std::max(lastActiveLiveIndex - 1, 0);
    }

    List<Ref<Image>> lives;
    int lastActiveLiveIndex = 0;
    Tween fall_;
};
COMPONENT(TournamentLives, Component, FIELDS(livesContainer, fallingHeart, particleImage, heart, emptyHeart));
