// The career menu's side doors: settings and links, free coins, the older episode unlocks, the gift-box button, the
// Teaser mode and the portrait mini-game, and the hooks of adverts and consent.
#include "career/frontend/episodes.hpp"
#include "career/frontend/menu_helpers.hpp"
#include "career/frontend/store.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/consent/consent_popups.hpp"
#include "services/consent/gdpr_handler.hpp"
#include "services/constants/utilities.hpp"
#include "services/prefs/preference_manager.hpp"

using menu::Show;
using menu::Shown;

namespace {

// UpdateCoins pays this amount, and its toast spells out 50 in fixed text, so the two must change
// together.
constexpr int kFreeCoins = 50;
// Turns from 0 to 1 the first time the unlock effects are shown, which keeps
// CheckMultiplayerUnlocked from showing them again.
constexpr Stored<int> kMultiplayerShown{"Multiplayer", 0};
constexpr Stored<std::string> kFreeDate{"DateTime", "Now"};
constexpr Stored<std::string> kSavedDate{"Date", "Now"};

// The events of the episodes that the older layout opens by adverts.
std::string EpisodeEvent(int episode, std::string_view what) {
    // Episode 3 with "Tap" gives "MainMenu:LevelScreen:Episode3:Tap".
    return fmt::format("MainMenu:LevelScreen:Episode{}:{}", episode, what);
}

}  // namespace

// Keeps the text in errorMessage_ even when there is no label to show it on.
void MainMenu::errorMessage(std::string text) {
    errorMessage_ = std::move(text);
    if (errorText) errorText->text = errorMessage_;
}

// Each subscription made here is undone in OnDisable by RemoveAll, so an event added to one needs
// its line in the other, or a disabled menu would go on receiving it. The adverts' events hang on
// an instance that may be absent; the consent events are static and need no such test.
void MainMenu::OnEnable() {
    if (AdsManager::Instance) {
        AdsManager::Instance->onAdDisplay.Add(this, &MainMenu::OnAdDisplay);
        AdsManager::Instance->onAdClose.Add(this, &MainMenu::OnAdClose);
    }
    ConsentWithdrawPopup::onConsentWithdrawPopupShowEvent.Add(this, &MainMenu::WithdrawConsentPopupShow);
    ConsentWithdrawPopup::onConsentWithdrawPopupClosedEvent.Add(this, &MainMenu::WithdrawConsentPopupClose);
    ConsentWithdrawPopup::onConsentWithdrawAcceptPressedEvent.Add(this, &MainMenu::WithdrawConsentYesPressed);
    ConsentWithdrawPopup::onConsentWithdrawRejectPressedEvent.Add(this, &MainMenu::WithdrawConsentNoPressed);
    GDPRPopup::onGDPRPopupShowEvent.Add(this, &MainMenu::GDPRPopupShow);
    GDPRPopup::onGDPRAcceptClickedEvent.Add(this, &MainMenu::GDPRAcceptPressed);
    GDPRPopup::onGDPRPopupClosedEvent.Add(this, &MainMenu::GDPRPopupClose);
    GDPRPopup::onGDPRPrivacyPolicyClickedEvent.Add(this, &MainMenu::GDPRPolicyPressed);
    GDPRPopup::onGDPRTermsOfServiceClickedEvent.Add(this, &MainMenu::GDPRTermsPressed);
}

void MainMenu::OnDisable() {
    if (AdsManager::Instance) {
        AdsManager::Instance->onAdDisplay.RemoveAll(this);
        AdsManager::Instance->onAdClose.RemoveAll(this);
    }
    ConsentWithdrawPopup::onConsentWithdrawPopupShowEvent.RemoveAll(this);
    ConsentWithdrawPopup::onConsentWithdrawPopupClosedEvent.RemoveAll(this);
    ConsentWithdrawPopup::onConsentWithdrawAcceptPressedEvent.RemoveAll(this);
    ConsentWithdrawPopup::onConsentWithdrawRejectPressedEvent.RemoveAll(this);
    GDPRPopup::onGDPRPopupShowEvent.RemoveAll(this);
    GDPRPopup::onGDPRAcceptClickedEvent.RemoveAll(this);
    GDPRPopup::onGDPRPopupClosedEvent.RemoveAll(this);
    GDPRPopup::onGDPRPrivacyPolicyClickedEvent.RemoveAll(this);
    GDPRPopup::onGDPRTermsOfServiceClickedEvent.RemoveAll(this);
    // Ends the progress filler along with the menu. ShowDownloadingPanel starts a new one when it
    // is wanted again.
    dummyLoading_.Stop();
}

