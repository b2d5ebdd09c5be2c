/*
 * Turns each raised changeGameState into a stored state and the matching event for the scene. Win
 * and Lose first pass through EndLevel, which reports the result, raises the level and counts
 * practice games. OnStart connects the manager to changeGameState, and OnDisable empties all the
 * events, so the next scene starts with no old listeners.
 */
#include "party/shell/frame/game_manager.hpp"

#include "party/shell/missions/mission_events.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

namespace MiniGame {
namespace {

constexpr int kLastReportedLevel = 50;

// Lets the static queries reach the scene's manager. It is set in OnStart, and until then State
// answers Intro.
Ref<GameManager> running;

void LogProgressionEvent(ProgressionStatus status) {
    // Higher levels share the last name: level 73 is reported as Mission50.
    const int level = Clamp(PreferenceHandler::CurrentLevel.Get(), 0, kLastReportedLevel);
    GAHandler::LogProgressionEvent(status, EnumName(Utilities::currentGameName), Utilities::Point(),
                                   fmt::format("Mission{}", level));
}

// A tournament counts its own rounds.
void CountPracticeGame(bool won) {
    if (PreferenceHandler::IsTournamentMode.Get()) return;
    MissionSystemEvents::InvokeUpdateMissionData(MissionType::PlayTrainingMode);
    if (!won) MissionSystemEvents::InvokeUpdateMissionData(MissionType::GetKilledInTrainingMode);
    CountGameFeat(won ? GameFeat::Win : GameFeat::Loss);
}

// The order matters: the report must carry the level just played, so it goes out before the level
// is raised. Listeners come last and find the counts already updated.
void EndLevel(ProgressionStatus status, const Event<>& ended) {
    LogProgressionEvent(status);
    PreferenceHandler::CurrentLevel.Add(1);
    CountPracticeGame(status == ProgressionStatus::Complete);
    ended();
}

}  // namespace

void GameManager::OnStart() {
    running = this;
    SoundManager::InvokeStopAllSounds();
    changeGameState.Add(this, &GameManager::ChangeGameState);
    // The time scale outlives a scene, so a game left while slowed or paused would pass that on to
    // this one.
    Time::SetScale(1);
    GAHandler::LogDesignEvent("Gameplay:{}:Start", Utilities::currentGameName);
    LogProgressionEvent(ProgressionStatus::Start);
    onMainMenu.Add(this, &GameManager::SetPlayerReviveStatus);
    RevivePopupDelay = DelayForRevive;
    Utilities::UserPlayedGame = true;
}

void GameManager::ChangeGameState(MiniGameState state) {
    // Stored before any event is raised, so that a listener who asks State gets the new state.
    gameState = state;
    switch (state) {
        case MiniGameState::Intro: return onIntro();
        case MiniGameState::Gameplay: return onGameplay();
        case MiniGameState::Win: return EndLevel(ProgressionStatus::Complete, onWin);
        case MiniGameState::Lose: return EndLevel(ProgressionStatus::Fail, onLose);
        case MiniGameState::MainMenu: return onMainMenu();
        case MiniGameState::ReviveEnter: return onReviveEnter();
        case MiniGameState::ReviveExit: return onRevivedExit();
        // Only stored; no event announces it.
        case MiniGameState::HexaTapToPlay: return;
    }
}

MiniGameState GameManager::State() { return running ? running->gameState : MiniGameState::Intro; }

bool GameManager::LevelWon() {
    // Keeps a result from being counted twice: a win reported after a loss or an earlier win
    // changes nothing and returns false.
    if (!IsGameplay()) return false;
    changeGameState(MiniGameState::Win);
    return true;
}

void GameManager::FinishIntro() {
    if (PreferenceHandler::IsTournamentMode.Get())
        onDirectLandInGame();
    else
        changeGameState(MiniGameState::MainMenu);
}

void GameManager::SetPlayerReviveStatus() { PreferenceHandler::IsRevivePlayer.Set(false); }

void GameManager::NullEvents() {
    changeGameState.Clear();
    // A new event has to be added to this list, or its listeners would outlast their scene.
    for (Event<>* event :
         {&onIntro, &onMainMenu, &onGameplay, &onWin, &onLose, &onReviveEnter, &onRevivedExit, &onDirectLandInGame})
        event->Clear();
}

COMPONENT(GameManager, Component, FIELDS(DelayForRevive), ACTIONS(FinishIntro));

}  // namespace MiniGame
