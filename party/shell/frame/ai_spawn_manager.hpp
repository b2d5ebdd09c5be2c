#pragma once

#include "party/shell/frame/participants.hpp"

// Base of every mini-game's bot spawner: how many bots there are, how many play well, and what each wears.
class AISpawnManager : public Component {
public:
    List<Ref<Transform>> spawnPoints;
    // The scene's numbers are for practice; a tournament round sets its own when this is created.
    int totalAiToSpawn = 0;
    int intelligentAi = 0;
    Ref<CharactersData> charactersData;

    // An override calls this first.
    void OnCreate() override;

protected:
    // A copy of the template at the next spawn point.
    template <class T>
    Ref<T> SpawnNext(Ref<T> bot) {
        const Ref<Transform> point = spawnPoints[spawnIndex++];
        return Instantiate(bot, point->Position(), point->Rotation());
    }
    // The round's bots, each a copy of the template at the next spawn point, readied by `setUp(bot, smart)`. Bots 0 to
    // `intelligentAi` play well.
    template <class T, class SetUp>
    void SpawnEach(Ref<T> bot, SetUp&& setUp) {
        for (int i = 0; i < totalAiToSpawn; ++i) setUp(SpawnNext(bot), i <= intelligentAi);
    }
    // Dresses every bot of the scene. Call it once they all exist.
    void SpawnAiModels();

    List<Ref<ModelSetter>> allAi;
    int spawnIndex = 0;

private:
    void SpawnAiSkin();
};
