#pragma once

#include "services/helpers/singletons.hpp"

// Counts wins and reports them to the social service's leaderboard. Kept across scenes.
class LeaderBoardManager : public Component {
public:
    static inline Ref<LeaderBoardManager> Instance;
    std::string leaderBoardIds;

    void IncrementScore();
    void UpdateScoreOnLeaderBoard();

private:
    void OnStart() override;
};

class PlayGamesScript : public Component {
public:
    static void AddScoreToLeaderBoard(const std::string& leaderboardId, int score);
    // Reports the win count first, so that the board shows it.
    static void ShowLeaderBoardUI();
    static void SignIn();
};

struct UserData {
    std::string name;
    int score = 0;
    int rank = 0;
    std::string id;
};

// Signs the player in shortly after start-up. Kept across scenes.
class MyScore : public SingeltonBase<MyScore> {
public:
    bool isLeaderBoardReady = false;
    bool isPlayerLoaded = false;
    List<std::string> U_names;

    void LoginLeaderBoard();
    std::string getUserName() const;
    // Fills U_names with the ids of the users, then the player's.
    void getUserNames();
    const List<UserData>& getUsersData() const { return users; }
    const UserData& getPlayerData() const { return player; }
    void GetPlayerScore();

private:
    void OnStart() override;

    List<UserData> users;
    UserData player;
};
