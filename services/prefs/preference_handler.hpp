#pragma once

#include "services/prefs/stored.hpp"

// Everything the party game remembers between runs: PreferenceHandler::CurrentLevel.Get(), .Set(3), .Add(1).
// The store saves itself at the end of every frame. The keys are saved data: never respell one.
namespace PreferenceHandler {

// Progress.
inline constexpr Stored<int> CurrentLevel{"Level", 1};   // position in the practice sequence
inline constexpr StoredCount Currency{{"Currency", 0}};  // change it through the Currency asset
inline constexpr StoredCount Gems{{"Gems", 0}};          // change it through the Gems asset
inline constexpr Stored<int> coins{"Coins", 0};          // not the balance: the practice level selection's own count
inline constexpr StoredCount PlayerTrophies{{"PlayerTrophies", 0}};
inline constexpr Stored<int> PlayerMissionPointsCount{"PlayerMissionPointsCount", 0};
inline constexpr Stored<std::string> LastLogOutTime{"lastLogoutTime", ""};    // offline earnings count from here
inline constexpr Stored<int> DailyRewardDay{"DailyRewardDay", 0};             // rewards of the calendar claimed so far
inline constexpr Stored<std::string> DailyRewardDate{"DailyRewardDate", ""};  // the day of the last claim
inline constexpr Stored<std::string> DailyRewardNextDate{"DailyRewardNextDate", ""};  // and of the last early claim

// Profile and experience.
inline constexpr Stored<std::string> CurrentPlayerName{"CurrentPlayerName", "Za.RaruZor13"};
inline constexpr Stored<int> LastPlayerRank{"LastPlayerRank", 1};
inline constexpr Stored<int> CurrentPlayerRank{"CurrentPlayerRank", 1};
inline constexpr StoredCount CurrentPlayerXp{{"CurrentXp", 0}};
inline constexpr StoredCount lastPlayerXp{{"lastXp", 0}};  // points already shown to the player
inline constexpr Stored<float> LastSliderValue{"LastSliderValue", 0};
inline constexpr Stored<int> RewardGivenIndex{"RewardGivenIndex", -1};  // last reward of the road that was paid

// Tournament.
inline constexpr Stored<bool> IsTournamentMode{"IsTournamentMode", false};
inline constexpr Stored<int> TournamentStartedFirstTime{"TournamentStartedFirstTime", 0};
inline constexpr Stored<int> PlayerTournamentLives{"PlayerTournamentLives", 3};
inline constexpr Stored<int> IsReviveEnabled{"ReviveEnabled", 0};
inline constexpr Stored<bool> IsRevivePlayer{"IsRevivePlayer", false};  // just revived in this mini-game
inline constexpr Stored<int> TotalNumberOfRounds{"TotalNumberOfRounds", 3};
inline constexpr Stored<int> GamesUnlockOnRad{"NoOfGamesOnRad", 3};  // locked games offered for an advert

// Characters.
inline constexpr Stored<int> CurrentCharacter{"CurrentCharacter", 0};
inline constexpr Stored<int> CurrentAnimation{"CurrentAnimation", 0};
inline constexpr Stored<std::string> CharactersUnlockData{"CharactersUnlockData", ""};
inline constexpr Stored<std::string> AllAnimationInfo{"AllAnimationInfo", ""};
inline constexpr Stored<std::string> EmojiUnlockData{"EmojiUnlockData", ""};
inline constexpr Stored<std::string> AllCharactersInfo{"AllCharactersInfo", ""};  // older format, migrated when found
inline constexpr Stored<std::string> AllEmojiInfo{"AllEmojiInfo", ""};            // older format, migrated when found
inline constexpr Stored<std::string> SavedCurrentUsedEmojies{"SavedCurrentUsedEmojies", "0,1,2,3"};
inline constexpr Stored<int> CurrentCharacter_dailyReward{"CurrentCharacter_dailyReward", 0};
inline constexpr Stored<int> UnlockedCharacter_PregressionPanel{"UnlockedCharacter_PregressionPanel", 0};
inline constexpr Stored<bool> HasCardboardCharacterReveal{"IsCardboardReveal", false};

// Character offers and trials.
inline constexpr Stored<float> FirstTimeLandTime{"FirstTimeLandTime", 0};  // seconds into the run of the last offer
inline constexpr Stored<std::string> UnlockVGPCharacter{"VGPCharacter", "Jemry"};
inline constexpr Stored<std::string> UnlockDualVGPCharacterName{"DualVGPCharacter", "Jemry"};
inline constexpr Stored<std::string> Trialcharacter{"Trialcharacter", ""};
inline constexpr Stored<int> GetSessionLevelforTrial{"GetSessionLevelforTrial", 1};  // CurrentLevel at its start

// First-run steps: 1 when done.
inline constexpr Stored<int> BuyCharacterTutorial{"TutorialCompleted", 0};
inline constexpr Stored<int> CarnivalCharacterPanel{"CarnivalCharacterPanel", 0};
inline constexpr Stored<int> TournamentTutorial{"TournamentTutorialCompleted", 0};
inline constexpr Stored<int> StatueRunGamePlayTutorial{"GamplayTournamentTutorial", 0};
inline constexpr Stored<int> DailyRewardTutorialShown{"DailyRewardTutorialShown", 0};
inline constexpr Stored<int> TutorialStep{"TutorialStep", 0};
inline constexpr Stored<int> isIntroPlayedOnce{"IntroPlayerOnce", 0};
inline constexpr Stored<int> GameRatedSuccessfully{"GameRatedSuccessfully", 0};
inline constexpr Stored<int> FirstTimeAppOpen{"FirstTimeAppOpen", 0};
inline constexpr Stored<int> TutorialPlayed{"TutorialPlayed", 0};
inline constexpr Stored<int> DirectlyInGameplay{"DirectlyInGameplay", 0};

// Settings.
inline constexpr Stored<float> MusicVolume{"MusicVolume", 1};
inline constexpr Stored<float> SoundVolume{"SoundVolume", 1};
inline constexpr Stored<bool> IsSoundOn{"Sound", true};
inline constexpr Stored<bool> IsMusicOn{"Music", true};
inline constexpr Stored<int> IntroVideo{"IntroVideo", 1};
inline constexpr Stored<float> splashSceneTransisionDelay{"SPLASHDELAY", 10};

// Written by remote configuration (GAHandler).
inline constexpr Stored<std::string> remoteLevelSequence{"LevelSequence", "1,4,4,3,7,2,4,9,6,1"};
inline constexpr Stored<std::string> GameUnlockPrice{"GameUnlockPrice", "275,230,275,300,100,240,210,250,300,150,200"};
inline constexpr Stored<int> FeeForPlayingTournament{"FeeForPlayingTournament", 0};
inline constexpr Stored<int> IsInternetCheckOn{"IsInternetCheckOn", 0};
inline constexpr Stored<int> LoadSecondRad{"LoadSecondRad", 1};
inline constexpr Stored<int> SwapRewardButtons{"SwapRewardButtons", 1};

// Single mini-games.
inline constexpr Stored<int> SlapLevel{"SlapLevelPlayer", 1};
inline constexpr Stored<int> slapPlayerMaxPower{"SlapPlayerMaxPower", 35};
inline constexpr Stored<int> slapPlayerMaxHealth{"SlapPlayerMaxHealth", 100};
inline constexpr Stored<int> slapAIMaxPower{"SlapAIMaxPower", 35};
inline constexpr Stored<int> slapAIMaxHealth{"SlapAIMaxHealth", 100};
inline constexpr Stored<int> RopeUi{"RopeUI", 1};

// These last only as long as the process.
inline int lastAiNumber = 0;        // the character last given to a bot
inline int vgpShowFirstLaunch = 0;  // 1 once a character offer has opened
inline bool ShowProgressionPopup = true;
inline int levelsPlayed = 0;  // practice games since the unlock-progress bar was reset

// The tutorial flag of Utilities::currentSelectedLevel.
bool isTutorialCompleted();
void SetTutorialCompleted(bool completed);

// Marks every first-run tutorial as done.
void ClearTutorialPrefs();

}  // namespace PreferenceHandler
