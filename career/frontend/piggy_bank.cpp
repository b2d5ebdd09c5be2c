#include "career/frontend/episodes.hpp"
#include "career/frontend/menu_helpers.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

// The piggy bank saves a share of every won level's coins; two watched adverts break it and pay the saving out.
class PiggyBankManager : public Component {
public:
    static constexpr char PIGGYBANKCOINS[] = "PIGGYBANKCOINS";
    static constexpr char AD_COUNT[] = "AD_COUNT";
    static inline int adCount = 2;  // adverts still needed, as last read
    static inline Event<> OnRAdButtonPressed, OnCounterToZero;

    int piggyBankCoins = 0;

    static int Saving() { return PreferenceManager::PiggyBankCoins.Get(); }
    static int AdvertsNeeded() { return PreferenceManager::PiggyBankAdverts.Get(); }

    void PiggyBankRewardedAd() {
        Constant::LogDesignEvent("PiggyBank:rAdButton:Tap");
        menu::ShowAdvert({this, &PiggyBankManager::CountAdvert},
                         {this, [] { Constant::LogDesignEvent("PiggyBank:rAdButton:rAdNotAvailable"); }},
                         {this, [] { Constant::LogDesignEvent("PiggyBank:rAdButton:rAdDisplayed"); }});
    }

private:
    void OnStart() override {
        piggyBankCoins = Saving();
        const StoredCount advertsNeeded{{AD_COUNT, 2}, 2};
        advertsNeeded.Set(piggyBankCoins <= 0 ? 0 : advertsNeeded.Get());
    }

    void CountAdvert() {
        const StoredCount coins = PreferenceManager::PiggyBankCoins, advertsNeeded{{AD_COUNT, 2}, 2};
        adCount = advertsNeeded.Get();
        if (adCount <= 0) {
            coins.Set(0);
            advertsNeeded.Set(0);
            return;
        }
        advertsNeeded.Set(--adCount);
        OnRAdButtonPressed();
        if (adCount != 0) return;
        const int saving = coins.Get();
        Constant::LogDesignEvent(fmt::format("PiggyBank:Value:{}", saving));
        Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, static_cast<float>(saving),
                                   Constant::PiggyBankRAD, Constant::PiggyBankRAD);
        PreferenceManager::SetCurrentBalance(PreferenceManager::GetCurrentBalance() + saving);
        coins.Set(0);
        advertsNeeded.Set(0);
        OnCounterToZero();
    }
};
COMPONENT(PiggyBankManager, Component, ACTIONS(PiggyBankRewardedAd));

// The bank's screen: the saving, the adverts still needed and the pig, whole, cracked or broken.
class PiggyBankUIManager : public Component {
public:
    static inline Ref<PiggyBankUIManager> _instance;

    Ref<Text> piggyBankBtnText, piggyBankAdCounter;
    Ref<Button> piggyBankButton;
    Ref<GameObject> piggyBankFirstTimeScreen, piggyBankScreen;
    List<Ref<GameObject>> piggyBankBrokenScreens;  // two adverts to go, one to go, paid out

    void OpenFirstTimeScreen() {
        if (PreferenceManager::IsPiggyBankOpenFirstTime()) {
            menu::Show(piggyBankScreen, true);
            return;
        }
        menu::Show(piggyBankFirstTimeScreen, true);
        PreferenceManager::SetPiggyBankOpenFirstTime(false);
    }

    void CloseFAQScreen() {
        menu::Show(piggyBankFirstTimeScreen, false);
        menu::Show(piggyBankScreen, true);
    }

