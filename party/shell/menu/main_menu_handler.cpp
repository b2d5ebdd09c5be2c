/*
 * Drives the main menu: it prices the tournament, takes the entry fee or an advert in its place,
 * and starts practice games. PlayTournamentButtonEvent branches to coins, advert or free entry,
 * and all three end in LoadTournament. Each path sets TournamentEvents::canRefund before that,
 * because MatchMakingScreen reads it if the player cancels. Other panels reach this class through
 * the MainMenuEvents it subscribes to in OnCreate, chiefly to cover the buttons, toggle the coin
 * bar and refresh the price.
 */
#include "party/shell/menu/main_menu_handler.hpp"

#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/practice/level_sequence.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "party/shell/tournament/tournament_events.hpp"
#include "party/shell/tournament/tournament_manager.hpp"
#include "services/services.hpp"

namespace {
constexpr float kCoinFlightSeconds = 1.5f;
constexpr float kNoticeHiddenY = -160, kNoticeShownY = 260;
}  // namespace

void LeaveMenuFor(const std::string& scene) {
    MiniGame::SoundManager::InvokeStopSound("MainMenuBG");
    PopupsManager::Instance->LoadScene(scene);
}

void MainMenuHandler::OnCreate() {
    NoAdsAvailable.Add(this, &MainMenuHandler::NoAdsTextDisplay);
    MainMenuEvents::SetPricingTournament.Add(this, &MainMenuHandler::SetPricing);
    MainMenuEvents::EnableCoinBar.Add(this, &MainMenuHandler::enableCoinBar);
    MainMenuEvents::SetButtonsOverlay.Add(this, &MainMenuHandler::SetOverlayButtons);
    SetOverlayButtons(false);
}

void MainMenuHandler::OnStart() {
    // Time may still be stopped from the scene before, as InternetCheckManager does with its
    // panel.
    Time::SetScale(1);
    // Stopping has to come first, or it would silence the menu music as well.
    MiniGame::SoundManager::InvokeStopAllSounds();
    MiniGame::SoundManager::InvokePlaySound("MainMenuBG");
    GAHandler::LogDesignEvent("MainMenu:Show");
    (LevelSequence::instance->IsFinished() ? finalSessions : InitialSessions)();
    TournamentManager::instance->ResetTornamentData();
    SetPricing();
    SetVersion();
    MediationHandler::Instance->LoadRewardedVideo();
}

void MainMenuHandler::SetVersion() { versionNumber->text = "V" + Application::Version(); }

// Shows one of three states. A fee of 0 or less reads as free; with a fee of 100, a balance of 100
// shows the price and 99 shows the advert offer.
void MainMenuHandler::SetPricing() {
    const int fee = PreferenceHandler::FeeForPlayingTournament.Get();
    const bool free = fee <= 0, affordable = currency->Value >= fee;
    tournamentFreeButtonText->SetActive(free);
    tournamentButtonText->SetActive(!free);
    pricePart->SetActive(!free && affordable);
    rewardedAd->SetActive(!free && !affordable);
    tournamentFeeText->text = std::to_string(fee);
}

void MainMenuHandler::PlayTournamentButtonEvent() {
    const int fee = std::max(PreferenceHandler::FeeForPlayingTournament.Get(), 0);
    MiniGame::SoundManager::PlayButtonClickSfx();
    playerXpDataSO->EqualizeXP();
    // The advert path returns before the overlay and the refund flag are touched; OnAdvertWatched
    // sets both once the advert has been watched.
    if (currency->Value < fee) return EnterWithAdvert();

    SetOverlayButtons(true);
    // Only an entry paid in coins can be refunded.
    TournamentEvents::canRefund = fee > 0;
    if (fee > 0)
        EnterWithCoins(fee);
    else
        LoadTournament();
    GAHandler::LogDesignEvent("MainMenu:PlayTournament:WithCurrency:{}", fee);
}

void MainMenuHandler::EnterWithCoins(int fee) {
    currency->DecreaseCoins(fee, CurrencyPlacement::TournamentFee, coinsTargetPosition);
    // Cancelling pays back this recorded amount, so it has to match what was just taken.
    tournamentFee->entryFee = fee;
    TournamentPlayBtn->interactable = false;
    // The scene change waits for the coins to reach their target, and the button stays dead
    // meanwhile so that the fee is not taken twice.
    Tween::After(this, kCoinFlightSeconds, [this] {
        TournamentPlayBtn->interactable = true;
        LoadTournament();
    });
}

