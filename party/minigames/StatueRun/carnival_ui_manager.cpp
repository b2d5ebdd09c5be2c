/*
 * Shows the distance at the start of a stage and holds the count-down back while the HUD tutorial
 * is on. Both arrive through static events, which the game manager and the tutorial raise.
 */
#include "party/minigames/StatueRun/carnival_ui_manager.hpp"

void CarnivalGame_UiManager::OnCreate() {
    MiniGameUI::OnCreate();
    OnLevelTextShown.Add(this, &CarnivalGame_UiManager::DisplayLevelText);
    CountDown.Add(this, &CarnivalGame_UiManager::StartCountDown);
}

void CarnivalGame_UiManager::OnDisable() {
    // The events are static and outlive this object, so its handlers must be taken off.
    OnLevelTextShown.RemoveAll(this);
    CountDown.RemoveAll(this);
}

void CarnivalGame_UiManager::TapToPlay() {
    if (PreferenceHandler::StatueRunGamePlayTutorial.Get() != 0 || !PreferenceHandler::IsTournamentMode.Get())
        return StartCountDown();
    ShowPanels(false, true);
    tournamentHudTutorial->SetActive(true);
}

void CarnivalGame_UiManager::OnLevelFail() {
    if (!PreferenceHandler::IsRevivePlayer.Get() && PreferenceHandler::CurrentLevel.Get() >= 3) levelFailDelay = 0.2f;
    MiniGameUI::OnLevelFail();
}

void CarnivalGame_UiManager::DisplayLevelText(int stage) {
    // Otherwise the earlier routine's three seconds would run out and hide the newer text.
    announcement_.Stop();
    announcement_ = Run(ShowLevelText(stage));
}

Routine CarnivalGame_UiManager::ShowLevelText(int stage) {
    const List<std::string> distances{"90 Meters", "70 Meters", "40 Meters"};
    // Stage 1 shows "90 Meters"; a stage beyond the list leaves the text as it was.
    if (distances.HasIndex(stage - 1)) levelText->text = distances[stage - 1];
    levelText->SetActive(true);
    co_yield Seconds(3);
    levelText->SetActive(false);
}

COMPONENT(CarnivalGame_UiManager, MiniGameUI, FIELDS(levelText, tournamentHudTutorial), ACTIONS(PauseButtonClick));
