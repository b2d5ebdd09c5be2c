/*
 * Keeps the player's name in the preferences with no copy of its own. It listens for the name
 * event from loading onwards, so raising that event is enough to save a name.
 */
#include "party/characters/profile/player_profile_data.hpp"

#include "party/shell/menu/main_menu_events.hpp"
#include "services/prefs/preference_handler.hpp"

void PlayerProfileData::OnLoad() { MainMenuEvents::UpdatePlayerName.Add(this, &PlayerProfileData::SetPlayerName); }
std::string PlayerProfileData::GetPlayerName() const { return PreferenceHandler::CurrentPlayerName.Get(); }
void PlayerProfileData::SetPlayerName(std::string playerName) { PreferenceHandler::CurrentPlayerName.Set(playerName); }

ASSET(PlayerProfileData, Asset);
