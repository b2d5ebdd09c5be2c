/*
 * Shows a prize from the wheel in a popup and lets the player put it on at once if it is a
 * character. SpawnRewardPanelSpinWheel opens the popup, stores the prize's index and picture, then
 * has the view built from them. The kinds of prize share one panel and differ in what is spawned
 * and which buttons show. Equipping writes the index to the current character, refreshes the main
 * menu and closes the popup after a short delay.
 */
#include "party/characters/store/locked_items.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"

// Presents what the wheel has awarded. A character can be put on right away.
class PlayerUnlockScript : public Component {
public:
    Ref<Transform> characterSpawnPoint, EmojiSpawnPoint;
    Ref<AnimatorController> playerAnimator, emojiAppearAnimatorController, idleAnimationsController;
    Ref<Text> Name, Category;
    Ref<Image> Item;
    Ref<GameObject> confetti, EquipCharacterBtn, EquipEmotesBtn;
    Ref<Button> EquipBtn;
    Ref<CurrentCharacter> currentCharacter;

    void SetRewardData(int index, Sprite img) {
        itemIndex_ = index;
        Item->sprite = img;
    }

    // Needs SetRewardData first: the spawn calls read itemIndex_, which would otherwise still be 0
    // and show the first catalogue entry. A skin gets the character button alone, an emoji the
    // emotes button and the picture, an animation the emotes button without the picture.
    void ShowUnlockReward(const std::string& itemName, const std::string& category, UnlockItemType itemType) {
        NameAndCategory(itemName, category);
        const bool isSkin = itemType == UnlockItemType::Skins;
        EquipCharacterBtn->SetActive(isSkin);
        EquipEmotesBtn->SetActive(!isSkin);
        Item->SetActive(itemType == UnlockItemType::Emoji);

        if (isSkin) {
            MainMenuEvents::SpawnUnlockedCharacterSpinWheel(characterSpawnPoint, playerAnimator, itemIndex_);
        } else if (itemType == UnlockItemType::Emoji) {
            MainMenuEvents::SpawnCurrentCharacterWithEmoji(characterSpawnPoint, emojiAppearAnimatorController,
                                                           EmojiSpawnPoint, itemIndex_);
        } else if (itemType == UnlockItemType::Animation) {
            MainMenuEvents::SpawnCurrentCharacter(characterSpawnPoint, idleAnimationsController);
            // Has to follow the spawn, since the Animator is looked up among the spawn point's
            // children.
            characterSpawnPoint->GetInChildren<Animator>()->SetFloat("Blend", static_cast<float>(itemIndex_));
        }
    }

    void Destroy() { engine::Destroy(object); }

private:
    void OnStart() override {
        MiniGame::SoundManager::PlayButtonClickSfx();
        EquipBtn->clicked.Add(this, &PlayerUnlockScript::EquipReward);
    }

    void NameAndCategory(const std::string& itemName, const std::string& category) {
        Name->text = itemName;
        Category->text = category;
    }

    // Uses itemIndex_ as a character index, so it fits a Skins prize only. The value is set before
    // the two menu calls so that they can pick up the new choice. The popup stays for 0.9 seconds
    // to let the confetti be seen.
    void EquipReward() {
        confetti->SetActive(true);
        currentCharacter->SetValue(itemIndex_);
        MainMenuEvents::SpawnCharacterOnMainMenu();
        MainMenuEvents::SetUserProfileIcon();
        Tween::After(this, 0.9f, &PlayerUnlockScript::Destroy);
    }

    int itemIndex_ = 0;  // in the catalogue of its kind
};
COMPONENT(PlayerUnlockScript, Component,
          FIELDS(characterSpawnPoint, EmojiSpawnPoint, playerAnimator, emojiAppearAnimatorController,
                 idleAnimationsController, Name, Category, Item, confetti, EquipCharacterBtn, EquipEmotesBtn, EquipBtn,
                 currentCharacter),
          ACTIONS(Destroy));

void PopupsManager::SpawnRewardPanelSpinWheel(PopupName popupName, int index, const std::string& name,
                                              const std::string& category, UnlockItemType itemType, Sprite itemImage) {
    const auto reveal = ShowPopup(popupName)->Get<PlayerUnlockScript>();
    reveal->SetRewardData(index, itemImage);
    reveal->ShowUnlockReward(name, category, itemType);
}
