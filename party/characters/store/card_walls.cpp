/*
 * Sells wheel spins from store pages, one page for each kind of item and one card for each
 * category. A card finds its page's wall in its parents and asks it for the pictures, the price
 * and the payment. The concrete walls differ only in their item type and in the catalogue they
 * read. A paid spin is recorded as owed before the wheel opens, so the price falls to 0 until the
 * wheel has made its award. After a payment the card spawns the wheel and destroys the store
 * panel.
 */
#include "party/characters/store/locked_items.hpp"
#include "party/characters/store/store_handler.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

// What one spin of the wheel costs, in coins.
class SpinWheelPrice : public Asset {
public:
    int CommonCharacterUnlockFee = 0, RareCharacterUnlockFee = 0, EpicCharacterUnlockFee = 0;
};
ASSET(SpinWheelPrice, Asset, FIELDS(CommonCharacterUnlockFee, RareCharacterUnlockFee, EpicCharacterUnlockFee));

// A page of the store that sells spins for one kind of item, with a card for each category below it.
class BaseCardWallManager : public Component {
public:
    Ref<SpinWheelPrice> price;
    Ref<Currency> currency;

    virtual UnlockItemType Type() const = 0;
    // Pictures of what is still to be won.
    virtual List<Sprite> GetSpritesData(CharacterCategory category) const = 0;

    // An owed spin comes before the fee table. If a Rare spin costs 500 and was paid for but never
    // awarded, this returns 0, the card reads FREE and the next tap takes no coins.
    int GetPrice(CharacterCategory category) const {
        if (IsSpinOwed(category, Type())) return 0;
        switch (category) {
            case CharacterCategory::Common: return price->CommonCharacterUnlockFee;
            case CharacterCategory::Rare: return price->RareCharacterUnlockFee;
            case CharacterCategory::Epic: return price->EpicCharacterUnlockFee;
            default: return 0;
        }
    }

    // Returns false with nothing changed when the balance is too low; a balance equal to the price
    // is enough. With 400 coins and a price of 500 nothing is taken, while 500 coins go down to 0
    // and the spin becomes owed. The wheel clears that mark when it picks its winner.
    bool DeductCurrency(int amount, CharacterCategory category, Ref<Transform> flyTo) {
        if (currency->GetValue() < amount) return false;
        const bool isEmote = Type() == UnlockItemType::Emoji;
        currency->DecreaseCoins(amount, isEmote ? CurrencyPlacement::EmotesUnlock : CurrencyPlacement::CharacterUnlock,
                                flyTo);
        SetSpinOwed(category, Type(), true);
        return true;
    }

protected:
    // The pointer to the picture getter lets one loop serve catalogues whose getters have
    // different names. Pictures keep the order of LockedItems, and the list is empty once nothing
    // is locked.
    template <class Catalogue>
    static List<Sprite> FilterData(const Catalogue& catalogue, CharacterCategory category,
                                   Sprite (Catalogue::*pictureOf)(const std::string&) const) {
        List<Sprite> pictures;
        for (const std::string& item : LockedItems(catalogue, category)) pictures.Add((catalogue.*pictureOf)(item));
        return pictures;
    }
};
COMPONENT(BaseCardWallManager, Component, FIELDS(price, currency));

class SkinsCardWallManager : public BaseCardWallManager {
public:
    Ref<CharactersData> Data;

    UnlockItemType Type() const override { return UnlockItemType::Skins; }
    List<Sprite> GetSpritesData(CharacterCategory category) const override {
        return FilterData(*Data, category, &CharactersData::GetCharacterSprite);
    }
};
COMPONENT(SkinsCardWallManager, BaseCardWallManager, FIELDS(Data));

// Reuses the skin wall whole, since footsteps are also held in a CharactersData asset. The
// separate type gives them their own owed mark and sends the wheel to its footstep catalogue.
class FootStepsCardWallManager : public SkinsCardWallManager {
    UnlockItemType Type() const override { return UnlockItemType::Footsteps; }
};
COMPONENT(FootStepsCardWallManager, SkinsCardWallManager);

class EmotesCardWallManager : public BaseCardWallManager {
public:
    Ref<EmojiDataSO> emotesData;

    UnlockItemType Type() const override { return UnlockItemType::Emoji; }
    List<Sprite> GetSpritesData(CharacterCategory category) const override {
        return FilterData(*emotesData, category, &EmojiDataSO::GetEmojiSprite);
    }
};
COMPONENT(EmotesCardWallManager, BaseCardWallManager, FIELDS(emotesData));

class AnimationsCardWallManager : public BaseCardWallManager {
public:
    Ref<CharacterAnimationData> animationData;

