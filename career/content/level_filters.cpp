#include "career/content/level_filters.hpp"

#include "services/constants/constant.hpp"

void HideInLevel::OnEnable() {
    if (Constant::currentEpisode == 1 && Constant::CurrLevel == 2) object->SetActive(false);
}

void DisableWindow::OnStart() {
    if (Constant::CurrLevel == 3) object->SetActive(false);
}

COMPONENT(HideInLevel, Component);
COMPONENT(DisableWindow, Component);
