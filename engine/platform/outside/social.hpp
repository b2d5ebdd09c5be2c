#pragma once

#include <string>

#include "engine/core/event.hpp"

// Sign-in and leaderboards. The local form keeps the best score of each board on this machine.
namespace engine::Social {

// The callback gets the success and an error text.
void SignIn(Callback<bool, std::string> done = {});
bool IsSignedIn();
// Empty while signed out.
std::string UserName();

// Fails while signed out.
void ReportScore(const std::string& leaderboard, int score, Callback<bool> done = {});
void ShowLeaderboard();

}  // namespace engine::Social
