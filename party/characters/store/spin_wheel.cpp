/*
 * Runs a prize wheel from its creation to the award. The popup manager creates it and hands it a
 * category and an item type, which starts everything: the locked items are laid out on the slots,
 * the wheel turns to its final angle, and the slot nearest to upright wins. The award is saved at
 * that moment, and the reward panel follows after a pause. Meanwhile the needle reads the wheel's
 * angle and isWheelSpinning each frame to animate its pegs and ticks.
 */
#include "party/characters/store/spin_wheel.hpp"

#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/helpers/utility.hpp"

void SpinWheelSlot::SetupSlot(Sprite sprite, const std::string& itemName, CharacterCategory category) {
    const bool isEpic = category == CharacterCategory::Epic, isRare = category == CharacterCategory::Rare;
    characterImage->sprite = sprite;
    // This label is also the item's identity: the winner's text is read back and used to unlock
    // the item, so it must stay the exact catalogue name.
    characterNameText->text = itemName;
    characterNameText->color = isEpic ? epicTextColor : isRare ? rareTextColor : commonTextColor;
    backgroundImage->sprite = isEpic ? epicBackground : isRare ? rareBackground : commonBackground;
}

void SpinWheelSlot::IncreaseScale() {
    Tween::Scale(characterImage->transform, 1.5f, 0.3f).Ease(Ease::OutBack).RealTime();
    MiniGame::SoundManager::InvokePlaySound("UnlockCharacterSound");
    won();
}

COMPONENT(SpinWheelSlot, Component,
          FIELDS(backgroundImage, characterImage, characterNameText, commonBackground, rareBackground, epicBackground,
                 commonTextColor, rareTextColor, epicTextColor, won));

Ref<SpinWheelManager> PopupsManager::SpawnSpinWheel(CharacterCategory type, UnlockItemType itemType) {
    const auto wheel = Instantiate(Resources::Load(spinWheelPath))->Get<SpinWheelManager>();
    wheel->SetSpinWheelData(type, itemType);
    return wheel;
}

void SpinWheelManager::SetSpinWheelData(CharacterCategory type, UnlockItemType itemType) {
    currentSpinWheelType = type;
    Type = itemType;
    OpenSpinWheel();
}

void SpinWheelManager::OpenSpinWheel() {
    const List<std::string> items = LoadData();
    // Besides closing the wheel, this keeps LoadSlotData from taking a remainder by zero.
    if (items.empty()) return Destroy(spinWheelPanel);
    LoadSlotData(items);
    isWheelSpinning = true;
    // The speed setting makes spinSpeed a rate, not a duration: from 0 to 114 degrees at 50 a
    // second is about 2.3 seconds.
    Tween::Turn(spinWheel, Euler({0, 0, lastRotation}), spinSpeed)
        .SpeedBased()
        .Ease(easeType)
        .RealTime()
        .OnComplete(this, &SpinWheelManager::HighlightCharacter);
}

void SpinWheelManager::LoadSlotData(const List<std::string>& items) {
    for (int index = 0; index < slots.Count(); ++index) {
        // Items repeat when there are fewer than slots: three items on eight slots give 0, 1, 2,
        // 0, 1, 2, 0, 1. With more items than slots, the first ones in catalogue order are shown.
        const std::string& item = items[index % items.Count()];
        slots[index]->SetupSlot(GetItemSprite(item), item, currentSpinWheelType);
    }
}

void SpinWheelManager::HighlightCharacter() {
    isWheelSpinning = false;
    // Picks the slot whose angle is closest to 0 on either side, which needs signed angles from
    // ConvertAngle. With slots fanned 45 degrees apart in list order and the wheel at 114, slot 5
    // stands at 339, or -21, and beats slot 6 at 384, or 24. There must be at least one slot, as
    // the result is dereferenced.
    const auto winner = *std::ranges::min_element(slots, {}, [](const Ref<SpinWheelSlot>& slot) {
        return std::abs(Utility::ConvertAngle(slot->transform->EulerAngles().z));
    });
    winner->IncreaseScale();
    SetSpinOwed(currentSpinWheelType, Type, false);
    const std::string item = winner->GetCharacterName();
    // UnlockItem runs now, while the capture is being built, and only the panel waits 1.8 seconds.
    // Quitting during the pause therefore doesn't cost the player the item, although the owed mark
    // is already cleared.
    Tween::After(this, 1.8f, [this, item, index = UnlockItem(item)] { ShowUnlockedItemPanel(index, item); });
}

