/*
 * Shows the active missions and pays out the reward track. When the panel opens, MissionPanel
 * makes a MissionBar for each active mission, fills the track's slots, then starts a routine that
 * pays, one by one, the rewards the player's points have reached. A stored count of paid rewards
 * links the ticks to the payments and carries over between openings. Slots and rewards are paired
 * by position, so the panel needs at least as many slots as rewards, in the same order.
 */
#include "party/characters/catalogue/animation_data.hpp"
#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/catalogue/emoji_data.hpp"
#include "party/shell/missions/missions_data.hpp"
#include "services/services.hpp"

// One active mission. Its template shows the look of a completed one.
class MissionBar : public Component {
public:
    Ref<Text> missionTitle, missionData, targetPoints, missionResetAmount;
    Ref<Image> missionBarFill, icon;
    List<Sprite> icons;  // by MissionType
    int missionResetFee = 0;
    Ref<Gems> gemsSO;
    Actions dressUnfinished, dressCleared;

    void SetTitle(MissionType title, int totalMission) {
        currrentMissionType = title;
        missionTitle->text = fmt::format("{} {} times", EnumExtensions::ToFriendlyString(title), totalMission);
        // `icons` needs an entry for each MissionType, in the order of the enum.
        icon->sprite = icons[static_cast<int>(title)];
    }

    void SetMissionData(const MissionCount& data) {
        // Kept even for a completed mission, because ResetBar reads it. The early return then
        // leaves the template's completed look in place.
        missionCountData = data;
        if (data.isCompleted) return;
        missionData->text = fmt::format("{}/{}", data.currentCount, data.totalMissionCount);
        // 2 of 5 fills 0.4 of the bar. The floor of 1 avoids a division by zero when the total is
        // 0.
        missionBarFill->fill = static_cast<float>(data.currentCount) / std::max(data.totalMissionCount, 1);
        targetPoints->text = std::to_string(data.completionPoints);
        dressUnfinished();
    }

    void ResetBar() {
        if (!missionCountData.isActive || gemsSO->GemsValue < missionResetFee) return;
        // Cleared before the fee is taken, so a second press on the same bar cannot charge again.
        // This is the bar's own copy; the mission data hears of the reset through the event below.
        missionCountData.isActive = false;
        gemsSO->DecreaseGems(missionResetFee, CurrencyPlacement::ResetMission, missionResetAmount->transform);
        missionBarFill->fill = 0;
        MissionSystemEvents::InvokeResetMissionData(currrentMissionType);
        dressCleared();
    }

private:
    void OnStart() override { missionResetAmount->text = std::to_string(missionResetFee); }

    MissionCount missionCountData;
    MissionType currrentMissionType = MissionType::PlayTournament;
};
COMPONENT(MissionBar, Component,
          FIELDS(missionTitle, missionData, targetPoints, missionResetAmount, missionBarFill, icon, icons,
                 missionResetFee, gemsSO, dressUnfinished, dressCleared),
          ACTIONS(ResetBar));

// One slot of the reward track.
class MissionRewardBarData : public Component {
public:
    Ref<Image> rewardImage;
    Ref<Text> rewardAmount, rewardPoints;
    Ref<GameObject> tick;
    bool isWeekendReward = false;  // keeps its template's texts
    Actions paid;

    void SetRewardBarData(Sprite img, int amount, int points) {
        rewardImage->sprite = img;
        // A weekend slot takes only the picture. It also keeps its tick as the template has it,
        // because the line that hides the tick comes after this return.
        if (isWeekendReward) return;
        rewardAmount->text = std::to_string(amount);
        rewardPoints->text = std::to_string(points);
        tick->SetActive(false);
    }
};
COMPONENT(MissionRewardBarData, Component,
          FIELDS(rewardImage, rewardAmount, rewardPoints, tick, isWeekendReward, paid));

// Lists the active missions, and hands over the rewards of the track that have been reached since it was last open.
class MissionPanel : public Component {
public:
    Ref<Transform> missionContent;
    Ref<Image> progressBar;
    Ref<Text> playerCurrentCollectedPoints;
    Sprite gemSprite, coinSprite, characterSprite, animationSprite, emoteSprite, footStepSprite;
    Ref<GameObject> missionBar;
    Ref<AllMissionsData> missionsData;
    Ref<AllMissionsRewardData> missionRewardData;
    Ref<Currency> coins;
    Ref<Gems> gems;
    Ref<CharactersData> characters;
    Ref<CharacterAnimationData> animations;
    Ref<EmojiDataSO> emojis;

