#pragma once

#include "engine/game.hpp"

// A member's name is also its scene's name: Scenes::Load(EnumName(game)).
ENUM(GameName, None, StatueRun, TileRun, HexaDoors, Slap, RainbowTiles, JokerCard, SkyJump, RopeWalk, StoneJump,
     BombBattle, ArcheryShot, Shortcut, TugofWarGame, RopeJump);
ENUM(SceneNames, Splash, MainMenu, Elimination, MatchMaking, RewardScene);

// What one scene of the party game hands to the next.
namespace Utilities {

inline int currentSelectedLevel = 1;
inline GameName currentGameName = GameName::None;
inline std::string nextSceneToLoadPath = "MainMenu";
inline bool UserPlayedGame = false;  // some mini-game has started in this run
inline constexpr int currentEpisode = 1;

// The words of progression events.
inline constexpr char World[] = "BroolOfSpooqCrewl";
inline constexpr char Phase[] = "Mission";
std::string Point();

// What to tell a player who asked for an advert that is not ready.
std::string AdsNotAvailableText();

// Addresses, from the settings; empty when unset.
std::string TermsOfServiceUrl();
std::string PrivacyPolicyUrl();
std::string gameAndroidLink();
std::string gameIosLink();

// Opens the page in the browser, or says in a toast why it cannot. With no address set, as for a store page that the
// game has none of, nothing happens.
void OpenLink(const std::string& address);
// The page at the address that the settings give, or else the game's own, which says that nothing leaves the machine.
void OpenPrivacyPolicy();
// The game's page in the store: the settings' store address followed by the game's identifier.
void OpenStorePage();
void OpenTermsOfService();

}  // namespace Utilities

namespace EnumExtensions {

std::string SpaceBeforeCapitals(std::string_view name);

// GameName::StatueRun reads "Statue Run".
template <content::DeclaredEnum E>
std::string ToFriendlyString(E value) {
    return SpaceBeforeCapitals(EnumName(value));
}

}  // namespace EnumExtensions
