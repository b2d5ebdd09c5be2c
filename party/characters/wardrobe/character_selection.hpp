#pragma once

#include "party/characters/catalogue/characters_data.hpp"
#include "party/characters/wardrobe/tiles.hpp"

class SkinSelection;

// The price on the Buy button.
class BuyButtonDataSet : public Component {
public:
    Ref<Image> currencyImage;
    Ref<Text> priceText;
    Sprite coinsSprite, gemsSprite;

    void SetButtonDetails(CurrencyType type, int price);
    void SetCaption(Sprite icon, const std::string& caption);
};

// The wardrobe (Popups/CharacterCustomizationPanel): the preview, the grid and the buttons that its three tabs share.
class CharacterSelection : public Component {
public:
    // Turns an open wardrobe to the carnival's characters.
    static inline Event<> carnivalPanelCategory;
    // Where messages rise: over the Buy button, and over the Try button.
    static constexpr float kOverBuy = -668, kOverTry = -230;

    Ref<::CharactersData> CharactersData;
    Ref<::CurrentCharacter> CurrentCharacter;
    Ref<Currency> currency;
    Ref<Gems> gems;
    Ref<Button> SelectAll, SelectCommon, SelectRare, SelectEpic;
    Sprite categoryNormalSprite, categorySelectedSprite;
    Ref<SkinSelection> _skins;
    List<Ref<GameObject>> CustombtnsHighlightedSprite;
    Ref<GameObject> lockIconOnNameBG, TickIconOnNameBG;
    Ref<Text> CharacterNameText, NoAdsText;
    Ref<Transform> CharacterContainer;
    Ref<AnimatorController> currentAnimator;
    Ref<Button> BuyButton, TryButton, UseButton;
    Ref<Button> skinCustomizeButton, animationCustomizeButton, emojiCustomizeButton;
    List<Sprite> CharacterBtnBG;                 // by category
    List<Ref<GameObject>> CharacterCategoryTag;  // by category
    Ref<PoolManager> buttonsPool;
    List<Ref<SelectionButttonData>> CharactersButtons;  // tile i stands for item i of the open tab

    void OnCloseButtonPress();
    // In place of the last tab's.
    void AddCategoryButtonListeners(Callback<CharacterCategory> filter) { filter_ = std::move(filter); }
    void UpdateButtonStates(CharacterCategory selectedCategory);
    void CutsomizeButtonInteractibility(bool status);
    void DisablePreviousCustomBtn();
    void CantPlayGameText(const std::string& message, float xPos);
    // Takes the price, or says that the player is short of it.
    bool Charge(CurrencyType type, int price, CurrencyPlacement placement);

    void UpdateDisplayCharacter(int index);
    void PlayOnPreview(Ref<AnimatorController> controller, int blend);
    Ref<Animator> PreviewAnimator() const { return _character->GetInChildren<Animator>(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void SetupCategrotyForCarnivalGameVGP();
    void CarnivalGameVGP();
    List<std::pair<Ref<Button>, CharacterCategory>> CategoryButtons() const;

    Ref<GameObject> _character;
    Callback<CharacterCategory> filter_;
    Tween _adSequence;
};
