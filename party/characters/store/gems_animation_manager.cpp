/*
 * Ties the gem counter to its two events while it is enabled. The stored balance is shown first on
 * enabling, which catches up with changes made while it wasn't listening.
 */
#include "party/characters/store/gems_animation_manager.hpp"

#include "services/prefs/preference_handler.hpp"

void GemsAnimationManager::OnEnable() {
    ShowBalance();
    AnimateGems.Add(this, &GemsAnimationManager::AnimateGem);
    DeductGemAnimation.Add(this, &GemsAnimationManager::DeductionGemsAnimation);
}

void GemsAnimationManager::OnDisable() {
    AnimateGems.RemoveAll(this);
    DeductGemAnimation.RemoveAll(this);
}

int GemsAnimationManager::Balance() const { return PreferenceHandler::Gems.Get(); }

COMPONENT(GemsAnimationManager, CounterAnimation, FIELDS(gemsUIText));
