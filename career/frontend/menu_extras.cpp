// Small screens around the career menu: the rate-us popup, the choice of the player's character, the subscriber's
// daily reward, and the offers card.
#include "career/frontend/episodes.hpp"
#include "career/frontend/menu_helpers.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/utilities.hpp"
#include "services/prefs/preference_manager.hpp"

using menu::Show;

// On a child of the rate-us popup: either button takes the popup away.
class RateUsPanel : public Component {
public:
    Ref<GameObject> popup;  // the popup to take away; the parent when unset

    void RateUsButtonPressed() {
        PreferenceManager::setHasRated();
        Constant::isAppOpenAd_NoDisplay = true;
        Utilities::OpenStorePage();
        HideRateUsPanel();
    }
    void HideRateUsPanel() {
        if (popup)
            Destroy(popup);
        else if (object->transform->Parent())
            Destroy(object->transform->Parent()->object);
    }
};
COMPONENT(RateUsPanel, Component, FIELDS(popup), ACTIONS(RateUsButtonPressed, HideRateUsPanel));

// The player's character, boy or girl: stored at once on each tap, the back action only closes.
class PlayerSelection : public Component {
public:
    Ref<Button> leftBtn, rightBtn;
    Sprite selectedDot, unSelectedDot;
    Ref<GameObject> mainCanvas, playerSelectionCanvas, playerSelecionUpperStrip;
    List<Ref<GameObject>> characterModels;  // 0 the boy, 1 the girl
    List<Ref<Image>> dotsImages;
    List<Ref<GameObject>> selectionImages;
    int characterIndex = 0;

    void PlayerSelected(int index) {
        Constant::LogDesignEvent(index == 1 ? "MainMenu:PlayerSelectionScreen:PlayerTap:Girl"
                                            : "MainMenu:PlayerSelectionScreen:PlayerTap:Boy");
        menu::Click();
        PreferenceManager::CurrentCharacterIndex.Set(index);
        Refresh();
    }

    void LeftBtnPressed() {
        if (characterIndex > 0) {
            --characterIndex;
            if (rightBtn) rightBtn->interactable = true;
        }
        if (characterIndex == 0 && leftBtn) leftBtn->interactable = false;
        Refresh();
    }

    void RightBtnPressed() {
        const int last = characterModels.Count() - 1;
        if (characterIndex < last) {
            ++characterIndex;
            if (leftBtn) leftBtn->interactable = true;
        }
        if (characterIndex == last && rightBtn) rightBtn->interactable = false;
        Refresh();
    }

    void PlayerSelectionBackPressed() {
        Constant::LogDesignEvent("MainMenu:PlayerSelectionScreen:Hide");
        Constant::LogDesignEvent(PreferenceManager::CurrentCharacterIndex.Get() == 1
                                     ? "MainMenu:PlayerSelectionScreen:PlayerSelected:Girl"
                                     : "MainMenu:PlayerSelectionScreen:PlayerSelected:Boy");
        menu::Click();
        Show(mainCanvas, true);
        Show(playerSelectionCanvas, false);
        Show(playerSelecionUpperStrip, false);
    }

private:
    void OnStart() override {
        characterIndex = 0;
        Refresh();
    }

    void OnUpdate() override {
        if (Input::KeyPressed(Key::Escape) && !IsKeyOnUi(Key::Escape)) PlayerSelectionBackPressed();
    }

    void Refresh() {
        ActivateSelectedCharacter();
        ActivateSelectionImage();
    }

    void ActivateSelectedCharacter() {
        const int chosen = PreferenceManager::CurrentCharacterIndex.Get();
        for (int i = 0; i < characterModels.Count(); ++i) Show(characterModels[i], i == chosen);
    }

    void ActivateSelectionImage() {
        const int chosen = PreferenceManager::CurrentCharacterIndex.Get();
        for (int i = 0; i < dotsImages.Count(); ++i)
            if (dotsImages[i]) dotsImages[i]->sprite = i == chosen ? selectedDot : unSelectedDot;
        for (int i = 0; i < selectionImages.Count(); ++i) Show(selectionImages[i], i == chosen);
    }
};
COMPONENT(PlayerSelection, Component,
          FIELDS(leftBtn, rightBtn, selectedDot, unSelectedDot, mainCanvas, playerSelectionCanvas,
                 playerSelecionUpperStrip, characterModels, dotsImages, selectionImages),
          ACTIONS(PlayerSelected, LeftBtnPressed, RightBtnPressed, PlayerSelectionBackPressed));

// The subscriber's daily reward: 100 coins and 10 stars, once a whole day after the last claim.
class SubscriptionDailyRewards : public Component {
public:
    Ref<AudioSource> claimSoundEffect;
    Ref<GameObject> subscriptionDailyRewardPopup;

    void ShowSubscriptionDailyRewardPopup() {
        if (CheckRewardAvailability()) Show(subscriptionDailyRewardPopup, true);
    }

    void Claim() {
        menu::Click();
        if (claimSoundEffect) claimSoundEffect->Play();
        PreferenceManager::SetSubscriptionDailyRewardDataTime(Constant::ConvertDateTimeToString(Calendar::Now()));
        Show(subscriptionDailyRewardPopup, false);
        GiveRewards();
    }

private:
    void OnStart() override { ShowSubscriptionDailyRewardPopup(); }

    static bool CheckRewardAvailability() {
        const std::string stored = PreferenceManager::GetSubscriptionDailyRewardDateTime();
        return stored != "Now" && Calendar::Now() - Constant::ConverStringToDateTime(stored) >= DateTime::kDay;
    }

    static void GiveRewards() {
        constexpr int kCoins = 100, kStars = 10;
        Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency, kCoins, "DailyBonus", "DailyBonus");
        Constant::LogResourceEvent(ResourceFlow::Source, Constant::Currency_Star, kStars, "DailyBonus", "DailyBonus");
        PreferenceManager::SetCurrentBalance(PreferenceManager::currentBalance() + kCoins);
        PreferenceManager::CurrentStarsBalance.Add(kStars);
        if (MainMenu::Instance) MainMenu::Instance->updateCoinsValue();
        menu::ToastFor("100 coins and 10 stars have been added!");
    }
};
COMPONENT(SubscriptionDailyRewards, Component, FIELDS(claimSoundEffect, subscriptionDailyRewardPopup),
          ACTIONS(ShowSubscriptionDailyRewardPopup, Claim));

// Marks the privacy confirmation popup; it has no behaviour of its own.
class PrivacyPolicyConfirmation : public Component {};
COMPONENT(PrivacyPolicyConfirmation, Component);

// Stores the current time under `key` on its first frame when no date is stored there yet: the day from which a
// daily offer starts counting.
class FirstVisitDate : public Component {
public:
    std::string key;

private:
    void OnStart() override {
        if (key.empty()) return;
        const Stored<std::string> stored{key, "Now"};
        if (stored.Get() == "Now") stored.Set(Constant::ConvertDateTimeToString(Calendar::Now()));
    }
};
COMPONENT(FirstVisitDate, Component, FIELDS(key));
