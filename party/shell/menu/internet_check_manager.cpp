/*
 * Polls the network and, when it is gone, freezes time, mutes the game and raises a panel with a
 * single way out. On the menu that is TryAgain, which waits for the network; elsewhere it is Home,
 * which loads the menu at once and leaves a later check to raise the panel again.
 */
#include "party/shell/menu/internet_check_manager.hpp"

#include "engine/platform/outside/system.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "services/services.hpp"

void InternetCheckManager::OnCreate() {
    if (KeepFirst(first_, *this)) enableButtonsInteractibility.Add(this, &InternetCheckManager::SetInteractable);
}

Routine InternetCheckManager::KeepChecking() {
    co_yield Seconds(2);
    while (true) {
        co_yield Seconds(3);
        if (PreferenceHandler::IsInternetCheckOn.Get() == 1) CheckInternet();
    }
}

void InternetCheckManager::SetInteractable() {
    tryAgain->SetEnabled(true);
    home->SetEnabled(true);
}

void InternetCheckManager::CheckInternet() {
    // A panel already up is left alone, so the freeze is applied once per outage.
    if (Network::IsReachable() || noInternetPanel->IsActive()) return;
    MiniGame::SoundManager::SetNoInternetGameSound(0);
    noInternetPanel->SetActive(true);
    Time::SetScale(0);
    const bool onMenu = Scenes::ActiveName() == EnumName(SceneNames::MainMenu);
    tryAgain->SetActive(onMenu);
    home->SetActive(!onMenu);
}

void InternetCheckManager::PlaySound() {
    // A player who had the sound off keeps it off.
    if (PreferenceHandler::SoundVolume.Get() == 1) MiniGame::SoundManager::SetNoInternetGameSound(1);
}

void InternetCheckManager::Home() {
    PlaySound();
    Time::SetScale(1);
    noInternetPanel->SetActive(false);
    Scenes::Load(EnumName(SceneNames::MainMenu));
}

void InternetCheckManager::TryAgain() {
    if (Network::IsReachable()) Home();
}

COMPONENT(InternetCheckManager, Component, FIELDS(noInternetPanel, home, tryAgain), ACTIONS(Home, TryAgain));
