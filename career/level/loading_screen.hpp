#pragma once

#include "services/constants/career_names.hpp"

namespace Vantrel_5 {

// The objective screen of "LoadingScene": types the level's objective, offers stock items and advert rewards, loads
// "GamePlay" behind it and stays over the level, with game time stopped, until Continue.
class LoadingScreen : public Component {
public:
    static inline Ref<LoadingScreen> instance;

    bool isFake = false;  // a display-only copy over another scene
    Ref<Text> objectiveText;
    float typingDuration = 4;  // real seconds
    Ref<Text> CoinsCount, StarsCount;
    Ref<GameObject> RecommendedItem, BottomItemPanel;
    List<ItemName> itemsforSlot1, itemsforSlot2, itemsforSlot3, itemsforSlot4;
    List<ItemName> itemsToBuy{ItemName::NONE, ItemName::NONE, ItemName::NONE, ItemName::NONE};
    List<Ref<Image>> slotImages;
    List<Ref<Text>> priceTexts;
    List<Ref<GameObject>> buyButtons;
    Ref<GameObject> CoinsButton, StarButton;  // every child but the last is the offer; the last says it was received
    Ref<GameObject> InfinityEnergy;
    Ref<Text> PercentageProgress;
    Ref<Image> progressFill;
    Ref<GameObject> ProgressBoundary, Continue;
    Ref<AudioClip> buttonclicksound, otherClip;

    float percentage = 0;       // 0 to 100
    bool isLoadingDLC = false;  // the episode's chapter is being fetched: the bar creeps and the level waits
    bool CoinRewardTap = false, StarRewardTap = false;

    void BuyBtnEvent(int slot);
    void RADFORCOINS();
    void RADFORSTARS();
    // The play button: game time runs, the level's first task starts and the play is counted.
    void OnContinuePressed();
    void RewardAfterRadTestButton();
    void RewardStarsAfterRadTestButton();
    void OnAdShown();
    void OnAdNotShown();
    void DLCHandler_onDownloadCompleteEvent();

    // The first candidate that is not in stock and not in another slot; the level's own recommendations when there
    // are no candidates.
    ItemName GetRecommendedItem(const List<ItemName>& candidates) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Progress();
    Routine DestroyLater();
    void ShowOffer(bool coins);
    void ShowReceived(Ref<GameObject> button);
    void RefreshBalances();

    std::shared_ptr<SceneLoad> asyncOperation;
    bool isLogPrintedAlready = false;
};

}  // namespace Vantrel_5
