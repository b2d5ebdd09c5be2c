#pragma once

#include "engine/game.hpp"

// Lists the scene's lights for an author.
class SceneFinder : public Component {
public:
    List<Ref<PointLight>> lightsInScene;

    void FindLights() {
        lightsInScene.clear();
        for (const auto& light : FindAll<PointLight>(Inactive::Include))
            if (!lightsInScene.Contains(light)) lightsInScene.push_back(light);
    }
};

// Once `exec` is set: swaps all its children for one copy of `objToCre` named like itself, and goes.
class ObjectC : public Component {
public:
    bool exec = false;
    Ref<GameObject> objToCre;

private:
    void OnUpdate() override;
};
