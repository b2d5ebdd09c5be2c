/*
 * Runs the popups that offer characters in the menu. The single and dual offers pick from the
 * locked characters on creation and tie each claim button to a name; a claim plays a rewarded
 * advert, and its reward starts a trial, selects the character and closes the popup. When no
 * advert is ready, a message slides in instead and the popup stays open. The carnival offer
 * unlocks nothing itself: it presents three fixed characters and either closes or leads to the
 * wardrobe.
 */
#include "party/characters/offers/character_offers.hpp"

#include "party/characters/wardrobe/character_selection.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/menu/menu_animations.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "services/services.hpp"

List<std::string> UnlcokCharacterVGP::LockedNames() const {
    List<std::string> names;
    for (const CharactersUnlockData& record : CharactersData->GetAllCharacters())
        if (record.UnlockStatus == kLocked) names.Add(record.CharacterName);
    return names;
}

void UnlcokCharacterVGP::SpawnCharacter(Ref<Transform> container, const std::string& name,
                                        Ref<AnimatorController> controller, Ref<Text> nameText, Ref<Button> claim) {
    CurrentCharacter->Present(CharactersData->GetCharacterIndexWithName(name), container, controller);
    nameText->text = name;
    // The name is copied into the handler, which runs long after this call. In the dual offer it
    // is what tells the two buttons apart.
    claim->clicked.Add(this, [this, name] { UnlockByRAD(name); });
}

// The single and dual offers do their own setup in OnCreate, which leaves this shared start in
// force for both.
void UnlcokCharacterVGP::OnStart() {
    NoThanksBtn->clicked.Add(this, &UnlcokCharacterVGP::NoThanksButtonPressed);
    GAHandler::LogDesignEvent("VGP:Show");
    // Requested as the popup starts, to give the advert time to load before a claim is pressed.
    MediationHandler::Instance->LoadRewardedVideo();
}

void UnlcokCharacterVGP::UnlockByRAD(const std::string& name) {
    MediationHandler& adverts = *MediationHandler::Instance;
    // The trial hangs on the reward callback, so showing the advert does not start it by itself.
    if (adverts.IsRewardedAdReady())
        return adverts.ShowRewardedVideo(RewardedPlacement::CharacterUnlockVgb,
                                         {this, [this, name] { UnlockByRADListener(name); }});
    // Asks again, so that a later press may find an advert ready.
    adverts.LoadRewardedVideo();
    CantPlayGameText(Utilities::AdsNotAvailableText());
    GAHandler::LogDesignEvent("VGP:NoAdsAvailable:{}", name);
}

void UnlcokCharacterVGP::UnlockByRADListener(const std::string& name) {
    CharactersData->StartTrial(name);
    // The selection is stored as a catalogue index, so the name has to be looked up first.
    CurrentCharacter->SetValue(CharactersData->GetCharacterIndexWithName(name));
    PanelAnimation->OnClickBackBtn();
    GAHandler::LogDesignEvent("VGP:CharacterUnlockByRad:{}", name);
}

void UnlcokCharacterVGP::NoThanksButtonPressed() {
    GAHandler::LogDesignEvent("VGP:Close");
    PanelAnimation->OnClickBackBtn();
}

void UnlcokCharacterVGP::CantPlayGameText(const std::string& message) {
    constexpr float kOffScreen = -600;
    NoAdsText->SetActive(true);
    NoAdsText->text = message;
    // A second press may come while the message is still moving. Stopping the old sequence keeps
    // two of them from pulling the text in different directions.
    _adSequence.Kill();
    // Half a second in, one second at rest and half a second out: the message takes two seconds
    // and ends out of sight, though still active.
    _adSequence = Tween::Sequence(this)
                      .Then(Tween::LocalPositionX(NoAdsText->transform, inScreenPos, 0.5f))
                      .Wait(1)
                      .Then(Tween::LocalPositionX(NoAdsText->transform, kOffScreen, 0.5f));
}

COMPONENT(UnlcokCharacterVGP, Component,
          FIELDS(CharactersData, CurrentCharacter, PanelAnimation, NoAdsText, NoThanksBtn));

