/*
 * Sends the stored count of multiplayer wins to the social service as a score. LeaderBoardManager
 * holds the board's id and publishes itself in Instance when it starts; PlayGamesScript's static
 * calls reach it there, so the leaderboard can be opened only after a manager has started. MyScore
 * is separate: it signs in on its own and keeps its player and user records in memory.
 */
#include "services/social/leaderboard.hpp"

#include "engine/platform/outside/social.hpp"
#include "services/prefs/preference_manager.hpp"

void LeaderBoardManager::OnStart() {
    object->Keep();
    Instance = this;
}

// The stored count changes first, because the report reads it back from the preferences.
void LeaderBoardManager::IncrementScore() {
    PreferenceManager::setMultiplayerWinCountIncrement();
    UpdateScoreOnLeaderBoard();
}

// Sends the whole total and not the difference, so repeating a report does not count a win twice
// here, and a later report also covers the wins of one that was lost.
void LeaderBoardManager::UpdateScoreOnLeaderBoard() {
    PlayGamesScript::AddScoreToLeaderBoard(leaderBoardIds, PreferenceManager::getMultiplayerWinCount());
}

COMPONENT(LeaderBoardManager, Component, FIELDS(leaderBoardIds), ACTIONS(IncrementScore, UpdateScoreOnLeaderBoard));

void PlayGamesScript::AddScoreToLeaderBoard(const std::string& leaderboardId, int score) {
    Social::ReportScore(leaderboardId, score);
}

void PlayGamesScript::ShowLeaderBoardUI() {
    LeaderBoardManager::Instance->UpdateScoreOnLeaderBoard();
    Social::ShowLeaderboard();
}

void PlayGamesScript::SignIn() {
    Log::Info("LeaderBoard SignIn Call");
    // The callback captures nothing, so it does not depend on any component still being there when
    // the answer comes. The error text is logged on success as well.
    Social::SignIn([](bool success, std::string error) {
        Log::Info("LeaderBoard error is: {}", error);
        Log::Info("{}", success ? "LeaderBoard SignIn Successfully" : "LeaderBoard SignIn Failure");
    });
}

COMPONENT(PlayGamesScript, Component, ACTIONS(SignIn, ShowLeaderBoardUI));

void MyScore::OnStart() {
    Log::Info("LB Call for Login");
    Log::Info("LB Into android group");
    object->Keep();
    Invoke(&MyScore::LoginLeaderBoard, 1);
}

void MyScore::LoginLeaderBoard() { Social::SignIn(); }

std::string MyScore::getUserName() const { return Social::UserName(); }

// Clears the list first, so that repeated calls do not pile up ids. With two users it ends with
// three entries, the player's last.
void MyScore::getUserNames() {
    Log::Info("LB getuserNamesFuntion");
    U_names.clear();
    for (const UserData& user : users) U_names.Add(user.id);
    U_names.Add(player.id);
}

void MyScore::GetPlayerScore() {
    isLeaderBoardReady = isPlayerLoaded = false;
    player.id = Application::Setting("placeholderPlayerId");
    Log::Info("LB GetPlayerScore");
    Log::Info("LB Calling Top Score");
}

COMPONENT(MyScore, Component, ACTIONS(LoginLeaderBoard, GetPlayerScore));

// For the button that opens the leaderboard.
class UIScript : public Component {
public:
    void ShowLeaderBoards() { PlayGamesScript::ShowLeaderBoardUI(); }
};
COMPONENT(UIScript, Component, ACTIONS(ShowLeaderBoards));