void MainMenu::loadRad() { menu::LoadAdvert(); }

void MainMenu::PlayBtnPressedWithAnimation() {
    Show(intro, false);
    menu::Click();
    Show(playAnimationSprites, true);
    // The delay gives the sprites 0.8 seconds on screen before the episode's tap is handled.
    Invoke(&MainMenu::Episode1Tap, 0.8f);
}

void MainMenu::OnPlayButtonPressed() {
    CentralVariables::GAME_TYPE = CentralVariables::gType::single;
    Constant::LogDesignEvent("MainMenu:PLayButton");
}

void MainMenu::LoadLoadingScreen() { Scenes::Load("LoadingScene"); }

void MainMenu::UnlockEpisode2() {
    if (levelScreenManager) levelScreenManager->UnlockEpisode(2);
}

void MainMenu::BuyCoinsForTeaserMode() {
    Constant::LogDesignEvent("MainMenu:TeaserMode:PayFee:NotEnoughCoins:BuyCoinsForTeaserMode");
    Show(paidTeaserModePopup, false);
}

Routine MainMenu::CheckTeaserModeEntryMethod() {
    if (teaserModeBtn)
        if (const auto image = teaserModeBtn->Get<Image>()) image->sprite = freePlay_Up;
    (void)freePlay_P;  // the pressed look: the engine's buttons darken as they go down
    // Nothing above waits, so this statement is what makes the function a coroutine; without it
    // the function would have to return a Routine of its own.
    co_return;
}

// Plays the payment of a fee: coins appear one per frame, then the figure counts down. This is
// display alone, as the stored balance is read here and not changed. A mode other than the two
// named skips straight to the waiting screen.
Routine MainMenu::CoinsDeduction(std::string modeName) {
    const bool multiplayer = modeName == "Multiplayer", teaser = modeName == "Teaser";
    if (multiplayer || teaser) {
        const int fee = multiplayer ? 50 : 100;
        // In Teaser mode the fee is added back, so the count starts from the sum before payment: a
        // stored balance of 400 starts the count at 500. Multiplayer starts from the stored
        // balance as it is.
        int shown = PreferenceManager::currentBalance() + (teaser ? fee : 0);
        const List<Ref<GameObject>>& coins = multiplayer ? CoinsForMultiplayer : Coins;
        // Both modes use the one audio source on the parent of the first multiplayer coin, and
        // stay silent if any link to it is missing. Teaser plays it once before the coins,
        // multiplayer once per coin.
        const auto sound = [&] {
            if (!CoinsForMultiplayer.empty() && CoinsForMultiplayer[0] && CoinsForMultiplayer[0]->transform->Parent())
                if (const auto source = CoinsForMultiplayer[0]->transform->Parent()->object->Get<AudioSource>())
                    source->Play();
        };
        if (teaser) sound();
        for (const auto& coin : coins) {
            if (multiplayer) sound();
            Show(coin, true);
            co_yield NextFrame();
        }
        // One coin is counted off per frame, so the length depends on the frame rate: at 60 frames
        // a second a fee of 100 takes about 1.7 seconds.
        for (int step = 0; step < fee; ++step) {
            if (CoinsValueInMenu) CoinsValueInMenu->text = std::to_string(shown);
            --shown;
            co_yield NextFrame();
        }
    }
    Show(waitingBG, true);
}

