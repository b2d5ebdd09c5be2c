/*
 * Keeps the sign-in state for the run and the best score of each board in the preferences. Signing
 * in needs a reachable network, and reporting a score needs a sign-in that has already been
 * answered. The leaderboard is a toast about the board last reported to.
 */
#include "engine/platform/outside/social.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/platform/outside/local.hpp"
#include "engine/platform/outside/system.hpp"
#include "engine/platform/preferences.hpp"

namespace engine::Social {
namespace {

constexpr float kSignInSeconds = 0.2f;
constexpr const char* kLastBoardKey = "outside.leaderboard";

bool signedIn = false;

std::string BestScoreKey(const std::string& leaderboard) { return "outside.best." + leaderboard; }

}  // namespace

void SignIn(Callback<bool, std::string> done) {
    const auto answer = [done] {
        // Reachability is judged when the answer is due, and a sign-in once gained survives going
        // offline.
        signedIn = signedIn || Network::IsReachable();
        done(signedIn, signedIn ? "" : "Offline");
    };
    outside::Later(answer, kSignInSeconds);
}

bool IsSignedIn() { return signedIn; }

std::string UserName() { return signedIn ? "Player" : ""; }

void ReportScore(const std::string& leaderboard, int score, Callback<bool> done) {
    if (signedIn) {
        const std::string key = BestScoreKey(leaderboard);
        // The score is its own fallback, so a first score of -5 is kept as -5, where a fallback of
        // 0 would have stored 0.
        Preferences::SetInt(key, std::max(score, Preferences::GetInt(key, score)));
        Preferences::SetString(kLastBoardKey, leaderboard);
    }
    // Holds the state at the time of the report: a sign-in that completes before delivery does not
    // turn a refusal into a success.
    outside::Later([done, accepted = signedIn] { done(accepted); });
}

void ShowLeaderboard() {
    const int best = Preferences::GetInt(BestScoreKey(Preferences::GetString(kLastBoardKey)));
    SystemToast::Show(signedIn ? fmt::format("Leaderboard: 1. {} with {}", UserName(), best)
                               : "Sign in to see the leaderboard");
}

}  // namespace engine::Social
