/*
 * Offers to refill the tournament lives, and hides itself at creation when there is nothing to
 * offer: in the last round, with full lives or for a player who is out. Otherwise the panel slides
 * in and a draining bar serves as its clock. Later slides it out again, whether the button or the
 * end of the bar calls it, while a watched advert leads to Refill.
 */
#include "party/minigame.hpp"
#include "party/shell/popups/advert_notice.hpp"

// Slides in for a few seconds to offer a qualified player the lost lives back, for an advert.
class TournamentHealthRefill : public Component {
public:
    Ref<Transform> refillPanel;
    Sprite heart, emptyHeart;
    Ref<Image> barFill;
    List<Ref<Image>> lives;
    Ref<Button> refill, later;
    Ref<Text> noAdsText;
    float refillTimer = 3;

private:
    static constexpr float START_ANCHOR = -220, END_ANCHOR = 600, MOVE_DURATION = 0.5f;
    static constexpr int kFullLives = 3;

    void OnCreate() override {
        const TournamentManager& tournament = *TournamentManager::instance;
        const bool full = PreferenceHandler::PlayerTournamentLives.Get() == kFullLives;
        if (tournament.isLastRound || full || tournament.IsPlayerLost()) SetActive(false);
    }

    void OnStart() override {
        Tween::LocalPositionX(refillPanel, START_ANCHOR, MOVE_DURATION);
        ShowLives();
        MediationHandler::Instance->LoadRewardedVideo();
        // The bar's tween is the timer itself: it empties over `refillTimer` seconds and then
        // calls Later.
        timer =
            Tween::Fill(barFill, 0, refillTimer).Ease(Ease::Linear).OnComplete(this, &TournamentHealthRefill::Later);
        later->clicked.Add(this, [this] {
            GAHandler::LogDesignEvent("Elimination:LivesRefill:Later");
            Later();
        });
        refill->clicked.Add(this, [this] {
            ShowAdvertOrNotice(RewardedPlacement::LivesRefill, {this, &TournamentHealthRefill::Refill}, noAdsText);
        });
    }

    void ShowLives() {
        const int count = PreferenceHandler::PlayerTournamentLives.Get();
        if (count < 1) return;
        // With 2 lives and three images, images 0 and 1 show a full heart and image 2 an empty
        // one.
        for (int i = 0; i < lives.Count(); ++i) lives[i]->sprite = i < count ? heart : emptyHeart;
    }

    void Later() {
        // Without this, a press on the button would be followed by a second call when the bar runs
        // out.
        timer.Kill();
        Tween::LocalPositionX(refillPanel, END_ANCHOR, MOVE_DURATION).OnComplete(this, [this] { SetActive(false); });
    }

    void Refill() {
        GAHandler::LogDesignEvent("Elimination:LivesRefill:Refilled");
        MiniGame::SoundManager::InvokePlaySound("Sparkle");
        PreferenceHandler::PlayerTournamentLives.Set(kFullLives);
        // Hiding both buttons keeps the offer from being taken twice. The timer is not touched, so
        // the panel still leaves through Later.
        refill->SetActive(false);
        later->SetActive(false);
        ShowLives();
    }

    Tween timer;
};
COMPONENT(TournamentHealthRefill, Component,
          FIELDS(refillPanel, heart, emptyHeart, barFill, lives, refill, later, noAdsText, refillTimer));