void MainMenu::PlayMiniGame() {
    Constant::LogDesignEvent("MiniGame:Tap");
    Constant::LogDesignEvent(menu::AdvertReady() ? "MiniGame:rad:Loaded" : "MiniGame:rad:NotLoaded");
    // Without a manager ShowAdvert returns without running any callback, so the player has to be
    // told here.
    if (!AdsManager::Instance) {
        menu::ToastFor("Ad not available!");
        return;
    }
    // The scene is loaded from the reward callback, so an advert that gives no reward leaves the
    // player in the menu with the toast.
    menu::ShowAdvert({this, [] { Scenes::Load(7); }}, {this, [] { menu::ToastFor("Ad not available."); }});
}

// The coins come later, through the reward callback of watchRewardedVideo. The load after it
// prepares an advert for another tap when none is ready now.
void MainMenu::GetFreeCoins() {
    Constant::LogDesignEvent("Menu:GetFreeCoins:Tap");
    watchRewardedVideo();
    if (!menu::AdvertReady()) menu::LoadAdvert();
}

// No callback is given for a missing advert, so that case passes without a message from here.
void MainMenu::watchRewardedVideo() { menu::ShowAdvert({this, &MainMenu::UpdateCoins}); }

// Picks the popup by whether an advert is ready. When none is, it also requests one, so that a
// later tap may find it.
void MainMenu::EnableRadShowConfirmationPopUp() {
    if (menu::AdvertReady()) {
        Show(RadConfirmationPopUp, true);
        return;
    }
    Constant::LogDesignEvent("Menu:GetFreeCoins:VideoNotAvailable");
    Show(VideoNotAvailablePopUp, true);
    menu::LoadAdvert();
}

// Reward callback of the free-coins advert. The balance is stored before updateCoinsValue is
// called: 120 coins become 170 first, and the menu's figure is refreshed after that.
void MainMenu::UpdateCoins() {
    Constant::LogDesignEvent("Menu:NotEnoughCoins:FreeCoinsReceived");
    if (!menu::AdvertReady()) menu::LoadAdvert();
    Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, kFreeCoins, Constant::RewardedVid,
                               Constant::RewardedVid);
    PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() + kFreeCoins);
    PreferenceManager::setFreeCoinsReceived(true);
    updateCoinsValue();
    menu::ToastFor("50 coins have been received!");
}

// The tap is logged whatever follows; the three callbacks then handle the reward, the advert that
// was not given and the advert that was shown, in that order of arguments.
void MainMenu::ShowRadToUnlockEpisode0() {
    Constant::LogDesignEvent(EpisodeEvent(0, "Tap"));
    menu::ShowAdvert({this, &MainMenu::RewardAfterUnlockEpisode0}, {this, &MainMenu::OnEp0RadNotShown},
                     {this, &MainMenu::OnEp0RadShown});
}

void MainMenu::ShowRadToUnlockEpisode3() {
    Constant::LogDesignEvent(EpisodeEvent(3, "Tap"));
    menu::ShowAdvert({this, &MainMenu::RewardAfterUnlockEpisode3}, {this, &MainMenu::OnEp3RadNotShown},
                     {this, &MainMenu::OnEp3RadShown});
}

void MainMenu::OnEp0RadShown() { Constant::LogDesignEvent(EpisodeEvent(0, "UnlockByRad")); }
void MainMenu::OnEp0RadNotShown() { Constant::LogDesignEvent(EpisodeEvent(0, "radNotLoaded")); }
void MainMenu::OnEp3RadShown() { Constant::LogDesignEvent(EpisodeEvent(3, "UnlockByRad")); }
void MainMenu::OnEp3RadNotShown() { Constant::LogDesignEvent(EpisodeEvent(3, "radNotLoaded")); }

void MainMenu::RewardAfterUnlockEpisode0() {
    RewardAfterEpisodeAdvert(0);
    // An episode may take several adverts to open, so the next one is requested as soon as this
    // one has paid.
    if (!menu::AdvertReady()) menu::LoadAdvert();
}

void MainMenu::RewardAfterUnlockEpisode3() { RewardAfterEpisodeAdvert(3); }

