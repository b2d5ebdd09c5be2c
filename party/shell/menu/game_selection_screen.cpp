/*
 * Runs the screen where a game card is chosen, by a random spin for practice or by the current
 * round in a tournament. OnStart sets the screen up for its mode and starts Spin, which locks
 * input, scrolls to a card, selects it and, in a tournament, loads the game by itself. In practice
 * the cards also get prices and unlock types, and the player can leave through OnButtonPressed or
 * BackButton. LastGameIndex carries the chosen card from one spin to the next, and shortOfCoins_
 * ties the coin popup's buttons to the card that opened it.
 */
#include "party/minigame.hpp"
#include "party/shell/menu/game_selection.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/menu/main_menu_handler.hpp"

namespace {

constexpr int kPriceOfLaterCards = 250;

// Empty unless every part is a positive number.
List<int> ParsePrices(std::string_view text) {
    List<int> prices;
    for (const std::string& part : Split(text, ',')) {
        prices.Add(ParseInt(part).value_or(0));
        // In "300,x,200" the x becomes 0 and the result is an empty list, not two prices that
        // would land on the wrong cards.
        if (prices.back() <= 0) return {};
    }
    return prices;
}

GameName RoundGame() {
    // While TournamentTutorial is 0, StatueRun takes the place of the round's own game.
    return PreferenceHandler::TournamentTutorial.Get() != 0 ? TournamentManager::instance->currentRoundToLoad
                                                            : GameName::StatueRun;
}

}  // namespace

void GameSelectionScreen::OnStart() {
    const bool tournament = PreferenceHandler::IsTournamentMode.Get();
    tournamentHeader->SetActive(tournament);
    simpleGameplayHeader->SetActive(!tournament);
    coinsBar->SetActive(!tournament);
    SimpleScroll->centered.Add(this, [](int) { MiniGame::SoundManager::InvokePlaySound("Tick"); });
    // Both popup buttons act on shortOfCoins_, which ShowShortCurrencyInfo sets before it opens
    // the popup.
    ShortCurrencyWatchRadBtn->clicked.Add(this, [this] { shortOfCoins_->UnlockWithCurrencyAndRad(); });
    CloseShortCurrencyPopup->clicked.Add(this, [this] {
        shortOfCoins_->ResetCardUiOnClosePopup();
        NotEnoughtCoinPopup->ClosePopup();
        ShowToastNotEnoughCoins();
    });
    Run(Spin(tournament));
    if (tournament) return;
    // The menu's own coin bar is hidden while this screen shows coinsBar; BackButton brings it
    // back.
    MainMenuEvents::EnableCoinBar(false);
    SetPricing();
    SetGameUnlockTypeRandomly();
}

void GameSelectionScreen::SetPricing() {
    List<int> prices = ParsePrices(PreferenceHandler::GameUnlockPrice.Get());
    // The stored list counts only with exactly one price per card. With 6 cards and 5 stored
    // prices the fallback is read instead, and cards past its end cost kPriceOfLaterCards.
    if (prices.Count() != MiniGamesButton.Count()) prices = ParsePrices(PreferenceHandler::GameUnlockPrice.fallback);
    for (int i = 0; i < MiniGamesButton.Count(); ++i)
        MiniGamesButton[i]->SetGameUnlockPrice(prices.HasIndex(i) ? prices[i] : kPriceOfLaterCards);
}

void GameSelectionScreen::SetGameUnlockTypeRandomly() {
    const int lastForAdvert = std::max(PreferenceHandler::GamesUnlockOnRad.Get(), 0);
    // The shuffle works on a separate list, because positions in MiniGamesButton double as panel
    // numbers of the scroll.
    List<Ref<MiniGameSelection>> cards = MiniGamesButton;
    Random::Shuffle(cards);
    for (int i = 0; i < cards.Count(); ++i)
        cards[i]->SetUnlockType(i <= lastForAdvert ? GameUnlockType::withRad : GameUnlockType::withCoins);
}

Routine GameSelectionScreen::Spin(bool tournament) {
    InputLockOverLay->SetActive(true);
    SimpleScroll->velocity.x -= scrollSpeed;
    // MatchMakingScreen asks for the popup just before it calls StartTournament; the manager is
    // read only after this wait, which leaves time for that call.
    co_yield Seconds(0.2f);

    MiniGame::SoundManager::InvokePlaySound("SpinSFX");
    if (tournament) {
        const TournamentManager& manager = *TournamentManager::instance;
        // Rounds count from 1: out of 3, round 2 shows "ROUND 2" and round 3 shows "FINAL ROUND".
        const bool isFinal = manager.roundNo == manager.roundsSO->GetTotalNoOfRounds();
        roundText->text = isFinal ? "FINAL ROUND" : fmt::format("ROUND {}", manager.roundNo);
        roundText->SetActive(true);
    }
    const int panelNo = tournament ? CardOf(RoundGame()) : DrawCard();
    SimpleScroll->AimAt(panelNo, ScrollTime);
    co_yield Seconds(ScrollTime);

    LastGameIndex->Value = panelNo;
    SimpleScroll->GoToPanel(panelNo);
    MiniGamesButton[panelNo]->SelectGame();
    // A tournament keeps the lock, since its game loads by itself two seconds later; practice
    // hands control back to the player.
    InputLockOverLay->SetActive(tournament);
    if (!tournament) co_return;
    co_yield Seconds(2);

    MiniGame::SoundManager::InvokeStopSound("MainMenuBG");
    Utilities::currentGameName = RoundGame();
    Scenes::LoadAsync(EnumName(Utilities::currentGameName));
}

