/*
 * Fills the wardrobe with the idle animations, plays the one looked at on the preview character
 * and equips those that are unlocked. The base class lays out the tiles from ItemAt and calls back
 * on a tap. A look updates the shared tiles and buttons first, then the preview. For a locked
 * animation the shared Buy button becomes a hint that leads to a message and takes no payment.
 */
#include "party/characters/catalogue/animation_data.hpp"
#include "party/characters/wardrobe/character_customization.hpp"
#include "party/shell/menu/main_menu_events.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/constants/utilities.hpp"

// The idle animations' tab. They are not for sale: they are won on the store's wheel.
class AnimationSelection : public CharacterCustomization {
public:
    Ref<::CurrentAnimation> CurrentAnimation;
    Ref<CharacterAnimationData> animationData;
    Ref<AnimatorController> _animatorController;  // its "Blend" is the catalogue index
    Sprite wheelSprite;

    void InitializeAnimations() {
        Open();
        // Open has reset lookedAt_ to -1, so this tap on the equipped animation gets past the
        // check for a repeated look.
        OnClickAnimationSelectButton(CurrentAnimation->Value);
    }

private:
    int ItemCount() const override { return animationData->GetAnimationCount(); }
    Item ItemAt(int index) const override {
        const AnimatonInfo& info = animationData->GetAnimationInfoWithIndex(index);
        return {EnumExtensions::SpaceBeforeCapitals(info.animationName), animationData->GetAnimtionSpriteAtIndex(index),
                info.animationCategory, info.unlockStatus, index == CurrentAnimation->Value};
    }
    void OnTileClicked(int index) override { OnClickAnimationSelectButton(index); }
    void OnUseClicked(int index) override { SetCurrentAnimation(index); }

    void OnClickAnimationSelectButton(int index) {
        if (index == lookedAt_) return;
        MainMenuEvents::ResetCharacterRotation();
        UpdateUI(index);
        // Plays on whichever character is already on show, so a skin must have been displayed
        // before this tab opens; the wardrobe's OnStart sees to that.
        _characterSelection->PlayOnPreview(_animatorController, index);
        const Ref<Button> buy = _characterSelection->BuyButton;
        // Set on each look because the Buy button is shared, and the other tabs leave a price and
        // a currency picture on it.
        buy->Get<BuyButtonDataSet>()->SetCaption(wheelSprite, "WIN IT");
        Offer(buy, ItemAt(index).status == kLocked, {this, &AnimationSelection::PointToStore});
    }

    void PointToStore() {
        _characterSelection->CantPlayGameText("Spin for it in the Store!", CharacterSelection::kOverBuy);
    }

    void SetCurrentAnimation(int index) {
        if (ItemAt(index).status == kLocked) return;
        // Comes before UpdateUI, which asks ItemAt what is equipped, and ItemAt compares the index
        // with this value.
        CurrentAnimation->SetValue(index);
        UpdateUI(index);
        MiniGame::SoundManager::InvokePlaySound("Sparkle");
    }
};
COMPONENT(AnimationSelection, CharacterCustomization,
          FIELDS(CurrentAnimation, animationData, _animatorController, wheelSprite), ACTIONS(InitializeAnimations));
