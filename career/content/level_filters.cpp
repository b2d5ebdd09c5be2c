/*
 * Compares the current level with a fixed number and hides the component's own object on a match;
 * only HideInLevel also looks at the episode.
 */
#include "career/content/level_filters.hpp"

#include "services/constants/constant.hpp"

void HideInLevel::OnEnable() {
    if (Constant::currentEpisode == 1 && Constant::CurrLevel == 2) object->SetActive(false);
}

template <int Level>
void DisableInLevel<Level>::OnStart() {
    if (Constant::CurrLevel == Level) object->SetActive(false);
}

COMPONENT(HideInLevel, Component);
COMPONENT(DisableWindow, Component);
COMPONENT(DisableCloset, Component);
COMPONENT(DisableDoorMat, Component);
COMPONENT(DisablePicture, Component);
COMPONENT(DisableFreezer, Component);
