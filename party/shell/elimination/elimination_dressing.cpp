#include "party/minigame.hpp"

// Each visit, across runs, is hosted by the next clown.
class EliminationClown : public Component {
public:
    List<Ref<GameObject>> eliminationClowns;

private:
    static constexpr Stored<int> kActiveClownIndex{"ActiveClownIndex", 0};

    void OnStart() override {
        const int count = eliminationClowns.Count();
        const int index = (Clamp(kActiveClownIndex.Get(), 0, count - 1) + 1) % count;
        kActiveClownIndex.Set(index);
        eliminationClowns[index]->SetActive(true);
    }
};
COMPONENT(EliminationClown, Component, FIELDS(eliminationClowns));

// The crowd is the room's murmur under the menu's tune, not a tune of its own, so it loops with the effects: the one
// music that plays at a time stays the menu's.
class EliminationScene_SoundManager : public SceneAudio {
public:
    Ref<AudioClip> bg;

private:
    void OnStart() override { PlayLoop(bg); }
};
COMPONENT(EliminationScene_SoundManager, SceneAudio, FIELDS(bg));

class PlayEliminationBG : public Component {
    void OnEnable() override { MiniGame::SoundManager::InvokePlaySound("MainMenuBG"); }
    void OnDisable() override { MiniGame::SoundManager::InvokeStopAllSounds(); }
};
COMPONENT(PlayEliminationBG, Component);
