#pragma once

#include "party/characters/experience/xp_data.hpp"
#include "party/shell/currency/currency.hpp"
#include "services/ads/mediation_handler.hpp"

// What the two reward panels share: a prize that is paid once, plain or doubled for an advert.
class ClaimPanel : public Component {
public:
    Ref<Currency> currencySO;
    Ref<PlayerXpData> playerXpData;
    Ref<Transform> CharacterContainer;
    Ref<AnimatorController> currentAnimator;
    Ref<Text> NoAdsText;
    Ref<GameObject> rewardClaimButtons;
    Ref<Button> claimButton, doubleReward, homeButton;
    Ref<Text> claimButtonText, doubleRewardButtonText, coinRewardText, xpRewardText;
    int rAdMultiplier = 2;
    Actions paid;

protected:
    // The panel's name in analytics.
    virtual std::string_view Area() const = 0;
    virtual RewardedPlacement DoublePlacement() const = 0;
    // Called once. The coins and the experience are paid through `PayCoinsAndXp`.
    virtual void Pay(bool doubled) = 0;

    // Shows the character and the prize, and opens the two buttons.
    void Offer(int coins, int xp);
    void PayCoinsAndXp(CurrencyPlacement placement, Ref<Button> from);

private:
    void Claim();
    void AskForDouble();
    Routine PayDouble();
    bool BeginPayout();

    int coinReward = 0, xpReward = 0;
    bool payoutBegun_ = false;
};
