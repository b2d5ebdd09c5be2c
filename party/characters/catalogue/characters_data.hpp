#pragma once

#include "party/characters/catalogue/unlocks.hpp"
#include "party/shell/currency/currency.hpp"

struct CharacterInfo : IUnlockableItem {
    std::string CharacterName;  // also names its model and pictures
    int Price = 0;
    float CharacterScale = 1;
    int unlockStatus = kLocked;
    CharacterCategory characterCategory = CharacterCategory::Common;
    ::UnlockType UnlockType = ::UnlockType::Both;
    CurrencyType currencyType = CurrencyType::Coins;
    bool IsBroolJourneyCharacter = false;  // earned on the experience road

    std::string Name() const override { return CharacterName; }
    CharacterCategory Category() const override { return characterCategory; }
    int UnlockStatus() const override { return unlockStatus; }
};
RECORD(CharacterInfo, CharacterName, Price, CharacterScale, unlockStatus, characterCategory, UnlockType, currencyType,
       IsBroolJourneyCharacter);

struct AllCharacterList {
    List<CharacterInfo> AllCharacters;
};
RECORD(AllCharacterList, AllCharacters);

struct CharactersUnlockData {
    std::string CharacterName;
    int UnlockStatus = kLocked;
};
RECORD(CharactersUnlockData, CharacterName, UnlockStatus);

struct SavedCharactersData {
    List<CharactersUnlockData> AllCharacterProgress;
};
RECORD(SavedCharactersData, AllCharacterProgress);

class CharactersData;
class EmojiDataSO;

// The chosen character (Party/CurrentCharacter). It also stands characters in the menus' containers.
class CurrentCharacter : public Asset {
public:
    int Value = 0;
    Ref<CharactersData> charactersData;
    Ref<EmojiDataSO> EmojiData;

    int GetValue() const { return Value; }
    void SetValue(int value);
    // Empties the container and stands the character of that index in it.
    Ref<GameObject> Place(int index, Ref<Transform> container, Ref<AnimatorController> controller) const;
    // The same, in one of the three standing poses at random.
    Ref<GameObject> Present(int index, Ref<Transform> container, Ref<AnimatorController> controller) const;

private:
    void OnLoad() override;
};

// The catalogue (Party/Characters) and what the player owns of it. Saved record i belongs to entry i.
class CharactersData : public Asset {
public:
    ::AllCharacterList AllCharacterList;
    Ref<::CurrentCharacter> CurrentCharacter;
    std::string resourcesPath = "AllCharacters/";
    std::string resourcesRagdollPath = "RagdollCharacters/";
    std::string saveKey = "CharactersUnlockData";  // each catalogue needs its own

    int GetCharactersCount() const { return AllCharacterList.AllCharacters.Count(); }
    List<CharactersUnlockData> GetAllCharacters() const;
    const CharactersUnlockData& GetSavedCharacterByIndex(int index) const;
    const CharacterInfo& GetCharacterInfoWithIndex(int index) const { return AllCharacterList.AllCharacters[index]; }
    const CharacterInfo& GetCurrentCharacterInfo() const { return GetCharacterInfoWithIndex(CurrentCharacter->Value); }
    int GetCharacterIndexWithName(std::string_view name) const;  // 0 when there is none
    const std::string& GetCharacterName(int index) const { return GetCharacterInfoWithIndex(index).CharacterName; }
    const std::string& GetCurrentPlayerName() const { return GetCharacterName(CurrentCharacter->Value); }
    CharacterCategory GetCharacterCatagory(int index) const { return GetCharacterInfoWithIndex(index).Category(); }
    int GetPrice(int index) const { return GetCharacterInfoWithIndex(index).Price; }
    CurrencyType GetCurrencyType(int index) const { return GetCharacterInfoWithIndex(index).currencyType; }
    UnlockType GetUnlockType(int index) const { return GetCharacterInfoWithIndex(index).UnlockType; }
    int GetCharacterUnlockStatusByName(std::string_view name) const;

    // Owning the character on trial ends the trial.
    void UnlockCharacterByName(const std::string& name);
    int UnlockCharacterandReturnIndexByName(const std::string& name);
    void UnlockCharacterByNameForRAD(const std::string& name) { SetStatus(name, kOnTrial); }
    void LockCharacter(const std::string& name) { SetStatus(name, kLocked); }
    // Lends a character until the next level, in place of the one that was on trial.
    void StartTrial(const std::string& name);

    // Each makes a new model.
    Ref<GameObject> SpawnCharacter(int index) const { return GetCharacterPrefabWithName(GetCharacterName(index)); }
    Ref<GameObject> GetCurrentCharacter() const { return SpawnCharacter(CurrentCharacter->Value); }
    Ref<GameObject> GetCharacterPrefabWithName(const std::string& name) const;
    Ref<GameObject> GetRagdollCurrentCharacter() { return GetRagdollCharacterPrefabWithName(GetCurrentPlayerName()); }
    Ref<GameObject> GetRagdollCharacterPrefabWithName(const std::string& name);
    // The character last asked for as a ragdoll.
    const std::string& GetBotCharactername() const { return BotCharacterName; }

    Sprite GetCharacterSprite(int index) const { return GetCharacterSprite(GetCharacterName(index)); }
    Sprite GetCharacterSprite(const std::string& name) const { return Sprite::Load("AllCharacterSprite/" + name); }
    Sprite GetCharacterIconSprite(const std::string& name) const { return Sprite::Load("CharactersIcon/" + name); }
    Sprite GetCurrentCharacterIcon() const { return GetCharacterIconSprite(GetCurrentPlayerName()); }
    Sprite GetSpinWheelCharacterSprite(const std::string& name) const {
        return Sprite::Load("AllSpinCharacterSpriteAtlas/" + name);
    }

private:
    void OnLoad() override;
    void LoadCharacters();
    void SaveCharacters() const;
    void SetStatus(const std::string& name, int status);

    SavedCharactersData charactersSavedData;
    std::string BotCharacterName;
};