    UnlockItemType Type() const override { return UnlockItemType::Animation; }
    List<Sprite> GetSpritesData(CharacterCategory category) const override {
        return FilterData(*animationData, category, &CharacterAnimationData::GetAnimtionSprite);
    }
};
COMPONENT(AnimationsCardWallManager, BaseCardWallManager, FIELDS(animationData));

// One card of any wall. It turns through what its category still holds, and sells a spin for it.
class BaseCardwallButtonManager : public Component {
public:
    CharacterCategory characterCategory = CharacterCategory::Common;
    Ref<Image> imageComponent;
    float flipSpeed = 1;     // degrees a frame
    float flipInterval = 2;  // seconds
    Ref<Button> buyButton;
    Ref<Text> panelText, priceText;
    Color textColor;
    Ref<GameObject> StorePanel, OverlayPanel;

    void OnButtonClicked() {
        // The overlay doubles as the lock for all cards that share it: it goes up on payment and
        // stays up during the 1.5 seconds before the wheel opens.
        if (OverlayPanel->IsActive()) return;  // a second finger, on another card
        MiniGame::SoundManager::PlayButtonClickSfx();
        const bool paid =
            Manager->DeductCurrency(Manager->GetPrice(characterCategory), characterCategory, buyButton->transform);
        if (paid) {
            OverlayPanel->SetActive(true);
            buyButton->interactable = false;
            Tween::After(this, 1.5f, &BaseCardwallButtonManager::OpenSpinWheel);
        } else {
            StoreHandler::OpenCoinsStore();
            StoreHandler::ShowNoAdsToast("Not enough coins!");
        }
        GAHandler::LogDesignEvent("Store:Skins:SkinType{}:{}", characterCategory,
                                  paid ? "GetRandomSkin" : "NotEnoughResource");
    }

private:
    static constexpr const char* MORE_COMMING = "More Items Coming Soon";

    void OnCreate() override {
        Manager = GetInParent<BaseCardWallManager>();
        // Pictures and price are read once, when the card is created. A finished purchase destroys
        // the store panel, so cards created later read them afresh.
        filteredImages = Manager->GetSpritesData(characterCategory);
        buyButton->SetActive(!filteredImages.empty());
        const int cost = Manager->GetPrice(characterCategory);
        priceText->text = cost > 0 ? std::to_string(cost) : "FREE";
        panelText->text = filteredImages.empty()
                              ? MORE_COMMING
                              : fmt::format("Get Random <color={}>{}</color> {}", ToUpper(textColor.Hex()),
                                            EnumName(characterCategory), EnumName(Manager->Type()));
    }

    void OnEnable() override {
        // A flip that was broken off may have left the picture at an angle.
        TurnFace(0);
        // Starting the routine with no pictures would index an empty list here and divide by zero
        // in FlipImage.
        if (filteredImages.empty()) return;
        imageComponent->sprite = filteredImages[currentIndex];
        Run(AutoFlip());
    }

    void OpenSpinWheel() {
        PopupsManager::Instance->SpawnSpinWheel(characterCategory, Manager->Type());
        Destroy(StorePanel);
    }

    Routine AutoFlip() {
        for (;;) {
            co_yield Seconds(flipInterval);
            co_yield FlipImage();
        }
    }

    // Turns the picture edge-on, swaps it where the change can't be seen, and turns it back. At 1
    // degree a frame that is 91 frames out (0 to 90) and 90 back (90 to 1). flipSpeed must be
    // above 0 or the first loop never ends.
    Routine FlipImage() {
        for (float angle = 0; angle <= 90; angle += flipSpeed) {
            TurnFace(angle);
            co_yield NextFrame();
        }
        // Wraps after the last picture: with three, index 2 goes to 0. A single picture simply
        // follows itself.
        currentIndex = (currentIndex + 1) % filteredImages.Count();
        imageComponent->sprite = filteredImages[currentIndex];
        for (float angle = 90; angle > 0; angle -= flipSpeed) {
            TurnFace(angle);
            co_yield NextFrame();
        }
        // The loop stops before 0, and a step that doesn't divide 90 stops further off: a step of
        // 4 ends at 2 degrees.
        TurnFace(0);
    }

    void TurnFace(float degrees) { imageComponent->transform->SetLocalEulerAngles({0, degrees, 0}); }

    Ref<BaseCardWallManager> Manager;
    List<Sprite> filteredImages;
    int currentIndex = 0;
};
COMPONENT(BaseCardwallButtonManager, Component,
          FIELDS(characterCategory, imageComponent, flipSpeed, flipInterval, buyButton, panelText, priceText, textColor,
                 StorePanel, OverlayPanel),
          ACTIONS(OnButtonClicked));
