#include "party/shell/popups/popups_manager.hpp"

#include "services/constants/utilities.hpp"

void PopupsManager::OnCreate() {
    if (Instance) return;
    Instance = this;
    object->Keep();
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