    void SpawnMissions() {
        for (const auto& [type, count] : missionsData->GetData()) {
            if (!count.isActive) continue;
            const auto bar = Instantiate(missionBar, missionContent)->Get<MissionBar>();
            bar->SetTitle(type, count.totalMissionCount);
            bar->SetMissionData(count);
        }
    }

    void SetMissionRewardBar() {
        const auto slots = object->GetAllInChildren<MissionRewardBarData>();
        const List<MissionReward>& rewards = missionRewardData->GetMissionRewards();
        for (int i = 0; i < rewards.Count(); ++i) {
            slots[i]->SetRewardBarData(GetSprite(rewards[i].rewardType), rewards[i].currencyAmount,
                                       rewards[i].targetPoints);
            // Must follow SetRewardBarData, which hides the tick. With two rewards paid, slots 0
            // and 1 are ticked.
            if (i < kRewardsPaid.Get()) slots[i]->tick->SetActive(true);
        }
        const int points = PreferenceHandler::PlayerMissionPointsCount.Get();
        playerCurrentCollectedPoints->text = std::to_string(points);
        // The bar fills in the same time that the payout waits before its first reward, so it
        // arrives as the paying begins.
        Tween::Fill(progressBar, missionRewardData->ShareOfTrack(points), kPause);
    }

    Sprite GetSprite(RewardType type) const {
        switch (type) {
            case RewardType::Gems: return gemSprite;
            case RewardType::Coins: return coinSprite;
            case RewardType::Character: return characterSprite;
            case RewardType::Animation: return animationSprite;
            case RewardType::Emotes: return emoteSprite;
            case RewardType::FootPrint: return footStepSprite;
        }
        // Reached only by a value outside the enum, and gives an empty sprite.
        return {};
    }

private:
    // How many rewards have been handed over, which is also the index of the next one due.
    static constexpr Stored<int> kRewardsPaid{"MissionRewardsPaid", 0};
    static constexpr float kPause = 0.6f;

    void OnStart() override {
        SpawnMissions();
        SetMissionRewardBar();
        Run(PayReachedRewards());
    }

    // Goes on from the first unpaid reward and stops at the first one out of reach, so the track
    // must be sorted by targetPoints. With targets 10, 20 and 30, one reward paid and 25 points,
    // it pays the second and stops at the third.
    Routine PayReachedRewards() {
        const auto slots = object->GetAllInChildren<MissionRewardBarData>();
        const List<MissionReward>& rewards = missionRewardData->GetMissionRewards();
        // Read once, so points gained while the routine runs wait until the panel is next opened.
        const int points = PreferenceHandler::PlayerMissionPointsCount.Get();
        for (int i = kRewardsPaid.Get(); rewards.HasIndex(i) && rewards[i].targetPoints <= points; ++i) {
            co_yield Seconds(kPause);
            Pay(rewards[i], slots[i]->rewardImage->transform);
            // Stored after each payment with no pause between the two. If the panel closes midway,
            // the rewards not yet paid are still due next time and the paid ones are not repeated.
            kRewardsPaid.Set(i + 1);
            slots[i]->tick->SetActive(true);
            slots[i]->paid();
        }
    }

    // Gems and coins go by amount, the unlocks by name. A FootPrint gives nothing, yet the caller
    // still counts it as paid, so it does not hold up the rewards after it.
    void Pay(const MissionReward& reward, Ref<Transform> from) {
        constexpr auto kPlacement = CurrencyPlacement::MissionReward;
        switch (reward.rewardType) {
            case RewardType::Gems: gems->IncreaseGems(reward.currencyAmount, kPlacement, from); break;
            case RewardType::Coins: coins->IncreaseCoins(reward.currencyAmount, kPlacement, from); break;
            case RewardType::Character: characters->UnlockCharacterByName(reward.name); break;
            case RewardType::Animation: animations->UnlockAnimationByName(reward.name); break;
            case RewardType::Emotes: emojis->UnlockEmojiandReturnIndexByName(reward.name); break;
            case RewardType::FootPrint: break;  // the game has none to give
        }
    }
};
COMPONENT(MissionPanel, Component,
          FIELDS(missionContent, progressBar, playerCurrentCollectedPoints, gemSprite, coinSprite, characterSprite,
                 animationSprite, emoteSprite, footStepSprite, missionBar, missionsData, missionRewardData, coins, gems,
                 characters, animations, emojis));
