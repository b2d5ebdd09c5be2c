#pragma once

#include "party/characters/store/locked_items.hpp"

class SpinWheelSlot : public Component {
public:
    Ref<Image> backgroundImage, characterImage;
    Ref<Text> characterNameText;
    Sprite commonBackground, rareBackground, epicBackground;
    Color commonTextColor, rareTextColor, epicTextColor;
    Actions won;

    void SetupSlot(Sprite sprite, const std::string& itemName, CharacterCategory category);
    void IncreaseScale();
    const std::string& GetCharacterName() const { return characterNameText->text; }
};

// The wheel that a card wall sells. It turns to a fixed angle and awards the item that is then under the needle.
class SpinWheelManager : public Component {
public:
    Ref<GameObject> spinWheelPanel;
    Ref<Transform> spinWheel;
    List<Ref<SpinWheelSlot>> slots;
    float lastRotation = 114;
    float spinSpeed = 50;  // degrees a second
    Ease easeType = Ease::OutQuad;
    Ref<CharactersData> charactersData, FootStepData;
    Ref<EmojiDataSO> EmojiData;
    Ref<CharacterAnimationData> AnimationData;
    bool isWheelSpinning = false;

    // With nothing left to win, it closes.
    void SetSpinWheelData(CharacterCategory type, UnlockItemType itemType);

private:
    void OpenSpinWheel();
    void LoadSlotData(const List<std::string>& items);
    void HighlightCharacter();
    void ShowUnlockedItemPanel(int index, const std::string& item);

    // These go to the catalogue of the wheel's kind of item.
    List<std::string> LoadData() const;
    int UnlockItem(const std::string& item);
    Sprite GetItemSprite(const std::string& item) const;
    CharactersData& Characters() const { return Type == UnlockItemType::Footsteps ? *FootStepData : *charactersData; }

    UnlockItemType Type = UnlockItemType::Skins;
    CharacterCategory currentSpinWheelType = CharacterCategory::Common;
};