void MainMenuHandler::EnterWithAdvert() {
    MediationHandler& adverts = *MediationHandler::Instance;
    if (adverts.IsRewardedAdReady())
        return adverts.ShowRewardedVideo(RewardedPlacement::TournamentEntryByRad,
                                         {this, &MainMenuHandler::OnAdvertWatched});
    GAHandler::LogDesignEvent("MainMenu:PlayTournament:NoAdsAvailable");
    NoAdsAvailable(0, kNoticeHiddenY, kNoticeShownY);
    // Asks for an advert now, so that a later press may find one ready.
    adverts.LoadRewardedVideo();
}

void MainMenuHandler::OnAdvertWatched() {
    SetOverlayButtons(true);
    Tween::After(this, 0.2f, [this] {
        // No coins were paid here. A flag left over from an earlier paid entry would make
        // cancelling hand out coins.
        TournamentEvents::canRefund = false;
        LoadTournament();
        GAHandler::LogDesignEvent("MainMenu:PlayTournament:WithRewardedAd");
    });
}

void MainMenuHandler::LoadTournament() { Scenes::LoadAsync(EnumName(SceneNames::MatchMaking)); }

void MainMenuHandler::PlaySingle() {
    playerXpDataSO->EqualizeXP();
    PlayGame();
}

// Until the practice sequence is finished the next level is chosen for the player; after that the
// game selection popup opens.
void MainMenuHandler::PlayGame() {
    MiniGame::SoundManager::PlayButtonClickSfx();
    if (LevelSequence::instance->IsFinished()) {
        PopupsManager::Instance->ShowPopup(PopupName::GameSelection);
        return GAHandler::LogDesignEvent("MainMenu:Practice:GamesSelectionScreen");
    }
    GAHandler::LogDesignEvent("MainMenu:Practice:PlayBySequence");
    // This has to run before nextSceneToLoadPath is read on the next line.
    Utilities::CacheNextLevelToLoad();
    LeaveMenuFor(Utilities::nextSceneToLoadPath);
}

void MainMenuHandler::OnButtonPressed(GameName btnEvent) {
    MiniGame::SoundManager::PlayButtonClickSfx();
    // Set before leaving, so that the choice is in place when the next scene loads.
    Utilities::currentGameName = btnEvent;
    LeaveMenuFor(EnumName(btnEvent));
}

void MainMenuHandler::ShowPanel(PopupName popupName) {
    MiniGame::SoundManager::PlayButtonClickSfx();
    MainMenuEvents::ResetCharacterRotation();
    PopupsManager::Instance->ShowPopup(popupName);
}

void MainMenuHandler::NoAdsTextDisplay(float xValue, float startY, float endY) {
    NoAdsToDisplay->SetActive(true);
    NoAdsToDisplay->GetInChildren<Text>()->text = Utilities::AdsNotAvailableText();
    NoAdsToDisplay->SetAnchoredPosition({xValue, startY});
    // Without this, an earlier notice would go on moving the same object and then hide it during
    // the new one.
    adSequence.Kill();
    adSequence = Tween::Sequence(this)
                     .Then(Tween::LocalPositionY(NoAdsToDisplay->transform, endY, 0.5f))
                     .Wait(1.5f)
                     .Then(Tween::LocalPositionY(NoAdsToDisplay->transform, startY, 0.5f))
                     .Call(this, [this] { NoAdsToDisplay->SetActive(false); });
}

COMPONENT(MainMenuHandler, Component,
          FIELDS(overlayBlock, Coinbar, TournamentPlayBtn, coinsTargetPosition, tournamentButtonText,
                 tournamentFreeButtonText, pricePart, rewardedAd, tournamentFeeText, versionNumber, NoAdsToDisplay,
                 InitialSessions, finalSessions, currency, tournamentFee, playerXpDataSO),
          ACTIONS(PlayTournamentButtonEvent, PlaySingle, PlayGame, OnButtonPressed, ShowSettings,
                  ShowCharacterCustomizationPanel, ShowStorePanel, ShowLeaderBoard, ShowPlayerProfile,
                  ShowXpRewardsPanel, ShowMissionPanel, ShowDailyReward));
