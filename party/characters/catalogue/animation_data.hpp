/*
 * Declares the idle animation catalogue and the asset that holds the player's choice from it. The
 * choice is an index into the catalogue's list, while unlocking goes by name, and
 * GetAnimationIndexWithName leads from one to the other. A name also completes the resource paths
 * of the model and the sprite, so renaming an entry means renaming its resources too.
 */
#pragma once

#include "party/characters/catalogue/unlocks.hpp"

struct AnimatonInfo : IUnlockableItem {
    std::string animationName;  // also names its template and picture
    // Starts as the catalogue's default and is overwritten in place by an unlock, as there is no
    // separate record of progress.
    int unlockStatus = kLocked;
    CharacterCategory animationCategory = CharacterCategory::Common;
    int AnimationIndex = 0;

    std::string Name() const override { return animationName; }
    CharacterCategory Category() const override { return animationCategory; }
    int UnlockStatus() const override { return unlockStatus; }
};
RECORD(AnimatonInfo, animationName, unlockStatus, animationCategory, AnimationIndex);

struct AllAnimationList {
    List<AnimatonInfo> allAnimations;
};
RECORD(AllAnimationList, allAnimations);

class CharacterAnimationData;

// The chosen idle animation (Party/CurrentAnimation).
class CurrentAnimation : public Asset {
public:
    // A copy of the stored preference, read in OnLoad. Change it through SetValue, which writes
    // both; a direct assignment would not be saved.
    int Value = 0;
    Ref<CharacterAnimationData> AnimationData;

    int GetValue() const { return Value; }
    void SetValue(int value);

private:
    void OnLoad() override;
};

// The idle animations (Party/Animations). The entries are saved whole, so an entry's status is the player's own.
class CharacterAnimationData : public Asset {
public:
    ::AllAnimationList AllAnimationList;
    // The leading :: reaches the class, whose name this member hides inside the catalogue.
    Ref<::CurrentAnimation> CurrentAnimation;
    // The name is appended as it is, so the closing slash has to be part of this value.
    std::string resourcesPath = "AllAnimation/";

    const List<AnimatonInfo>& GetAllAnimations() const { return AllAnimationList.allAnimations; }
    int GetAnimationCount() const { return GetAllAnimations().Count(); }
    // Does no range check of its own: the index has to lie from 0 to GetAnimationCount() - 1.
    const AnimatonInfo& GetAnimationInfoWithIndex(int index) const { return GetAllAnimations()[index]; }
    const std::string& GetAnimationName(int index) const { return GetAnimationInfoWithIndex(index).animationName; }
    CharacterCategory GetAnimationCatagory(int index) const { return GetAnimationInfoWithIndex(index).Category(); }
    int GetAnimationIndexWithName(std::string_view name) const;  // 0 when there is none

    void UnlockAnimationByName(const std::string& name);
    int unlockAnimationandReturnIndexByName(const std::string& name);

    // A new model that plays it.
    Ref<GameObject> SpawnAnimation(int index) const;
    Sprite GetAnimtionSprite(const std::string& name) const { return Sprite::Load("AllAnimationSpriteAtlas/" + name); }
    Sprite GetAnimtionSpriteAtIndex(int index) const { return GetAnimtionSprite(GetAnimationName(index)); }
    Sprite GetSpinWheelAnimationSprite(const std::string& name) const { return GetAnimtionSprite(name); }

private:
    void OnLoad() override;
    void LoadProgress();
    void SaveProgress() const;
};
