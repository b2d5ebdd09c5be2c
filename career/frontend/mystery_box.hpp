#pragma once

#include "services/constants/career_names.hpp"

ENUM(MysteryBoxItem, ITEMS, CURRENCY);

// One thing a box may hold: a stock item, or coins, energy or stars, with the quantities it may come in.
struct MysteryBoxObjects {
    std::string name;
    ItemName itemName = ItemName::COINS;
    List<int> quantity;
    std::string ITemName;  // what the claim panel calls it
    Sprite ItemImage;
};
RECORD(MysteryBoxObjects, name, itemName, quantity, ITemName, ItemImage);

// What a turned box held.
struct GetClickedOBjects {
    ItemName name = ItemName::COINS;
    int quantity = 0;
    MysteryBoxItem type = MysteryBoxItem::ITEMS;
    std::string Item_Name;  // plural: "Push Pins", "Batteries"
    Sprite ItemImage;

    // "25 Coins", "1 Star", "1 Mop": how the prize reads on its box and on the claim panel.
    std::string Label() const;
};
RECORD(GetClickedOBjects, name, quantity, type, Item_Name, ItemImage);

class MysteryBoxHandler;

// One face-down box. It is filled as the panel opens and turned by a tap.
class MysteryBoxAssigning : public Component {
public:
    static inline Ref<MysteryBoxAssigning> instance;

    List<MysteryBoxObjects> itemsforMysteryBox, currencyforMysteryBox;
    Ref<Image> ItemImage;  // under the lid
    Ref<Text> amount;      // what the box held, once turned
    Ref<GameObject> lid;
    Ref<AudioSource> flipSound;
    bool CheckIsItemAssigning = false, CheckIsCurrencyAssigning = false;
    int ItemOrCurrencyIndex = 0, quantityindex = 0;
    Ref<MysteryBoxHandler> mysteryBoxHandler;

    void On_Button_Flip();
    void ItemOrCurrencyAssigningHandle(MysteryBoxItem kind, Ref<MysteryBoxAssigning> box);
    // Face down again, ready for the next deal.
    void Cover();

private:
    void OnCreate() override;
    void Turn();
};

// The mystery-box panel: a few boxes are turned, and what they held is paid, doubled or tripled for an advert.
class MysteryBoxHandler : public Component {
public:
    static inline int ItemsAssignedCount = 0;  // item boxes dealt in this run; three at most

    List<Ref<Button>> Images;
    List<GetClickedOBjects> getClickedObj;
    int BUTTONPRESSEDFIXEDCOUNT = 3;
    Ref<GameObject> OverlayMysteryPanel, NoThanks, Confettis;
    List<Ref<Image>> SelectedItem;
    List<Ref<Text>> ShowItem_name;
    List<Ref<GameObject>> RAdReward_TwoX_ThreeXBtn;  // x2, then x3
    List<Ref<GameObject>> Reward2XText, Reward3XText, CoinsReward25Text, CoinsReward50Text, CoinsReward75Text;
    int multipliervalue = 1;
    int buttonnumber = 0;

    void TwoX_ThreeXRAD(int multiplier);
    void No_Thanks();
    // A box has been turned and holds this.
    void Turned(const GetClickedOBjects& found);

private:
    bool credited_ = false;  // this deal has been paid

    void OnEnable() override;
    void ShowClaimPanel();
    void OfferMultiplier();
    void ShowNoThanks();
    void Credit();
    void ResetPanel();
    Routine OpenOverlayLater();
    Routine CloseAfterConfetti();
};
