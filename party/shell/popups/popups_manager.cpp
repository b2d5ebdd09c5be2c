/*
 * Creates popups from templates by name, and holds back those meant for the menu until the menu
 * scene is loaded. Scene changes go through LoadScene, which puts the loading popup up first.
 */
#include "party/shell/popups/popups_manager.hpp"

#include "services/constants/utilities.hpp"

namespace {

constexpr std::string_view kMenuScene = "MainMenu";

}  // namespace

void PopupsManager::OnCreate() {
    // A later copy neither replaces the first nor listens for scene loads.
    if (Instance) return;
    Instance = this;
    object->Keep();
    Scenes::loaded.Add(this, &PopupsManager::OnSceneLoaded);
}

void PopupsManager::OnDestroy() { Scenes::loaded.RemoveAll(this); }

void PopupsManager::ShowInMenu(std::function<void()> show) {
    if (Scenes::ActiveName() == kMenuScene)
        show();
    else
        waitingForMenu_.push_back(std::move(show));
}

void PopupsManager::OnSceneLoaded(const std::string& scene) {
    if (scene != kMenuScene) return;
    // The queue is emptied before it is run, so each request is shown once and a callback that
    // queues another does not change the vector being walked.
    for (auto& show : std::exchange(waitingForMenu_, {})) show();
}

Ref<GameObject> PopupsManager::ShowPopup(PopupName popupName) {
    return Instantiate(Resources::Load(popupPath + EnumName(popupName)));
}

void PopupsManager::ShowPause() {
    Time::SetScale(0);
    ShowPopup(PopupName::Pause);
}

void PopupsManager::LoadScene(const std::string& scene) {
    Utilities::nextSceneToLoadPath = scene;
    ShowPopup(PopupName::Loading);
    Scenes::LoadAsync(scene);
}

COMPONENT(PopupsManager, Component, FIELDS(popupPath, spinWheelPath));
COMPONENT(PopupBase, Component, ACTIONS(OnBackButtonPressed));