// The reward panel is given its picture before the wheel, which looks that picture up, is
// destroyed.
void SpinWheelManager::ShowUnlockedItemPanel(int index, const std::string& item) {
    PopupsManager::Instance->SpawnRewardPanelSpinWheel(PopupName::PlayerUnlockpanel, index, item,
                                                       EnumName(currentSpinWheelType), Type, GetItemSprite(item));
    Destroy(spinWheelPanel);
}

List<std::string> SpinWheelManager::LoadData() const {
    if (Type == UnlockItemType::Emoji) return LockedItems(*EmojiData, currentSpinWheelType);
    if (Type == UnlockItemType::Animation) return LockedItems(*AnimationData, currentSpinWheelType);
    return LockedItems(Characters(), currentSpinWheelType);
}

int SpinWheelManager::UnlockItem(const std::string& item) {
    if (Type == UnlockItemType::Emoji) return EmojiData->UnlockEmojiandReturnIndexByName(item);
    if (Type == UnlockItemType::Animation) return AnimationData->unlockAnimationandReturnIndexByName(item);
    return Characters().UnlockCharacterandReturnIndexByName(item);
}

Sprite SpinWheelManager::GetItemSprite(const std::string& item) const {
    if (Type == UnlockItemType::Emoji) return EmojiData->GetEmojiSprite(item);
    if (Type == UnlockItemType::Animation) return AnimationData->GetSpinWheelAnimationSprite(item);
    return Characters().GetSpinWheelCharacterSprite(item);
}

COMPONENT(SpinWheelManager, Component,
          FIELDS(spinWheelPanel, spinWheel, slots, lastRotation, spinSpeed, easeType, charactersData, FootStepData,
                 EmojiData, AnimationData));

// Fans its children out around the hub.
class SpinWheelTools : public Component {
public:
    // Child 0 stays at 0 and child 3 stands at 135; at 45 degrees, eight children close the
    // circle.
    float angleDifference = 45;

private:
    void OnCreate() override { SetRotations(); }
    void SetRotations() {
        for (int index = 0; index < transform->ChildCount(); ++index)
            transform->Child(index)->SetLocalEulerAngles({0, 0, static_cast<float>(index) * angleDifference});
    }
};
COMPONENT(SpinWheelTools, Component, FIELDS(angleDifference));

namespace MiniGame {

// Each peg pushes the needle aside with a tick, and it swings back before the next.
class NeedleFortuneWheel : public Component {
public:
    Ref<SpinWheelManager> spinWheelManager;
    Ref<Transform> wheel;
    Ref<AudioSource> wheelNeedleCollision;
    float archAngle = 45;             // from peg to peg
    float intactAngle = 12;           // of which a peg touches the needle
    float rotationalOffset = 0;       // brings the start of that touch to 0
    float rotationalMultiplier = -3;  // the needle's degrees for each of the wheel's
    float bounceBackSpeed = 240;      // degrees a second

private:
    void OnUpdate() override {
        // Once the wheel stops, the needle stays where the last frame left it.
        if (!spinWheelManager->isWheelSpinning) return;
        // The position within the current peg's arc. With the default settings a wheel at 95 gives
        // 5, a touch that pushes the needle to -15, and one at 114 gives 24, which is clear of the
        // peg. The sum should not be negative, because fmod keeps the sign and the result would
        // count as a touch.
        const float phase = std::fmod(wheel->EulerAngles().z + rotationalOffset, archAngle);
        const bool touches = phase < intactAngle;
        if (touches && playSound) wheelNeedleCollision->Play();
        // Armed again only when the peg has gone, so a touch lasting many frames ticks once.
        playSound = !touches;

        // Converted to a signed angle because a needle at -36 may be read as 324, which the min
        // below would turn into 0 at once. From -36 the swing takes 0.15 seconds, and the min
        // stops it at upright.
        const float swungBack = Utility::ConvertAngle(transform->EulerAngles().z) + Time::Delta() * bounceBackSpeed;
        transform->SetEulerAngles({0, 0, touches ? phase * rotationalMultiplier : std::min(swungBack, 0.0f)});
    }

    bool playSound = true;
};
COMPONENT(NeedleFortuneWheel, Component,
          FIELDS(spinWheelManager, wheel, wheelNeedleCollision, archAngle, intactAngle, rotationalOffset,
                 rotationalMultiplier, bounceBackSpeed));

}  // namespace MiniGame
