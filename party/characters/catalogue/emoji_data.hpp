#pragma once

#include "party/characters/catalogue/unlocks.hpp"
#include "party/shell/currency/currency.hpp"

ENUM(EmoteType, StaticEmoji, AnimatedEmoji);

struct EmojiInfo : IUnlockableItem {
    std::string EmojiName;  // also names its emote and picture
    int unlockStatus = kLocked;
    CharacterCategory EmojiCategory = CharacterCategory::Common;
    int animationIndex = 0;  // the "Blend" of Animators/Emotes that acts an animated one out
    EmoteType type = EmoteType::StaticEmoji;
    int price = 0;
    CurrencyType currencyType = CurrencyType::Coins;

    std::string Name() const override { return EmojiName; }
    CharacterCategory Category() const override { return EmojiCategory; }
    int UnlockStatus() const override { return unlockStatus; }
};
RECORD(EmojiInfo, EmojiName, unlockStatus, EmojiCategory, animationIndex, type, price, currencyType);

struct AllEmojiList {
    List<EmojiInfo> allEmojis;
};
RECORD(AllEmojiList, allEmojis);

struct EmojiUnlockData {
    std::string emojiName;
    int UnlockStatus = kLocked;
};
RECORD(EmojiUnlockData, emojiName, UnlockStatus);

struct SavedEmojiData {
    List<EmojiUnlockData> allEmojiData;
};
RECORD(SavedEmojiData, allEmojiData);

// The four emojis that the player takes into the games (Party/CurrentEmoji), as catalogue indexes.
class CurrentEmoji : public Asset {
public:
    List<int> GetValues() const { return LoadIntArray(); }
    void SetValues(int buttonIndex, int imageValue);
    // Goes back to the first four when a slot names none of so many emojis.
    void KeepWithin(int emojiCount);

private:
    List<int> LoadIntArray() const;
    void SaveIntArray(const List<int>& array);
};

// The catalogue (Party/Emojis) and what the player owns of it. Saved record i belongs to entry i.
class EmojiDataSO : public Asset {
public:
    ::AllEmojiList AllEmojiList;
    Ref<::CurrentEmoji> CurrentEmoji;
    std::string resourcesPathEmojiPrefab = "EmotePrefab/";

    const List<EmojiInfo>& GetAllEmoji() const { return AllEmojiList.allEmojis; }
    int GetTotalEmojiCount() const { return GetAllEmoji().Count(); }
    const EmojiInfo& GetEmojiInfoWithIndex(int index) const { return GetAllEmoji()[index]; }
    const List<EmojiUnlockData>& GetAllSavedEmojis() const { return emojiSavedData.allEmojiData; }
    const EmojiUnlockData& GetSavedEmojiWithIndex(int index) const { return GetAllSavedEmojis()[index]; }
    const std::string& GetEmojiName(int index) const { return GetSavedEmojiWithIndex(index).emojiName; }
    CharacterCategory GetEmojiCatagory(int index) const { return GetEmojiInfoWithIndex(index).EmojiCategory; }
    int GetPrice(int index) const { return GetEmojiInfoWithIndex(index).price; }
    CurrencyType GetCurrencyType(int index) const { return GetEmojiInfoWithIndex(index).currencyType; }

    void UnlockEmojiByIndex(int index);
    int UnlockEmojiandReturnIndexByName(const std::string& name);  // 0 when there is none

    Sprite GetEmojiSprite(const std::string& name) const { return Sprite::Load("Emojis/" + name); }
    Sprite GetEmojiSprite(int index) const { return GetEmojiSprite(GetEmojiName(index)); }
    Sprite GetCurrentSelectEmojiSpritesByIndex(int slot) const {
        return GetEmojiSprite(CurrentEmoji->GetValues()[slot]);
    }

    // A new emote, which pops up and is gone again after two seconds.
    Ref<GameObject> SpawnEmoji(int index, Ref<Transform> parent = nullptr) const;
    // One that pops up again and again, for a menu.
    Ref<GameObject> SpawnLastingEmoji(int index, Ref<Transform> parent) const;

private:
    void OnLoad() override;
    void LoadProgress();
    void SaveProgress() const;

    SavedEmojiData emojiSavedData;
};
