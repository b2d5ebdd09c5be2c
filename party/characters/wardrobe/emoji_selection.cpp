/*
 * Lets the player look at emojis, buy them and assign them to slots. A tap on a tile previews the
 * emoji and offers Buy or Use. Buying charges through the shared panel, unlocks the emoji and then
 * redraws from the saved data. Use only opens the replace panel; a tap on a slot there starts a
 * routine that puts lookedAt_ into that slot. The equipped strip and the replace buttons are both
 * redrawn from the same slots.
 */
#include "party/characters/catalogue/emoji_data.hpp"
#include "party/characters/wardrobe/character_customization.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

// The emojis' tab: buy one, and put it into one of the four slots that the games offer.
class EmojiSelection : public CharacterCustomization {
public:
    Ref<AnimatorController> _animatorController;  // its "Blend" is an emoji's animationIndex
    Ref<::CurrentEmoji> CurrentEmoji;
    Ref<EmojiDataSO> emojiData;
    Ref<GameObject> emojiContainer;  // the strip of the equipped ones
    List<Ref<Image>> UsedEmojis;
    Ref<GameObject> EmojiReplacePanel, BlockButtonClickOverlaPanel;
    Ref<Image> selectedEmoji;
    List<Ref<Button>> replaceEmojiButtons;  // the first child of each shows its slot
    Ref<Text> ReplacingText;
    Sprite ClickedSprite, DefaultSprite;
    Ref<GameObject> parcticleSystem;
    Ref<Transform> SpawnPointForEmoji;

    void InitializeEmojis() {
        GAHandler::LogDesignEvent("Customization:EmoteSelection");
        Open();
        // After Open, which closes this tab too and so hides the strip.
        emojiContainer->SetActive(true);
        SetUsedEmojis();
        // Another tab may have left a different character or animation on the preview, so the
        // equipped character is presented afresh.
        _characterSelection->UpdateDisplayCharacter(_characterSelection->CurrentCharacter->Value);
        // Starts on the emoji in the last slot, so there must be at least one. It is equipped, so
        // Use stays hidden, and Open has hidden Buy.
        UpdateUI(CurrentEmoji->GetValues().back());
    }

private:
    void OnStart() override {
        // Wired once for the component's life. The slot is captured, while lookedAt_ is read at
        // the tap, so the buttons follow whatever emoji is being looked at.
        for (int slot = 0; slot < replaceEmojiButtons.Count(); ++slot)
            replaceEmojiButtons[slot]->clicked.Add(this,
                                                   [this, slot] { Run(UpdateCurrentEmojiData(slot, lookedAt_)); });
    }

    int ItemCount() const override { return emojiData->GetTotalEmojiCount(); }
    Item ItemAt(int index) const override {
        return {emojiData->GetEmojiName(index), emojiData->GetEmojiSprite(index), emojiData->GetEmojiCatagory(index),
                emojiData->GetSavedEmojiWithIndex(index).UnlockStatus, CheckIfEmojiIsSelected(index)};
    }
    void OnTileClicked(int index) override { OnClickEmojiSelectButton(index); }
    void OnUseClicked(int index) override { SetCurrentEmoji(index); }
    // Also runs when this tab is itself about to open, and when it was not the open one.
    void Close() override {
        emojiContainer->SetActive(false);
        ConfettiParticle(false);
        Destroy(currentSpawnedEmoji);
    }

    bool CheckIfEmojiIsSelected(int index) const { return CurrentEmoji->GetValues().Contains(index); }
    bool IsLocked(int index) const { return ItemAt(index).status == kLocked; }

    void ConfettiParticle(bool status) {
        parcticleSystem->SetActive(status);
        // The particles go to the tile of lookedAt_, so UpdateUI must have set it before this is
        // called with true.
        SetUnlockParticles(status ? lookedAt_ : -1);
    }

    // One slot number indexes both lists, so there must be a replace button for each image in
    // UsedEmojis.
    void SetUsedEmojis() {
        for (int slot = 0; slot < UsedEmojis.Count(); ++slot) {
            UsedEmojis[slot]->sprite = emojiData->GetCurrentSelectEmojiSpritesByIndex(slot);
            replaceEmojiButtons[slot]->transform->Child(0)->Get<Image>()->sprite = UsedEmojis[slot]->sprite;
        }
    }

