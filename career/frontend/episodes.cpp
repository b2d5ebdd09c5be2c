#include "career/frontend/episodes.hpp"

void EpisodeMetaManager::OnCreate() { instance = this; }
void MainMenu::OnCreate() { Instance = this; }

Ref<EpisodeMeta> EpisodeMetaManager::GetEpisode(int episode) {
    if (!instance || !instance->allEpisodes.HasIndex(episode - 1)) return nullptr;
    return instance->allEpisodes[episode - 1];
}

const List<LevelsList>& EpisodeMetaManager::GetLevels(int episode) {
    static const List<LevelsList> kNone;
    const Ref<EpisodeMeta> meta = GetEpisode(episode);
    return meta ? meta->epLevels : kNone;
}

ASSET(EpisodeMeta, Asset, FIELDS(isDLC, canUnlockByRads, epNum, epName, epTrailerUrl, epLevels));
COMPONENT(EpisodeMetaManager, Component, FIELDS(allEpisodes));
COMPONENT(MainMenu, Component);
