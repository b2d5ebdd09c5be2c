/*
 * Dresses the screen for play, for a clown's attack and for the result. An attack hides the play
 * panel and adds the crack; a revive takes both back, and otherwise the level's end clears the
 * crack before its popup.
 */
#include "party/minigames/HexaDoors/ui_hexa.hpp"

#include "party/minigames/HexaDoors/hexa_game_manager.hpp"

void UiHexa::TapToPlay() { HexaGameManager::TapToPlay(); }

void UiHexa::Gameplay() {
    MiniGameUI::Gameplay();
    levelNumber->text = fmt::format("Level {}", PreferenceHandler::CurrentLevel.Get());
}

void UiHexa::FinalSequence() {
    gameplay->SetActive(false);
    fadeImage->SetActive(true);
}

void UiHexa::ReturnToPlay() {
    ShowPanels(false, true);
    CrackScreen(false);
}

void UiHexa::CrackScreen(bool crack) {
    fadeImage->SetActive(crack);
    screenCrack->SetActive(crack);
}

void UiHexa::OnLevelWin() {
    MiniGame::SoundManager::InvokePlaySound("PlayerWin");
    Run(LevelComplete(true, levelCompleteDelay));
}

Routine UiHexa::LevelComplete(bool win, float delay) {
    constexpr float kDanceSeconds = 4.5f;
    ShowPanels(false, false);
    // The full delay applies only when the revive preference is set; otherwise the result follows
    // after 0.2 seconds.
    co_yield Seconds(PreferenceHandler::IsRevivePlayer.Get() ? delay : 0.2f);
    CrackScreen(false);
    ShowPracticeResult(win ? PopupName::LevelComplete : PopupName::LevelFail, win ? kDanceSeconds : 0);
}

COMPONENT(UiHexa, MiniGameUI, FIELDS(fadeImage, screenCrack, levelNumber), ACTIONS(FadeIn, FadeOut, ReloadScene));
