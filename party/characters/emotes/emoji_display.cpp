/*
 * Puts the emoji of a chosen slot at the player's head, replacing the one shown before. At start
 * the button manager folds the row away, then gives each button its picture and a click handler
 * that carries its slot number. A press passes that number to the display manager, which looks up
 * the selected value, spawns the emoji and plays a sound.
 */
#include "party/characters/catalogue/emoji_data.hpp"
#include "party/shell/sound/sound_manager.hpp"

// Shows the player's emotes in a mini-game, and folds their row of buttons in and out.
class EmojiDisplayManager : public Component {
public:
    Ref<EmojiDataSO> emojiData;
    Ref<CurrentEmoji> CurrentSelectedEmojis;
    Ref<Transform> playerHeadTransform;  // the player's "EmotePoint" unless set
    Ref<Transform> EmojiContainerPanel;
    Ref<GameObject> OpenBtn, CloseBtn;

    void OpenButton() { Fold(true); }
    void CloseButton() { Fold(false); }
    Sprite AssingSpriteToEmojiContainer(int slot) const { return emojiData->GetCurrentSelectEmojiSpritesByIndex(slot); }

    void DisplayEmoji(int slot) {
        // The previous emoji goes first, even when there is no head to put a new one on.
        ClearEmojis();
        if (!playerHeadTransform) return;
        emojiObject = emojiData->SpawnEmoji(CurrentSelectedEmojis->GetValues()[slot], playerHeadTransform);
        MiniGame::SoundManager::InvokePlaySound("Pop");
    }

private:
    void OnStart() override {
        const Ref<GameObject> player = FindWithTag("Player");
        if (!playerHeadTransform && player) playerHeadTransform = player->transform->FindDescendant("EmotePoint");
        // With no head, either set beforehand or found under the tagged player, there is nowhere
        // to show an emoji, so it switches itself off.
        SetActive(static_cast<bool>(playerHeadTransform));
    }

    void ClearEmojis() { Destroy(emojiObject); }

    void Fold(bool open) {
        EmojiContainerPanel->SetActive(open);
        OpenBtn->SetActive(!open);
        CloseBtn->SetActive(open);
    }

    Ref<GameObject> emojiObject;
};
COMPONENT(EmojiDisplayManager, Component,
          FIELDS(emojiData, CurrentSelectedEmojis, playerHeadTransform, EmojiContainerPanel, OpenBtn, CloseBtn),
          ACTIONS(OpenButton, CloseButton));

// Button i shows and plays the emoji of slot i.
class EmojiButtonManager : public Component {
public:
    Ref<EmojiDisplayManager> emojiDisplayManager;
    List<Ref<Button>> emojiButtons;

private:
    void OnStart() override {
        emojiDisplayManager->CloseButton();
        for (int slot = 0; slot < emojiButtons.Count(); ++slot) {
            // The slot is captured by value, so the third button still sends 2 after the loop has
            // ended.
            emojiButtons[slot]->clicked.Add(this, [this, slot] { emojiDisplayManager->DisplayEmoji(slot); });
            emojiButtons[slot]->Get<Image>()->sprite = emojiDisplayManager->AssingSpriteToEmojiContainer(slot);
        }
    }
};
COMPONENT(EmojiButtonManager, Component, FIELDS(emojiDisplayManager, emojiButtons));