    void OnClickEmojiSelectButton(int index) {
        ConfettiParticle(false);
        MainMenuEvents::ResetCharacterRotation();
        // An equipped emoji is not looked at: the tile, the buttons and the preview stay as they
        // were, with only the particles and the rotation reset.
        if (CheckIfEmojiIsSelected(index)) return;
        UpdateUI(index);
        UpdateEmojiSelection(index);
        // Takes the emoji's animationIndex, not its catalogue index as the idle animations do.
        _characterSelection->PlayOnPreview(_animatorController, emojiData->GetEmojiInfoWithIndex(index).animationIndex);
        // The spawned emoji lasts until it is destroyed, so the previous one goes first or both
        // would be on show.
        Destroy(currentSpawnedEmoji);
        currentSpawnedEmoji = emojiData->SpawnLastingEmoji(index, SpawnPointForEmoji);
    }

    void UpdateEmojiSelection(int index) {
        const Ref<Button> buy = _characterSelection->BuyButton;
        buy->Get<BuyButtonDataSet>()->SetButtonDetails(emojiData->GetCurrencyType(index), emojiData->GetPrice(index));
        Offer(buy, IsLocked(index), {this, [this, index] { UnlockEmojiWithCurrency(index); }});
    }

    void UnlockEmojiWithCurrency(int index) {
        // Checked again at the tap, so an emoji that is already unlocked is not charged a second
        // time.
        if (!IsLocked(index)) return;
        const EmojiInfo& info = emojiData->GetEmojiInfoWithIndex(index);
        const bool paid = _characterSelection->Charge(info.currencyType, info.price, CurrencyPlacement::EmotesUnlock);
        GAHandler::LogDesignEvent("Customization:EmoteSelection:{}{}:{}", paid ? "UnlockBy" : "NotEnough",
                                  info.currencyType, info.EmojiName);
        if (!paid) return;
        emojiData->UnlockEmojiByIndex(index);
        // Both updates read the saved status and so follow the unlock: the first shows Use, the
        // second hides Buy.
        UpdateUI(index);
        UpdateEmojiSelection(index);
        ConfettiParticle(true);
        MiniGame::SoundManager::InvokePlaySound("UnlockCharacterSound");
    }

    // Changes no slot yet. The locked check is needed because a tile's own use button leads here
    // as well as the shared one.
    void SetCurrentEmoji(int index) {
        if (IsLocked(index)) return;
        ConfettiParticle(false);
        selectedEmoji->sprite = emojiData->GetEmojiSprite(index);
        ReplacingText->text = "Select Emote To be Replaced";
        EmojiReplacePanel->SetActive(true);
    }

    // Takes 2 seconds: 0.8 of waiting, then 1.2 to show the result. The overlay blocks taps
    // throughout, so a second replacement can't start in between, and it must be lifted at the
    // end. The emoji is passed by value and stays the same across the waits.
    Routine UpdateCurrentEmojiData(int buttonIndex, int imageValue) {
        const Ref<Image> face = replaceEmojiButtons[buttonIndex]->Get<Image>();
        BlockButtonClickOverlaPanel->SetActive(true);
        face->sprite = ClickedSprite;
        ReplacingText->text = "Waiting";
        co_yield RealSeconds(0.8f);

        CurrentEmoji->SetValues(buttonIndex, imageValue);
        SetUsedEmojis();
        // Redraws both tiles involved. If slot 1 held emoji 9 and gets 12, tile 9 turns from
        // selected to unlocked and tile 12 from clickedUnlock to selected, which also hides Use.
        UpdateUI(imageValue);
        ReplacingText->text = "Emote Replaced";
        Tween::PunchScale(face->transform, 0.3f, 0.4f).RealTime();
        MiniGame::SoundManager::InvokePlaySound("Sparkle");
        co_yield RealSeconds(1.2f);

        face->sprite = DefaultSprite;
        EmojiReplacePanel->SetActive(false);
        BlockButtonClickOverlaPanel->SetActive(false);
    }

    Ref<GameObject> currentSpawnedEmoji;
};
COMPONENT(EmojiSelection, CharacterCustomization,
          FIELDS(_animatorController, CurrentEmoji, emojiData, emojiContainer, UsedEmojis, EmojiReplacePanel,
                 BlockButtonClickOverlaPanel, selectedEmoji, replaceEmojiButtons, ReplacingText, ClickedSprite,
                 DefaultSprite, parcticleSystem, SpawnPointForEmoji),
          ACTIONS(InitializeEmojis));
