#include "engine/game.hpp"

// Moves on to another scene a few seconds after it starts.
class SceneLoader : public Component {
public:
    std::string sceneName;
    bool isAsyncSceneLoading = true;
    int waitingBeforeSceneLoading = 0;

private:
    void OnStart() override { Run(LoadLater()); }

    Routine LoadLater() {
        co_yield Seconds(waitingBeforeSceneLoading);
        if (isAsyncSceneLoading)
            Scenes::LoadAsync(sceneName);
        else
            Scenes::Load(sceneName);
    }
};
COMPONENT(SceneLoader, Component, FIELDS(sceneName, isAsyncSceneLoading, waitingBeforeSceneLoading));
