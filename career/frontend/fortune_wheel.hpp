#pragma once

#include "career/frontend/rewards.hpp"

class MoveTween;
class TeaserModeUIController;

// One spin attempt: each entry is a slot number from 1 to 8, and each entry is as likely as the others.
struct Probabilty {
    List<int> indexesForResults;
};
RECORD(Probabilty, indexesForResults);

// One of the wheel's eight slots.
class FortuneWheelSlot : public Component {
public:
    RewardItemNames name = RewardItemNames::Coin;
    Ref<Text> rewardQuantity;
    Ref<Image> rewardThumbnail;
    Ref<GameObject> selectedImage;  // the won slot's highlight
};

// The prize wheel of the career menu and of the Teaser mode: the first spin is free, the others are for an advert.
// The prize is drawn from the attempt's table, and the wheel is turned to it.
class FortuneWheel : public Component {
public:
    static constexpr float kSpinSeconds = 15;
    static constexpr float kSlotDegrees = 45;

    List<RewardItem> rewards;  // slot k, counted from 1, pays rewards[k - 1]
    List<Ref<FortuneWheelSlot>> fortuneWheelSlots;
    List<Probabilty> wheelSpinProbability;
    Ref<Transform> fortuneWheel;
    Ref<GameObject> fortuneWheelPopup, freeSpinBtn, watchVideoAndSpinBtn, backBtn;
    Ref<GameObject> rewardRecievedPopup, congratulationText, rewardRecievedClaimBtn, rewardItemBaseEffect,
        visualBgEffect;
    Ref<Image> rewardThumbnail;
    Ref<Text> rewardQuantity;
    Ref<Image> bundleWithCharacterImg, kidOnTheCornerImg;
    List<Sprite> bundlesWithCharacter, kidsOnTheCorner;  // by career character
    Ref<GameObject> giftBoxInTeaserMode;
    Ref<AudioSource> menuBgSound, effectSound;

    bool isWheelSpinning = false;
    int index = 1;  // the won slot, counted from 1
    int continuousSpin = -1;

    void ShowFortuneWheel();
    void Spin();
    void WatchVideoForSpin();
    void ClaimReward();
    void HideFortuneWheel();
    // In the Teaser mode: the gift box that opens the wheel appears once an advert is ready.
    void CheckFortuneWheelInTeaserMode();
    // The slot whose middle the needle points at, for a wheel turned by `degrees`; counted from 0.
    static int SlotUnderNeedle(float degrees, int slots);
    // Where the wheel stops for a slot counted from 1, after `turns` whole turns.
    static float StopAngle(int slot, int turns) { return turns * 360.0f - (slot - 1) * kSlotDegrees + 22.5f; }

private:
    std::string rewardText_;
    int spinsOwed_ = 0;  // watched adverts whose spin has not begun
    // The count that the spin under way draws from. It is stored only as the wheel stops, with the prize, so that a
    // spin cut short by the program's end is still to come.
    int spinCount_ = -1;

    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnSpinEnd();
    static Sprite ForCharacter(const List<Sprite>& pictures);
    Routine SwapPictures();
    Routine ShowGiftBoxLater();
    Routine ClosePopupAfterSlide();
};

// Ticks over the pegs between the slots while the wheel turns.
class NeedleFortuneWheel : public Component {
public:
    Ref<FortuneWheel> fortuneWheel;
    Ref<Transform> wheel;
    float bounceBackSpeed = 200, rotationalOffset = 0, archAngle = 45, intactAngle = 12, rotationalMultiplier = -2;
    Ref<AudioSource> wheelNeedleCollision;
    bool playSound = true;

private:
    void OnFixedUpdate() override;
};

// The Teaser classroom's gift box, which comes up when an advert is to be had: a tap opens the wheel, unless the
// store, the time-over popup or the leaving question is up.
class FortuneWheelAsGift : public Component {
public:
    Ref<TeaserModeUIController> teaserModeUIController;
    Ref<FortuneWheel> fortuneWheel;

    void OpenWheel();
};
