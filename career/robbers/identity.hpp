#pragma once

#include "engine/game.hpp"

// A robber's identity as its picture-in-picture view: the robber's index plus one.
ENUM(SecondaryCameraOfRobber, Parvo = 1, Dunsk = 2);

// Names which robber a piece of level content belongs to: 0 Parvo, 1 Dunsk.
class NeighborIndexHandler : public Component {
public:
    int neighborIndex = 0;
};

// Keeps Dunsk out of sight and out of the way in levels that do without him; he still walks his tasks.
class HideNeighbour : public Component {
public:
    static constexpr char kHiddenLayer[] = "Dunsk";

    Ref<GameObject> shadow;
    Ref<GameObject> layerObject;
    List<Ref<Renderer>> mesh;
    Ref<BoxCollider> boxCollider;

    // Brings him back into sight, each part on the layer it had, as a level's last shot calls him on; he still sees
    // nobody.
    void Reveal();

private:
    void OnStart() override;

    List<std::pair<Ref<GameObject>, int>> hidden_;
};

// When enabled, puts a robber here and gives him his next task at once.
class RobberReposition : public Component {
public:
    int robberIndex = 0;

private:
    void OnEnable() override;
};

// When enabled, ends every robber's chase.
class DisableContinuousChaseOfNeighbour : public Component {
private:
    void OnEnable() override;
};

// Marks the scene's search points.
class SearchPoints : public Component {};

// One material for one child of a robber's model.
struct MaterialStringEntity {
    Ref<Material> materialToAssign;
    std::string objectToFind;
};
RECORD(MaterialStringEntity, materialToAssign, objectToFind);

// An authoring helper: repaints the children of both robbers' models, then removes itself.
class MaterialAssignerUtility : public Component {
public:
    Ref<GameObject> dunsk;
    List<MaterialStringEntity> materialAssignerUtility;
    Ref<GameObject> parvo;
    List<MaterialStringEntity> materialAssignerUtilityParvo;

    void AssignMaterials();
};