// Counts one watched advert towards opening an episode. The stored count is lowered first and then
// read back: from 2 it goes to 1, which updates the label and returns; the next advert brings it
// to 0 and unlocks the episode.
void MainMenu::RewardAfterEpisodeAdvert(int episode) {
    Constant::LogDesignEvent(EpisodeEvent(episode, "Displayed"));
    // Any number other than 0 is treated as episode 3 here and in the choices below, so a further
    // episode needs its own branch in each of them.
    episode == 0 ? PreferenceManager::DeductEp0RadCount() : PreferenceManager::DeductEp3RadCount();
    const int left = episode == 0 ? PreferenceManager::GetEp0RadCount() : PreferenceManager::GetEp3RadCount();
    if (const Ref<Text>& text = episode == 0 ? chap0RadText : chap3RadText) text->text = std::to_string(left);
    if (left > 0) return;
    menu::ToastFor(episode == 0 ? "Valentine's Special has been unlocked successfully"
                                : "Christmas shenanigans has been unlocked successfully");
    Constant::LogDesignEvent(EpisodeEvent(episode, "UnlockedSuccessfully"));
    PreferenceManager::setEPUnlocked(episode);
}

// The lock is hidden on every call, the unlock effects are shown on the first one. The flag is
// stored, so it also holds for later runs of the game.
void MainMenu::CheckMultiplayerUnlocked() {
    Show(MultiplayerLockedSprite, false);
    if (kMultiplayerShown.Get() == 1) return;
    kMultiplayerShown.Set(1);
    Show(MultiplayerUnlockEffects, true);
}

void MainMenu::NotEnoughCoinsCancelPressed() {
    Show(BuyCoinsPanel, false);
    Constant::LogDesignEvent("Menu:Multiplayer:NotEnoughCoins:Cancel");
}

void MainMenu::ShowDownloadingPanel() {
    if (PreferenceManager::GetEP3Downloaded()) return;
    Constant::LogDesignEvent("MainMenu:UnlockEpisode3:DownloadStart");
    Show(DwnObj, true);
    // A filler from an earlier call is stopped first, as two of them would push the same bar at
    // once.
    dummyLoading_.Stop();
    dummyLoading_ = Run(StartDummyLoading());
    Constant::LogDesignEvent("MainMenu:");
}

// Moves the bar without reading any real progress: from 0.01 in steps of 0.01 until it passes 0.2,
// about twenty steps. With 0.1 to 0.7 seconds between them that takes some 2 to 14 seconds, after
// which the bar rests at about a fifth.
Routine MainMenu::StartDummyLoading() {
    if (!progressBar) co_return;
    progressBar->fill = 0.01f;
    while (progressBar->fill <= 0.2f) {
        progressBar->fill += 0.01f;
        co_yield Seconds(Random::Range(0.1f, 0.7f));
    }
}

void MainMenu::OnSettingButtonPressed() {
    menu::Click();
    Show(settingPopUp, true);
    Constant::LogDesignEvent("MainMenu:SettingPopup:Show");
}

void MainMenu::ToggleVSync() {
    // Any positive count is switched to 0, and 0 to 1, so a count above 1 is not restored by
    // toggling twice.
    Screen::SetVSyncCount(Screen::VSyncCount() <= 0 ? 1 : 0);
    ShowVSync();
}

// The button says in words, not only in its colour, whether frames wait for the display.
void MainMenu::ShowVSync() {
    if (!vsyncButton) return;
    const bool on = Screen::VSyncCount() > 0;
    if (const auto image = vsyncButton->Get<Image>()) image->color = on ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
    if (const auto label = vsyncButton->GetInChildren<Text>())
        label->text = on ? "Smooth frames: on" : "Smooth frames: off";
}

void MainMenu::ButtonSound() { menu::Click(); }

void MainMenu::StoreBtn() {
    Constant::LogDesignEvent("Menu:InventoryTap");
    menu::Click();
}

void MainMenu::ToggleMainMenuMusic(bool on) {
    // The state is compared first, so a repeated call with the same value does not touch the
    // object.
    if (mainMenuSound && mainMenuSound->IsActive() != on) mainMenuSound->SetActive(on);
}

