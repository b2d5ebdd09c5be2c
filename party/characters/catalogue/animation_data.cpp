/*
 * Restores the idle animations and the chosen index from the preferences, and writes changes back
 * at once. The saved list replaces the asset's own list only if every entry in it passes a check.
 * OnLoad then tests the chosen index against whichever list won, so the list has to be loaded
 * first.
 */
#include "party/characters/catalogue/animation_data.hpp"

#include "services/prefs/preference_handler.hpp"

void CurrentAnimation::OnLoad() { Value = PreferenceHandler::CurrentAnimation.Get(); }
void CurrentAnimation::SetValue(int value) { PreferenceHandler::CurrentAnimation.Set(Value = value); }

void CharacterAnimationData::OnLoad() {
    LoadProgress();
    if (!GetAllAnimations().HasIndex(PreferenceHandler::CurrentAnimation.Get())) CurrentAnimation->SetValue(0);
}

void CharacterAnimationData::LoadProgress() {
    // The lookup gives 0 for an unknown name, so the name is compared back to tell a real match
    // from that fallback. With Idle and Wave in the asset, a saved Spin finds index 0, which is
    // Idle, and fails.
    const auto canBeShown = [this](const AnimatonInfo& entry) {
        return GetAnimationName(GetAnimationIndexWithName(entry.animationName)) == entry.animationName &&
               entry.animationCategory != CharacterCategory::All;
    };
    const auto saved = ReadRecord<::AllAnimationList>(PreferenceHandler::AllAnimationInfo);
    // One failing entry rejects the whole save, and the asset's own list is then stored over it.
    if (saved && !saved->allAnimations.empty() && std::ranges::all_of(saved->allAnimations, canBeShown))
        AllAnimationList = *saved;
    else
        SaveProgress();
}

void CharacterAnimationData::SaveProgress() const { PreferenceHandler::AllAnimationInfo.Set(ToJson(AllAnimationList)); }

int CharacterAnimationData::GetAnimationIndexWithName(std::string_view name) const {
    for (int index = 0; index < GetAnimationCount(); ++index)
        if (GetAnimationName(index) == name) return index;
    return 0;
}

void CharacterAnimationData::UnlockAnimationByName(const std::string& name) {
    // Goes on after a match, so entries that share the name are unlocked together.
    for (AnimatonInfo& entry : AllAnimationList.allAnimations)
        if (entry.animationName == name) entry.unlockStatus = kOwned;
    SaveProgress();
}

int CharacterAnimationData::unlockAnimationandReturnIndexByName(const std::string& name) {
    UnlockAnimationByName(name);
    return GetAnimationIndexWithName(name);
}

Ref<GameObject> CharacterAnimationData::SpawnAnimation(int index) const {
    return Instantiate(Resources::Load(resourcesPath + GetAnimationName(index)));
}

ASSET(CharacterAnimationData, Asset, FIELDS(AllAnimationList, CurrentAnimation, resourcesPath));
ASSET(CurrentAnimation, Asset, FIELDS(AnimationData));
