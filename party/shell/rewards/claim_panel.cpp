/*
 * Presents a prize and pays it once, either plain or with the coins multiplied after an advert.
 * Offer fills the panel and connects the buttons; Claim and PayDouble then compete for the payout
 * through BeginPayout, and the winner calls the derived panel's Pay. That is expected to come back
 * to PayCoinsAndXp, which uses the amounts kept here.
 */
#include "party/shell/rewards/claim_panel.hpp"

#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/popups/advert_notice.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

void ClaimPanel::Offer(int coins, int xp) {
    // The round's sounds end; the prize is given over the menu's tune, as the screens around it are.
    MiniGame::SoundManager::InvokeStopAllSounds();
    MiniGame::SoundManager::InvokePlaySound("MainMenuBG");
    MainMenuEvents::SpawnCurrentCharacter(CharacterContainer, currentAnimator);
    coinReward = coins;
    xpReward = xp;
    coinRewardText->text = std::to_string(coins);
    xpRewardText->text = std::to_string(xp);
    claimButtonText->text = fmt::format("Claim {}", coins);
    doubleRewardButtonText->text = fmt::format("Claim {}", coins * rAdMultiplier);
    claimButton->clicked.Add(this, &ClaimPanel::Claim);
    doubleReward->clicked.Add(this, &ClaimPanel::AskForDouble);
    // Requested early, so that an advert may be ready by the time the player asks to double.
    MediationHandler::Instance->LoadRewardedVideo();
}

bool ClaimPanel::BeginPayout() {
    rewardClaimButtons->SetActive(false);
    // The exchange returns the old value: the first caller gets true and each later one false.
    // Hiding the buttons alone would not stop an advert's reward that arrives after a plain claim.
    return !std::exchange(payoutBegun_, true);
}

void ClaimPanel::Claim() {
    if (!BeginPayout()) return;
    MiniGame::SoundManager::PlayButtonClickSfx();
    GAHandler::LogDesignEvent("{}:Claim", Area());
    Pay(false);
}

void ClaimPanel::AskForDouble() {
    MiniGame::SoundManager::PlayButtonClickSfx();
    GAHandler::LogDesignEvent("{}:DoubleReward", Area());
    // The payout does not begin here, so with no advert the buttons stay and the plain claim
    // remains open.
    if (!ShowAdvertOrNotice(DoublePlacement(), {this, [this] { Run(PayDouble()); }}, NoAdsText))
        GAHandler::LogDesignEvent("{}:DoubleReward:NoAds", Area());
}

Routine ClaimPanel::PayDouble() {
    if (!BeginPayout()) co_return;
    GAHandler::LogDesignEvent("{}:DoubleReward:RewardReceived", Area());
    // The payout has already begun, so nothing else can pay during this wait.
    co_yield Seconds(0.3f);
    // With a multiplier of 2, 50 coins become 100; the experience stays as it was. It must happen
    // before Pay, which leads to the amount being read.
    coinReward *= rAdMultiplier;
    coinRewardText->text = std::to_string(coinReward);
    Pay(true);
}

void ClaimPanel::PayCoinsAndXp(CurrencyPlacement placement, Ref<Button> from) {
    currencySO->IncreaseCoins(coinReward, placement, from->transform);
    playerXpData->IncreaseXp(xpReward);
    paid();
}

COMPONENT(ClaimPanel, Component,
          FIELDS(currencySO, playerXpData, CharacterContainer, currentAnimator, NoAdsText, rewardClaimButtons,
                 claimButton, doubleReward, homeButton, claimButtonText, doubleRewardButtonText, coinRewardText,
                 xpRewardText, rAdMultiplier, paid));

// Half the time, the two claim buttons trade places and colours.
class ButtonSwapper : public Component {
public:
    Ref<Transform> claimButton, doubleReward;
    Ref<Image> claimButtonImage, doubleRewardImage, adIconBgSprite;
    Ref<Text> claimButtonText, doubleRewardButtonText;
    Sprite greenImage, yellowImage;

private:
    void OnStart() override {
        // The preference must be 1 for a swap, and then the draw decides. Places and looks change,
        // while each button keeps its own click handler.
        if (PreferenceHandler::SwapRewardButtons.Get() != 1 || Random::Value() < 0.5f) return;
        // Kept aside, because the next line overwrites it.
        const Vec3 claimPlace = claimButton->LocalPosition();
        claimButton->SetLocalPosition(doubleReward->LocalPosition());
        doubleReward->SetLocalPosition(claimPlace);
        claimButtonImage->sprite = yellowImage;
        doubleRewardImage->sprite = greenImage;
        std::swap(claimButtonText->color, doubleRewardButtonText->color);
        adIconBgSprite->SetEnabled(false);
    }
};
COMPONENT(ButtonSwapper, Component,
          FIELDS(claimButton, doubleReward, claimButtonImage, doubleRewardImage, adIconBgSprite, claimButtonText,
                 doubleRewardButtonText, greenImage, yellowImage));
