#include "career/frontend/episodes.hpp"

void EpisodeMetaManager::OnCreate() { instance = this; }
void MainMenu::OnCreate() { Instance = this; }

ASSET(EpisodeMeta, Asset, FIELDS(isDLC, canUnlockByRads, epNum, epName, epTrailerUrl, epLevels));
COMPONENT(EpisodeMetaManager, Component, FIELDS(allEpisodes));
COMPONENT(MainMenu, Component);
