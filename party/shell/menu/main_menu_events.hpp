#pragma once

#include "engine/game.hpp"

// How the panels, the popups and the character code of the main menu talk to each other. Raise one by calling it.
namespace MainMenuEvents {

// These replace whatever stands in a container with a character that plays the given controller.
inline Event<Ref<Transform>, Ref<AnimatorController>> SpawnCurrentCharacter;
inline Event<Ref<Transform>, Ref<AnimatorController>, Ref<Transform>, int> SpawnCurrentCharacterWithEmoji;
inline Event<Ref<Transform>, Ref<AnimatorController>, int> SpawnUnlockedCharacterSpinWheel;
inline Event<Ref<Transform>, Ref<AnimatorController>, std::string> SpawnCurrentCharacterXpReward;

inline Event<> SpawnCharacterOnMainMenu, ResetCharacterRotation;
inline Event<std::string> UpdatePlayerName;
inline Event<> SetUserProfileIcon, SetPricingTournament, TournamentTutorial;
inline Event<> CheckForXpUpdate, CheckForLevelUpdate;
inline Event<bool> EnableCoinBar, SetButtonsOverlay;
inline Event<int> RegisterOfflineEarningNotification;  // hours
inline Event<> UnRegisterOfflineEarningNotification;

}  // namespace MainMenuEvents
