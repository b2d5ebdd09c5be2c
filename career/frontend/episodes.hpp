#pragma once

#include "career/level/level_data.hpp"

// One episode of the career: its levels in order, entry i being level i + 1.
class EpisodeMeta : public Asset {
public:
    bool isDLC = false;
    bool canUnlockByRads = false;
    int epNum = 1;
    std::string epName;
    std::string epTrailerUrl;
    List<LevelsList> epLevels;
};

// The episode catalogue, kept across scenes; entry i is episode i + 1.
class EpisodeMetaManager : public Component {
public:
    static inline Ref<EpisodeMetaManager> instance;

    List<Ref<EpisodeMeta>> allEpisodes;

private:
    void OnCreate() override;
};

// The career menu.
class MainMenu : public Component {
public:
    static inline Ref<MainMenu> Instance;

private:
    void OnCreate() override;
};