class SingleCharacterVGPs : public UnlcokCharacterVGP {
public:
    Ref<Transform> characterContainer;
    Ref<AnimatorController> CharacterAnimator;
    Ref<Button> ClaimBtn;
    Ref<Text> CharacterNameText;

private:
    void OnCreate() override {
        // Where the no-advert message comes to rest in this layout; CantPlayGameText slides it
        // there.
        inScreenPos = 150;
        List<std::string> candidates = LockedNames();
        // Leaves before the random pick, which needs at least one name.
        if (candidates.empty()) return Destroy(object);
        // Drops the character offered last time: with three locked, the pick is between the other
        // two. A sole candidate is kept even if it was the last offer, as removing it would leave
        // nothing to pick.
        if (candidates.Count() > 1) candidates.Remove(PreferenceHandler::UnlockVGPCharacter.Get());
        const std::string characterName = Random::Pick(candidates);
        PreferenceHandler::UnlockVGPCharacter.Set(characterName);  // the next offer is another one
        SpawnCharacter(characterContainer, characterName, CharacterAnimator, CharacterNameText, ClaimBtn);
    }
};
COMPONENT(SingleCharacterVGPs, UnlcokCharacterVGP,
          FIELDS(characterContainer, CharacterAnimator, ClaimBtn, CharacterNameText));

class DualCharacterVGPs : public UnlcokCharacterVGP {
public:
    Ref<Transform> LeftCharacterContainer, RightCharacterContainer;
    Ref<AnimatorController> LeftAnimator, RightAnimator;
    Ref<Button> LeftClaimBtn, RightClaimBtn;
    Ref<Text> LeftCharacterNameText, RightCharacterNameText;

private:
    void OnCreate() override {
        inScreenPos = 20;
        List<std::string> names = LockedNames();
        if (names.Count() < 2) return Destroy(object);
        // Taking the first two entries of a shuffled list fills both sides from different records
        // without drawing again.
        Random::Shuffle(names);
        SpawnCharacter(LeftCharacterContainer, names[0], LeftAnimator, LeftCharacterNameText, LeftClaimBtn);
        SpawnCharacter(RightCharacterContainer, names[1], RightAnimator, RightCharacterNameText, RightClaimBtn);
    }
};
COMPONENT(DualCharacterVGPs, UnlcokCharacterVGP,
          FIELDS(LeftCharacterContainer, RightCharacterContainer, LeftAnimator, RightAnimator, LeftClaimBtn,
                 RightClaimBtn, LeftCharacterNameText, RightCharacterNameText));

// The names are matched to places by position: left, middle, right. The list therefore needs at
// least three entries, each known to the catalogue.
void CarnivalCharacterVGP::OnCreate() {
    NoThanksBtn->clicked.Add(this, &CarnivalCharacterVGP::NoThanksButtonPressed);
    GetNowButton->clicked.Add(this, &CarnivalCharacterVGP::GetNowButtonPress);
    const auto spawn = [this](int place, Ref<Transform> container, Ref<AnimatorController> controller) {
        const int index = CharactersData->GetCharacterIndexWithName(unlockCharacterNames[place]);
        CharactersData->CurrentCharacter->Present(index, container, controller);
    };
    spawn(0, LeftCharacterContainer, LeftAnimator);
    spawn(1, MiddleCharacterContainer, MiddleAnimator);
    spawn(2, RightCharacterContainer, RightAnimator);
    GAHandler::LogDesignEvent("CarnivalCharacterVGP:Show");
}

void CarnivalCharacterVGP::NoThanksButtonPressed() {
    GAHandler::LogDesignEvent("CarnivalCharacterVGP:Close");
    PreferenceHandler::CarnivalCharacterPanel.Set(1);
    PanelAnimation->OnClickBackBtn();
    // The manager is set only when the tutorial opened this offer, and the tutorial then carries
    // on from here.
    if (mainTutorialManager) MainMenuEvents::TournamentTutorial();
}

void CarnivalCharacterVGP::GetNowButtonPress() {
    // Disabled at once, so that a second press cannot open the wardrobe again while this popup is
    // closing.
    GetNowButton->SetEnabled(false);
    GAHandler::LogDesignEvent("CarnivalCharacterVGP:JumpToShop");
    PopupsManager::Instance->ShowPopup(PopupName::CharacterCustomizationPanel);
    // Raised after the wardrobe popup has been requested, because it is the wardrobe that has to
    // turn to the carnival's characters.
    CharacterSelection::carnivalPanelCategory();
    PanelAnimation->OnClickBackBtn();
}

COMPONENT(CarnivalCharacterVGP, Component,
          FIELDS(CharactersData, PanelAnimation, LeftCharacterContainer, MiddleCharacterContainer,
                 RightCharacterContainer, LeftAnimator, MiddleAnimator, RightAnimator, NoThanksBtn, GetNowButton,
                 tutorialHand, unlockCharacterNames));

// The manager may be empty, which hides the tutorial hand. It is handed over once the popup
// exists, so the setup in OnCreate does not depend on it.
void PopupsManager::ShowCarnivalCharacterVGP(Ref<MainTutorialManager> manager) {
    ShowPopup(PopupName::CarnivalCharactersVGP)->Get<CarnivalCharacterVGP>()->SetReference(manager);
}
