/*
 * Takes the player from the heist button to the versus intro, or to a free entry.
 * GiftBoxEntry::Enter moves the fee out of the balance and records it as held, then shows the
 * matchmaking object; leaving the search by CancelBtnPressed or InternetNotAvailable returns the
 * held fee before the main menu loads. MatchFound stops the search, logs the fee and plays the
 * intro. A player short of coins gets GetCoinsPopup instead, whose advert reward loads the heist
 * scene directly, with no fee taken and no search.
 */
#include "career/frontend/episodes.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

// The screens before a gift-box heist: the entry fee, the search for an opponent and the versus intro. No network is
// involved: the opponent is the house's guard, and the search is a show.

namespace {

// The price check, the deduction, the held amount and the analytics events all use this one value,
// so they cannot drift apart.
constexpr int kEntryFee = PreferenceManager::HeistEntryFee;

// An unset object is skipped, so a scene may leave out any of the optional pieces passed here.
void Show(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void SetText(const Ref<Text>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

// The search for an opponent, then the versus intro with its count to the start.
class ConnectingPopupTextHandling : public Component {
public:
    Ref<Text> MessageText;
    List<std::string> texts;
    Ref<Text> mtimerText, startingTimerText;
    // The seconds searched so far and, below it, the next text to show. Both outlive a single run
    // of Search, so StartConnecting has to reset them.
    int mTimer = 0;
    int i = 0;
    Ref<Image> title;
    Sprite currentTitleSprite;
    Ref<GameObject> RetryPanel;
    Ref<GameObject> myImage, OtherImage;
    Ref<Transform> myImageReferencePosition, otherImageReferencePosition;
    Ref<GameObject> myImageSpinner, otherImageSpinner, loadingTextPlayer, LoadingTextOpponent, middleCounter;
    Ref<GameObject> startingInText, StartingCounter, YouText, OtherText, VSText;

    void StartConnecting() {
        // Only logged here: stages 0 and 1 have a start event each, and other values log nothing.
        const int stage = PreferenceManager::getIsTutorialLevelsWithBot();
        if (stage == 0) Constant::LogDesignEvent("Multiplayer:Tutorial1:Start");
        if (stage == 1) Constant::LogDesignEvent("Multiplayer:Tutorial2:Start");
        if (title) title->sprite = currentTitleSprite;
        Show(RetryPanel, false);
        i = 0;
        mTimer = 0;
        // A retry may come while the old search still runs. Two routines would both raise mTimer,
        // so the seconds would count at double speed.
        searching_.Stop();
        searching_ = Run(Search());
    }

    void MatchFound() {
        searching_.Stop();
        // Reports the fee without touching the balance, since Enter already took the coins.
        Constant::LogResourceEvent(ResourceFlow::Sink, "Coins", kEntryFee, "MultiplayerFees", "MultiplayerFees");
        if (PreferenceManager::getFreeCoinsReceived()) {
            Constant::LogDesignEvent("Menu:Multiplayer:FeeFromFreeCoins");
            // The flag covers one fee: once cleared, the next match is logged as an ordinary
            // deduction.
            PreferenceManager::setFreeCoinsReceived(false);
        } else {
            Constant::LogDesignEvent("Menu:Multiplayer:FeeDeducted");
        }
        Run(Versus());
    }

    void RetryBtnPressed() {
        Constant::LogDesignEvent("Multiplayer:Connect:Retry");
        StartConnecting();
    }

    void CancelBtnPressed() {
        Constant::LogDesignEvent("Multiplayer:Connect:Cancel");
        // The fee left the balance before the search opened, so it has to go back before this
        // screen is left.
        PreferenceManager::ReturnHeldHeistFee();
        Scenes::Load(Constant::SCENE::MAIN_MENU);
    }

    void InternetNotAvailable() {
        Constant::LogDesignEvent("Multiplayer:Connect:InternetNotAvailable:Ok");
        PreferenceManager::ReturnHeldHeistFee();
        Scenes::Load(Constant::SCENE::MAIN_MENU);
    }

private:
    void OnEnable() override { StartConnecting(); }

    // A new search text every three seconds, and the seconds counted, for thirty seconds.
    Routine Search() {
        while (mTimer < 30) {
            // A new text falls due at seconds 0, 3, 6 and so on up to 27, ten at most. With fewer
            // texts, the last one stays while the seconds go on. Reaching thirty simply ends the
            // routine; it does not call MatchFound.
            if (mTimer % 3 == 0 && i < texts.Count()) SetText(MessageText, texts[i++]);
            co_yield Seconds(1);
            SetText(mtimerText, std::to_string(++mTimer));
        }
    }

    Routine Versus() {
        Show(loadingTextPlayer, false);
        Show(LoadingTextOpponent, false);
        FlyIn(myImage, myImageReferencePosition);
        FlyIn(OtherImage, otherImageReferencePosition);
        for (const auto& hidden : {myImageSpinner, otherImageSpinner, middleCounter}) Show(hidden, false);
        for (const auto& shown : {startingInText, StartingCounter, YouText, OtherText}) Show(shown, true);
        if (VSText) {
            // Made large before it is shown, so that the tween below can drop it to normal size
            // with a bounce after half a second.
            VSText->transform->SetLocalScale({2.5f, 2.5f, 1});
            VSText->SetActive(true);
        }
        co_yield Seconds(0.5f);
        if (VSText) Tween::Scale(VSText->transform, Vec3(1), 0.8f).Ease(Ease::OutBounce);
        int count = 5;
        co_yield Seconds(1);
        while (count > 0) {
            // The count is lowered before it is written, so the label runs 4, 3, 2, 1, 0. The 4
            // appears 1.5 seconds into the intro and the 0 at 5.5 seconds, with no wait after it.
            SetText(startingTimerText, std::to_string(--count));
            if (count > 0) co_yield Seconds(1);
        }
    }

    // A portrait starts from its place and plays its flight in again.
    static void FlyIn(const Ref<GameObject>& portrait, const Ref<Transform>& from) {
        if (!portrait) return;
        if (from) portrait->transform->SetPosition(from->Position());
        // The portrait may already be active, so it is switched off first to make the flight start
        // again. The position is set before that, so the flight begins from the reference point;
        // without one, the portrait starts from where it is.
        portrait->SetActive(false);
        portrait->SetActive(true);
    }

    // Kept so that a retry or a found match can stop the search.
    RoutineHandle searching_;
};
COMPONENT(ConnectingPopupTextHandling, Component,
          FIELDS(MessageText, texts, mtimerText, startingTimerText, mTimer, i, title, currentTitleSprite, RetryPanel,
                 myImage, OtherImage, myImageReferencePosition, otherImageReferencePosition, myImageSpinner,
                 otherImageSpinner, loadingTextPlayer, LoadingTextOpponent, middleCounter, startingInText,
                 StartingCounter, YouText, OtherText, VSText),
          ACTIONS(StartConnecting, MatchFound, RetryBtnPressed, CancelBtnPressed, InternetNotAvailable));

// Too few coins for the entry fee: a free entry for a rewarded advert.
class GetCoinsPopup : public Component {
public:
    Ref<GameObject> VideoNotAvailablePopUp;
    Ref<MainMenu> mMainMenu;

    void OnShowVideoPressed() {
        Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:FreeCoins");
        // Exactly what follows depends on the callbacks: the reward opens the heist, while a
        // missing advert opens the notice. Without an ads manager, the press is logged and nothing
        // more happens.
        if (const auto ads = AdsManager::Instance)
            ads->ShowRewardedVideo({this, &GetCoinsPopup::RewardUser}, {this, &GetCoinsPopup::OnAdNotAvailable},
                                   {this, &GetCoinsPopup::OnAdShown}, true);
    }

    void OnAdShown() { Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:RewardedDisplayed"); }

    void OnAdNotAvailable() {
        Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:VideoNotAvailable");
        Show(VideoNotAvailablePopUp, true);
    }

    // The fee is waived, not paid: no coins come in. The free entry opens the heist itself.
    void RewardUser() {
        Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:WatchedrAd");
        // The menu set in the scene comes first, with the global one as a fallback; both may be
        // missing, hence the checks below.
        const auto menu = mMainMenu ? mMainMenu : MainMenu::Instance;
        if (menu) Show(menu->waitingBG, true);
        Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:GotFreeEntery");
        Constant::LogDesignEvent("Menu:Multiplayer:LoadScene");
        Scenes::Load(Constant::SCENE::MULTIPLAYER);
        // Books the waived fee as income from the video, for analytics alone; this method leaves
        // the balance as it is.
        Constant::LogResourceEvent(ResourceFlow::Source, "Coins", kEntryFee, "RewardedVid", "RewardedVid");
        if (const auto ads = AdsManager::Instance) ads->LoadRewardedVideo();
        if (menu) menu->updateCoinsValue();
    }

private:
    void OnEnable() override { Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:Show"); }
};
COMPONENT(GetCoinsPopup, Component, FIELDS(VideoNotAvailablePopUp, mMainMenu),
          ACTIONS(OnShowVideoPressed, OnAdShown, OnAdNotAvailable, RewardUser));

// The career menu's heist button: the fee paid, the search for an opponent opens; short of it, the free entry.
class GiftBoxEntry : public Component {
public:
    Ref<GameObject> matchmaking, notEnoughCoins;

    void Enter() {
        const int balance = PreferenceManager::currentBalance();
        // A balance equal to the fee is enough and leaves 0. Below it, the method returns before
        // anything is taken or held.
        if (balance < kEntryFee) {
            Show(notEnoughCoins, true);
            return;
        }
        PreferenceManager::SetCurrentBalance(balance - kEntryFee);
        // This record is what lets the search screen give the fee back, so the price must not be
        // taken without it.
        PreferenceManager::HeistFeeHeld.Set(kEntryFee);  // in the same commit as the price
        if (const auto menu = MainMenu::Instance) menu->updateCoinsValue();
        Show(matchmaking, true);
    }
};
COMPONENT(GiftBoxEntry, Component, FIELDS(matchmaking, notEnoughCoins), ACTIONS(Enter));
