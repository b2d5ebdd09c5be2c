#pragma once

#include "engine/game.hpp"

class ScaleTween;

// What a daily gift or a wheel slot pays; the names are also analytics names and match the Teaser props' stock.
ENUM(RewardItemNames, Coin, Stungun, Egg, Cake, BurgerBomb, ElectricShock, Cockroaches, IceBucket, Rat, RevolvingChair,
     Dance, GiftBoxWithPunch, HoneyBeeHive, FacePaint, SlingShot, Star);

struct RewardItem {
    RewardItemNames name = RewardItemNames::Coin;
    int rewardQuantity = 0;
    Sprite rewardThumbnail;
};
RECORD(RewardItem, name, rewardQuantity, rewardThumbnail);

// "50 Coins", "2 Stars", "1 Stun gun": a prize as a card or a toast names it.
std::string RewardLabel(RewardItemNames name, int quantity);

// One prop of the Teaser mode's stock. "TeaserProgress" is a JSON list of these, in this member order.
struct ObjectInfo {
    std::string Name;
    int index = 0;
    int quantity = 0;
    int price = 0;
};
RECORD(ObjectInfo, Name, index, quantity, price);

// Credits a reward to the balance or stock it belongs to, coins and stars multiplied by the daily gifts' week.
class GlobalInventory : public Component {
public:
    static inline Ref<GlobalInventory> globalInventoryInstance;

    List<ObjectInfo> Objects;  // the prop stock that a first start is given

    void MergeRewardInInventory(const RewardItem& rewardItem, std::string_view sourceName);
    static List<ObjectInfo> GetDataFromJson();
    // 1 in the first week of daily gifts, 2 in the second, and so on.
    static int WeekMultiplier();

private:
    void OnCreate() override { globalInventoryInstance = this; }
    void OnStart() override;
};

// One day's card of the calendar.
class DailyGiftDaysData : public Component {
public:
    Ref<GameObject> selected, locked, claimed, tomorrow, fadeEffect;
    Ref<Text> dayName, giftQuantity;
    Ref<ScaleTween> scaleTween;

    // Only `shown` of the five state objects stays up.
    void ShowOnly(const Ref<GameObject>& shown);
    void Pulse(bool on);
};

// The daily-gift calendar: one gift a day, the next one early for an advert, and a new week every seven claims.
class DailyGifts : public Component {
public:
    static inline bool isPopUpShown = false;  // opened by itself in this run

    Ref<GameObject> mainMenuObj, freeRewardPopup, claimBtn, claimNextBtn;
    List<Ref<DailyGiftDaysData>> daysDatas;
    Ref<ScrollView> scrollRect;
    Ref<AudioSource> claimSoundEffect;
    List<RewardItem> rewards;
    bool isClaimingRewardThroughVideo = false;

    void ShowDailyRewardPopup();
    void Claim();
    void ClaimWithWatchVideo();
    void Back();
    // The claim's effect without its sounds and event.
    void ClaimStep();
    static bool IsGiftAvailable();

private:
    void OnStart() override;
    void ManageUI(bool showLog);
    void MenuButtonStatus();
    void FillCards();
    void ScrollToDay();
    void RewardAfterVideo();
    Routine AfterClaim(int claimed, bool earlyOpen);
    Routine AutoShow();
};
