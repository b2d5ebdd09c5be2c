/*
 * Small level components that change a robber from outside his own behaviour: hiding one by layer
 * and bringing him back, putting one in a new place, ending chases and repainting models. Hiding
 * and revealing share one list of objects with their former layers, so Reveal has nothing to
 * restore until OnStart has hidden something. The robbers come from GameManager::Instance, which
 * must exist before the components that act on being enabled are switched on.
 */
#include "career/robbers/identity.hpp"

#include "career/level/game_manager.hpp"
#include "career/robbers/cameras.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"

void HideNeighbour::OnStart() {
    if (!Constant::HideDunsk()) return;
    if (boxCollider) boxCollider->SetEnabled(false);
    const int hidden = Layers::Named(kHiddenLayer);
    const auto hideOne = [this, hidden](const Ref<GameObject>& each) {
        // An object already on the hidden layer is not recorded. One reached twice, as a renderer
        // in `mesh` that also lies below layerObject, thus keeps its real layer in the list and
        // not the hidden one.
        if (each->layer == hidden) return;
        hidden_.Add({each, each->layer});
        each->layer = hidden;
    };
    // Everything below the model goes too: a prop shown in his hand later is drawn on its own object.
    const auto hide = [&hideOne](const auto& self, const Ref<Transform>& at) -> void {
        hideOne(at->object);
        for (const auto& child : at->Children()) self(self, child);
    };
    for (const auto& each : {layerObject, shadow})
        if (each) hide(hide, each->transform);
    for (const auto& renderer : mesh)
        if (renderer) hideOne(renderer->object);
    // Nobody may watch him either: his small view would only film the room he is invisible in.
    const auto& hub = GameManager::Instance;
    const auto robber = Get<NeighbourController>();
    if (hub && hub->secondaryCamSwitchManager && robber)
        hub->secondaryCamSwitchManager->ToggleSecondaryCamera(robber->robberName, false);
}

void HideNeighbour::Reveal() {
    for (const auto& [each, layer] : hidden_)
        if (each) each->layer = layer;
    // Emptying the list makes a second call do nothing, so it cannot overwrite a layer that was
    // changed after the reveal.
    hidden_.clear();
}

void RobberReposition::OnEnable() {
    const auto& robbers = GameManager::Instance->neighbourController;
    if (!robbers.HasIndex(robberIndex) || !robbers[robberIndex]) return;
    const auto& robber = robbers[robberIndex];
    // Navigation is off while the position is written and on again before the next task is given,
    // so that task starts from the new place.
    robber->ToggleNavComponent(false);
    robber->transform->SetPosition(transform->Position());
    robber->ToggleNavComponent(true);
    robber->wayPointMovement->MoveToNextTask();
}

void DisableContinuousChaseOfNeighbour::OnEnable() {
    for (const auto& robber : GameManager::Instance->neighbourController)
        if (robber) robber->StopContinuousChase();
}

void MaterialAssignerUtility::AssignMaterials() {
    const auto paint = [](const Ref<GameObject>& root, const List<MaterialStringEntity>& entries) {
        if (!root) return;
        for (const auto& entry : entries) {
            const auto child = root->transform->FindChild(entry.objectToFind);
            const auto renderer = child ? child->object->Get<Renderer>() : Ref<Renderer>();
            // An entry whose child or renderer is not found is passed over, and the entries after
            // it are still painted.
            if (renderer) renderer->material = entry.materialToAssign;
        }
    };
    // A model set in the field wins; the search by name only fills an empty one.
    if (!dunsk) dunsk = FindObject("Dunsk:geo");
    if (!parvo) parvo = FindObject("geo");
    paint(dunsk, materialAssignerUtility);
    paint(parvo, materialAssignerUtilityParvo);
    Destroy(this);
}

COMPONENT(NeighborIndexHandler, Component, FIELDS(neighborIndex));
COMPONENT(HideNeighbour, Component, FIELDS(shadow, layerObject, mesh, boxCollider));
COMPONENT(RobberReposition, Component, FIELDS(robberIndex));
COMPONENT(DisableContinuousChaseOfNeighbour, Component);
COMPONENT(SearchPoints, Component);
COMPONENT(MaterialAssignerUtility, Component,
          FIELDS(dunsk, materialAssignerUtility, parvo, materialAssignerUtilityParvo), ACTIONS(AssignMaterials));