// The position found is also the panel number. A game without a card would give
// MiniGamesButton.Count(), one past the last valid index, so each game asked for needs a card.
int GameSelectionScreen::CardOf(GameName game) const {
    const auto card = std::ranges::find(MiniGamesButton, game, [](const auto& each) { return each->gameName; });
    return static_cast<int>(card - MiniGamesButton.begin());
}

// Leaves out the card the last spin ended on, so practice does not repeat it: with 5 cards and a
// last index of 2, the pick is among 0, 1, 3 and 4.
int GameSelectionScreen::DrawCard() const {
    List<int> candidates;
    for (int i = 0; i < MiniGamesButton.Count(); ++i)
        if (i != LastGameIndex->Value) candidates.Add(i);
    return Random::Pick(candidates);
}

void GameSelectionScreen::SelectingChange(Ref<MiniGameSelection> card) {
    // On the first choice there is no former card, so nothing is reset.
    if (const auto former = std::exchange(LastSelectedMiniGame, card)) former->ResetButton();
    SimpleScroll->GoToPanel(CardOf(card->gameName));
}

void GameSelectionScreen::OnButtonPressed(GameName btnEvent) {
    InputLockOverLay->SetActive(true);
    MiniGame::SoundManager::PlayButtonClickSfx();
    Utilities::currentGameName = btnEvent;
    LeaveMenuFor(EnumName(btnEvent));
}

void GameSelectionScreen::BackButton() {
    MiniGame::SoundManager::InvokeStopSound("SpinSFX");
    MiniGame::SoundManager::PlayButtonClickSfx();
    MainMenuEvents::EnableCoinBar(true);
    MainMenuEvents::ResetCharacterRotation();
    // The balance may have changed on this screen, so the menu works out again whether the entry
    // fee is affordable.
    MainMenuEvents::SetPricingTournament();
    GAHandler::LogDesignEvent("GameSelectionScreen:Back");
    MainMenuEvents::SetButtonsOverlay(false);
    Destroy(object);
}

void GameSelectionScreen::ShowShortCurrencyInfo(Ref<MiniGameSelection> card, int lowPrice) {
    shortOfCoins_ = card;
    ShortCurrencyText->text = fmt::format(
        "Get the Missing <color=#FFC200>{} Coins</color> \n   &<color=#FFC200> Unlock</color> the Game", lowPrice);
    // PanelAnimation::ClosePopup leaves the panel's parent inactive, so the parent has to be
    // switched on before the panel slides in.
    NotEnoughtCoinPopup->transform->Parent()->SetActive(true);
    NotEnoughtCoinPopup->ShowPopup();
}

void GameSelectionScreen::CantPlayGameText(const std::string& message) {
    NoAdsText->text = message;
    // A sequence still running would fade the new message out too early.
    adSequence.Kill();
    adSequence = Tween::Sequence(this).Then(Tween::Fade(NoAdsText, 1, 1)).Wait(1.5f).Then(Tween::Fade(NoAdsText, 0, 0));
}

void GameSelectionScreen::ShowNoAdText() {
    ShortPopupNoAdText->SetActive(true);
    ShortPopupNoAdText->GetInChildren<Text>()->text = Utilities::AdsNotAvailableText();
    // The last step of an earlier slide would otherwise hide the notice in the middle of the new
    // one.
    noAdSlide_.Kill();
    noAdSlide_ = Tween::Sequence(this)
                     .Then(Tween::LocalPositionX(ShortPopupNoAdText->transform, 50, 0.5f))
                     .Wait(1)
                     .Then(Tween::LocalPositionX(ShortPopupNoAdText->transform, -300, 0.5f))
                     .Call(this, [this] { ShortPopupNoAdText->SetActive(false); });
}

ASSET(LastGameIndex, Asset, FIELDS(Value));
COMPONENT(GameSelectionScreen, Component,
          FIELDS(scrollSpeed, ScrollTime, SimpleScroll, MiniGamesButton, LastGameIndex, InputLockOverLay,
                 tournamentHeader, simpleGameplayHeader, coinsBar, roundText, NoAdsText, ShortCurrencyText,
                 ShortPopupNoAdText, ShortCurrencyWatchRadBtn, CloseShortCurrencyPopup, NotEnoughtCoinPopup),
          ACTIONS(BackButton));