    void OnClickCrossButton() {
        ShowPicture(-1);
        ShowPig(PiggyBankManager::adCount != 0 ? PiggyBankManager::adCount : 2);
        if (PiggyBankManager::Saving() <= 0 && piggyBankButton) piggyBankButton->interactable = false;
    }

private:
    void OnCreate() override {
        if (!_instance) _instance = this;
    }
    void OnEnable() override {
        PiggyBankManager::OnRAdButtonPressed.Add(this, &PiggyBankUIManager::Refresh);
        PiggyBankManager::OnCounterToZero.Add(this, &PiggyBankUIManager::PaidOut);
    }
    void OnDisable() override {
        PiggyBankManager::OnRAdButtonPressed.Remove(this, &PiggyBankUIManager::Refresh);
        PiggyBankManager::OnCounterToZero.Remove(this, &PiggyBankUIManager::PaidOut);
    }
    void OnStart() override {
        menu::Show(piggyBankScreen, false);
        menu::Show(piggyBankFirstTimeScreen, false);
        if (piggyBankButton) piggyBankButton->interactable = PiggyBankManager::Saving() > 0;
        PiggyBankManager::adCount = PiggyBankManager::AdvertsNeeded();
        ShowPig(PiggyBankManager::adCount);
        Write(Counter(PiggyBankManager::AdvertsNeeded()));
    }

    void Refresh() {
        Write(Counter(PiggyBankManager::AdvertsNeeded()));
        ShowPig(PiggyBankManager::adCount);
    }

    // An empty or paid-out bank needs none yet; the next one it fills will need both.
    static std::string Counter(int advertsNeeded) {
        if (advertsNeeded == 1) return "Watch 1 video";
        return fmt::format("Watch {} videos", advertsNeeded > 0 ? advertsNeeded : 2);
    }

    void PaidOut() {
        if (MainMenu::Instance) MainMenu::Instance->updateCoinsValue();
        if (piggyBankButton) piggyBankButton->interactable = false;
        if (piggyBankBtnText) piggyBankBtnText->text = "0 Coins ";
        if (piggyBankAdCounter) piggyBankAdCounter->text = Counter(0);
        ShowPig(0);
    }

    void Write(const std::string& counter) {
        if (piggyBankBtnText) piggyBankBtnText->text = fmt::format("{} Coins ", PiggyBankManager::Saving());
        if (piggyBankAdCounter) piggyBankAdCounter->text = counter;
    }

    // Picture 1 while one advert is needed, 0 while more are, 2 once the bank is paid out.
    void ShowPig(int advertsNeeded) { ShowPicture(advertsNeeded == 1 ? 1 : advertsNeeded == 0 ? 2 : 0); }
    void ShowPicture(int shown) {
        for (int picture = 0; picture < piggyBankBrokenScreens.Count(); ++picture)
            menu::Show(piggyBankBrokenScreens[picture], picture == shown);
    }
};
COMPONENT(PiggyBankUIManager, Component,
          FIELDS(piggyBankBtnText, piggyBankAdCounter, piggyBankButton, piggyBankFirstTimeScreen, piggyBankScreen,
                 piggyBankBrokenScreens),
          ACTIONS(OpenFirstTimeScreen, CloseFAQScreen, OnClickCrossButton));

// The bank's panel: as it opens, it shows the pig as it stands and offers the advert only when there is a saving.
class piggyBankGeneric : public Component {
public:
    Ref<GameObject> rAdButton;

private:
    void OnEnable() override {
        if (PiggyBankUIManager::_instance) PiggyBankUIManager::_instance->OnClickCrossButton();
        Constant::LogDesignEvent("PiggyBank:Show");
        menu::Show(rAdButton, PiggyBankManager::Saving() > 0);
    }
};
COMPONENT(piggyBankGeneric, Component, FIELDS(rAdButton));

// A text that shows the piggy bank's saving, a moment after it starts and again once the bank is paid out.
class UpdateText : public Component {
public:
    Ref<Text> coinCounter;

private:
    void OnStart() override {
        Tween::After(this, 1, [this] { Write(); });
        PiggyBankManager::OnCounterToZero.Add(this, &UpdateText::Write);
    }
    void Write() {
        if (coinCounter) coinCounter->text = std::to_string(PiggyBankManager::Saving());
    }
};
COMPONENT(UpdateText, Component, FIELDS(coinCounter));