void MainMenu::FbLikeBtnPressed() {
    Constant::LogDesignEvent("MainMenu:FBLikeBtnPressed");
    menu::Click();
    // The address comes from the application's settings under this key, as does the video
    // channel's below, so it can change without touching this code.
    Utilities::OpenLink(Application::Setting("socialPageUrl"));
}

void MainMenu::YoutubeSubscribeBtnPressed() {
    Constant::LogDesignEvent("MainMenu:YoutubeSubscribeBtnPressed");
    menu::Click();
    Utilities::OpenLink(Application::Setting("videoChannelUrl"));
}

void MainMenu::RateUsButtonPressed() {
    Constant::LogDesignEvent("MainMenu:RateUsPressed");
    Utilities::OpenStorePage();
}

// Opening the policy takes two steps: this button shows the confirmation, and
// PrivacyPolicyConfirmation opens the page.
void MainMenu::PrivacyPolicyButtonPressed() {
    menu::Click();
    Constant::LogDesignEvent("MainMenu:PrivacyPolicyPressed");
    Show(PrivacyPolicyConfirmationPopUp, true);
}

void MainMenu::PrivacyPolicyConfirmation() {
    menu::Click();
    Constant::LogDesignEvent("MainMenu:PrivacyPolicyOkPressed");
    Utilities::OpenPrivacyPolicy();
}

void MainMenu::PrivacyPolicyDecline() {
    menu::Click();
    Constant::LogDesignEvent("MainMenu:PrivacyPolicyNoPressed");
}

void MainMenu::WithdrawConsentButtonPressed() {
    Constant::LogDesignEvent("MainMenu:SettingPopup:WithdrawConsentPressed");
    GDPRHandler::ShowConsentWithdrawPopup();
}

// This handler and the six after it report to the log and do nothing else; they change no consent.
void MainMenu::WithdrawConsentPopupShow() { Constant::LogDesignEvent("MainMenu:WithdrawConsentPopup:Show"); }
void MainMenu::WithdrawConsentPopupClose() { Constant::LogDesignEvent("MainMenu:WithdrawConsentPopup:Close"); }
void MainMenu::WithdrawConsentYesPressed() { Constant::LogDesignEvent("MainMenu:WithdrawConsentPopup:YesPressed"); }
void MainMenu::WithdrawConsentNoPressed() { Constant::LogDesignEvent("MainMenu:WithdrawConsentPopup:NoPressed"); }
void MainMenu::GDPRPopupShow() { Constant::LogDesignEvent("MainMenu:GDPRPopup:Show"); }
void MainMenu::GDPRAcceptPressed() { Constant::LogDesignEvent("MainMenu:GDPRPopup:AcceptPressed"); }
void MainMenu::GDPRPopupClose() { Constant::LogDesignEvent("MainMenu:GDPRPopup:Close"); }
// Unlike its neighbours this one logs nothing. It raises the same flag that RateUsPanel sets
// before opening the store page.
void MainMenu::GDPRPolicyPressed() { Constant::isAppOpenAd_NoDisplay = true; }

// Stops the music and game time while an advert covers the game. Anything that must go on
// meanwhile has to run in real time.
void MainMenu::OnAdDisplay() {
    ToggleMainMenuMusic(false);
    Time::SetScale(0);
}

void MainMenu::OnAdClose() {
    // Time returns to full speed whatever the scale was before the advert.
    Time::SetScale(1);
    ToggleMainMenuMusic(true);
}

// Measures elapsed time, not a change of calendar date: with Monday 18:00 stored, the answer turns
// true on Tuesday at 18:00.
bool MainMenu::CheckFreeAvailability() {
    return Calendar::Now() - Constant::ConverStringToDateTime(kFreeDate.Get()) >= DateTime::kDay;
}

void MainMenu::SaveDateTime() { kSavedDate.Set(Constant::ConvertDateTimeToString(Calendar::Now())); }

// Returns nothing: the text stored by SaveDateTime goes to the log.
void MainMenu::GetDateTime() { Constant::Log(kSavedDate.Get()); }
