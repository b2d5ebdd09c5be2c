/*
 * Runs a count-down during which the player can take a revive for an advert. OnUpdate drives it
 * until StopCountDown is called, either because the offer is closed or because an advert starts.
 * Closing fails the level; a rewarded advert ends in Revive, which sends the game back to play.
 */
#include "party/minigame.hpp"

using Hub = MiniGame::GameManager;

// Offers to go on after a death for an advert, until its count-down runs out.
class RevivePopUp : public Component {
public:
    float reviveTimerStartValue = 5;
    Ref<Text> reviveTimerText;
    Ref<Image> timerFill;
    Ref<Button> ReviveBtn, CloseBtn;
    Ref<Transform> adNotAvailable;

private:
    static void Report(std::string_view action) {
        GAHandler::LogDesignEvent("Revive:{}:{}", Utilities::currentGameName, action);
    }

    void OnStart() override {
        MiniGame::SoundManager::InvokePlaySound("RevivePopup");
        MiniGame::SoundManager::InvokePlaySound("Clock Timer");
        CloseBtn->clicked.Add(this, &RevivePopUp::OnCloseButtonpressed);
        ReviveBtn->clicked.Add(this, &RevivePopUp::ShowRewardedAd);
        Report("Show");
        timer = reviveTimerStartValue;
    }

    void OnUpdate() override {
        if (isReviveBtnClicked) return;
        timer = std::max(timer - Time::Delta(), 0.0f);
        // Dividing by one second less than the start keeps the bar full for the first second: from
        // 5, it is 4 / 4 at four seconds left and 2 / 4 at two.
        timerFill->fill = Clamp01(timer / (reviveTimerStartValue - 1));
        // Shows the second in progress, so 4.9 reads 5 and 0.3 reads 1.
        reviveTimerText->text = std::to_string(FloorToInt(timer) + 1);
        if (timer > 0) return;
        ReviveBtn->SetActive(false);
        OnCloseButtonpressed();
    }

    void StopCountDown() {
        isReviveBtnClicked = true;
        MiniGame::SoundManager::InvokeStopSound("Clock Timer");
    }

    // A tap and the end of the count-down both come here, so both are reported as NoThanks.
    void OnCloseButtonpressed() {
        StopCountDown();
        Hub::LevelFailed();
        Report("NoThanks");
        SetActive(false);
    }

    void ShowRewardedAd() {
        MediationHandler& adverts = *MediationHandler::Instance;
        if (adverts.IsRewardedAdReady()) {
            // Stopped before the advert, or the time could run out behind it and fail the level.
            StopCountDown();
            Report("WatchRadForRevive");
            adverts.ShowRewardedVideo(RewardedPlacement::PracticeRevive, {this, &RevivePopUp::Revive});
        } else {
            // The count-down goes on here, so the player can tap again until it ends.
            CantPlayGameText();
            Report("RadNotAvailable");
            adverts.LoadRewardedVideo();
        }
    }

    void CantPlayGameText() {
        adNotAvailable->SetActive(true);
        notice_.Kill();
        notice_ = Tween::Sequence(this)
                      .Then(Tween::LocalPositionX(adNotAvailable, 100, 0.5f))
                      .Wait(1)
                      .Then(Tween::LocalPositionX(adNotAvailable, -400, 0.5f));
    }

    void Revive() {
        // The flag is already set when the two state changes run.
        PreferenceHandler::IsRevivePlayer.Set(true);
        Hub::changeGameState(MiniGameState::ReviveExit);
        Hub::changeGameState(MiniGameState::Gameplay);
        Report("ReviveSuccess");
        Destroy(object);
    }

    bool isReviveBtnClicked = false;  // the count-down has stopped
    float timer = 0;
    Tween notice_;
};
COMPONENT(RevivePopUp, Component,
          FIELDS(reviveTimerStartValue, reviveTimerText, timerFill, ReviveBtn, CloseBtn, adNotAvailable));
