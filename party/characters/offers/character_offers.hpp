#pragma once

#include "party/characters/catalogue/characters_data.hpp"

class MainTutorialManager;
class PanelAnimation;

// Base of the popups that lend a locked character for an advert (Popups/SingleCharacterVGP, Popups/DualCharacterVGP).
// They draw their characters when they are created, and close themselves when too few are locked.
class UnlcokCharacterVGP : public Component {
public:
    Ref<::CharactersData> CharactersData;
    Ref<::CurrentCharacter> CurrentCharacter;
    Ref<::PanelAnimation> PanelAnimation;
    Ref<Text> NoAdsText;
    Ref<Button> NoThanksBtn;

protected:
    List<std::string> LockedNames() const;
    // Shows a character, and lets the button claim it.
    void SpawnCharacter(Ref<Transform> container, const std::string& name, Ref<AnimatorController> controller,
                        Ref<Text> nameText, Ref<Button> claim);

    float inScreenPos = 0;

private:
    void OnStart() override;
    void UnlockByRAD(const std::string& name);
    void UnlockByRADListener(const std::string& name);
    void NoThanksButtonPressed();
    void CantPlayGameText(const std::string& message);

    Tween _adSequence;
};

// Shows off the carnival's three characters and leads to them in the wardrobe (Popups/CarnivalCharactersVGP).
class CarnivalCharacterVGP : public Component {
public:
    Ref<::CharactersData> CharactersData;
    Ref<::PanelAnimation> PanelAnimation;
    Ref<Transform> LeftCharacterContainer, MiddleCharacterContainer, RightCharacterContainer;
    Ref<AnimatorController> LeftAnimator, MiddleAnimator, RightAnimator;
    Ref<Button> NoThanksBtn, GetNowButton;
    Ref<GameObject> tutorialHand;  // shown when the first-run tutorial opened the offer
    List<std::string> unlockCharacterNames;

    void SetReference(Ref<MainTutorialManager> manager) {
        mainTutorialManager = manager;
        tutorialHand->SetActive(static_cast<bool>(manager));
    }

private:
    void OnCreate() override;
    void NoThanksButtonPressed();
    void GetNowButtonPress();

    Ref<MainTutorialManager> mainTutorialManager;
};
