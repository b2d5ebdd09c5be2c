/*
 * Pays coins or gems for a watched advert. The base class runs the whole course, from loading the
 * advert to the delayed payment, and each derived tab connects the button, names the placement and
 * implements Pay. An advert is requested when the tab starts, so that one may be ready by the
 * first tap.
 */
#include "party/characters/store/store_handler.hpp"
#include "party/shell/currency/currency.hpp"
#include "services/services.hpp"

// A store tab that pays a currency for watching an advert.
class FreeRewardOffer : public Component {
public:
    Ref<CurrencyRewards> rewards;
    Ref<Button> freeButton;
    Ref<Text> amountText;
    Ref<GameObject> buttonsBlockPanel;

protected:
    virtual void Pay(int amount, Ref<Transform> from) = 0;

    // `area` begins the names of its design events.
    void Offer(RewardedPlacement placement, std::string area) {
        MediationHandler& adverts = *MediationHandler::Instance;
        if (adverts.IsRewardedAdReady()) {
            adverts.ShowRewardedVideo(placement, {this, [this, area] { Grant(area); }});
            return;
        }
        // Nothing is paid on this path; the request gives a later tap another chance.
        adverts.LoadRewardedVideo();
        StoreHandler::ShowNoAdsToast(Utilities::AdsNotAvailableText());
        GAHandler::LogDesignEvent("{}:AdNotAvailable", area);
    }

private:
    void OnStart() override {
        amountText->text = fmt::format("+{}", rewards->WatchAdsFreeReward);
        MediationHandler::Instance->LoadRewardedVideo();
    }

    // The block panel goes up at once, the payment follows after 0.2 seconds and the panel comes
    // down at 1.6, which leaves 1.4 seconds after the payment for the counter to react.
    void Grant(std::string area) {
        buttonsBlockPanel->SetActive(true);
        // The area is captured by copy because this runs after Grant has returned and its
        // parameter is gone.
        Tween::After(this, 0.2f, [this, area] {
            GAHandler::LogDesignEvent("{}:RewardGranted", area);
            Pay(rewards->WatchAdsFreeReward, freeButton->transform);
        });
        Tween::After(this, 1.6f, [this] { buttonsBlockPanel->SetActive(false); });
    }
};
COMPONENT(FreeRewardOffer, Component, FIELDS(rewards, freeButton, amountText, buttonsBlockPanel));

class CoinsInAppHandler : public FreeRewardOffer {
public:
    Ref<Currency> coins;

private:
    void OnCreate() override { freeButton->clicked.Add(this, &CoinsInAppHandler::OnClickBuyCoins); }
    void OnClickBuyCoins() { Offer(RewardedPlacement::FreeCoins, "Store:Coins:FreeCoins"); }
    void Pay(int amount, Ref<Transform> from) override {
        coins->IncreaseCoins(amount, CurrencyPlacement::RewardedVideo, from);
    }
};
COMPONENT(CoinsInAppHandler, FreeRewardOffer, FIELDS(coins));

class GemsInAppHandler : public FreeRewardOffer {
public:
    Ref<Gems> gems;

private:
    void OnCreate() override { freeButton->clicked.Add(this, &GemsInAppHandler::OnClickBuyGems); }
    void OnClickBuyGems() { Offer(RewardedPlacement::FreeGems, "Store:Gems:FreeGems"); }
    void Pay(int amount, Ref<Transform> from) override {
        gems->IncreaseGems(amount, CurrencyPlacement::RewardedVideo, from);
    }
};
COMPONENT(GemsInAppHandler, FreeRewardOffer, FIELDS(gems));
