/*
 * Runs an interactable item from being noticed to being used. OnDetected ties OnInteraction to the
 * HUD's interact button while the item is detected; a press then plays the sound, ends the
 * detection, reveals a hint and starts the timed switching of other objects. A level template can
 * carry these settings and hand them to a playable prop on contact through _TakeValuesFrom,
 * leaving a link that GetActualObject follows later. isDetected pairs the adding and removing of
 * the button handler, so they must change together.
 */
#include "career/core/items.hpp"

#include "career/core/detection.hpp"
#include "career/core/item_helpers.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"

namespace Vantrel_5 {

namespace {

// A delay list shorter than its object list is an authoring slip: the missing delays count as none.
float DelayAt(const List<float>& delays, int index) { return delays.HasIndex(index) ? delays[index] : 0; }

Ref<HUD> Hud() { return GameManager::Instance ? GameManager::Instance->mhud : HUD::Instance; }

Ref<InteractionWithView> Detector() {
    if (!GameManager::Instance || !GameManager::Instance->playerController) return nullptr;
    return GameManager::Instance->playerController->interactionWithView;
}

}  // namespace

// A template that has handed its settings to a prop may still be named in other items' lists;
// following referringGameObject makes their timed switching act on the prop instead. An object
// without such a link comes back as it is, and so does null.
Ref<GameObject> GetActualObject(Ref<GameObject> object) {
    if (!object) return object;
    const auto item = object->Get<InteractableItem>();
    if (item && item->isLevelObject && item->referringGameObject) return item->referringGameObject;
    return object;
}

void InteractableItem::OnStart() {
    if (reportPresence && ItemRefs::instance) ItemRefs::instance->Report(*this);
    // An audio source assigned beforehand is kept; the object's own is looked up just when none
    // was set.
    if (!_audioSource) _audioSource = Get<AudioSource>();
}

void InteractableItem::OnDetected(bool detected) {
    // While the detector has a placer matched, a detected item lets go of its button handler and
    // tip, and the button's visibility is left alone.
    if (const auto detector = Detector(); detector && detector->IsPlacerMatched) {
        if (detected) ToggleDetectionFalse();
        return;
    }
    const auto hud = Hud();
    if (GameManager::Instance && hud) {
        hud->Toggle_Interact_Btn(detected);
        if (Constant::currentEpisode == 2) hud->Toggle_Interact_Btn(true);
    }
    // A repeated report of the same state ends here, so the handler is added to the button once
    // per detection and a press runs OnInteraction once.
    if (detected == isDetected) return;
    if (!detected) {
        ToggleDetectionFalse();
        return;
    }
    if (hud && hud->interactButton) hud->interactButton->clicked.Add(this, &InteractableItem::OnInteraction);
    GiveItemInfo();
    isDetected = true;
}

void InteractableItem::ToggleDetectionFalse() {
    if (!isDetected) return;
    HideItemInfo();
    if (const auto hud = Hud(); hud && hud->interactButton)
        hud->interactButton->clicked.Remove(this, &InteractableItem::OnInteraction);
    isDetected = false;
}

void InteractableItem::GiveItemInfo() {
    if (!PreferenceManager::IsGivenTutorialPerformed(TutorialType::USE_ITEM_TUTORIIAL)) return;
    if (!hasToolTip || toolTipTex.empty()) return;
    if (const auto hud = Hud()) hud->ShowObjectInstruction(toolTipTex, 0.2f);
}

void InteractableItem::HideItemInfo() {
    if (const auto hud = Hud()) hud->HideObjectInstruction();
}

void InteractableItem::OnInteraction() {
    // An item that is not iterative is used up by one press: its collider and isInteractable go
    // off before the rest runs.
    if (objectCollider) objectCollider->SetEnabled(isIterative);
    isInteractable = isIterative;
    if (_audioSource) PlaySound(SoundType::ON_INTERACT);
    OnDetected(false);
    // A hintIndex of 0 or less means no hint. The level's context queue comes first, and the HUD's
    // instruction manager is asked just when there is no such queue.
    if (hintIndex > 0 && GameManager::Instance) {
        const auto level = GameManager::Instance->levelSpawner ? GameManager::Instance->levelSpawner->currentLevelObject
                                                               : Ref<LevelData>();
        if (level && level->contextQueue)
            level->contextQueue->RevealInstruction(hintIndex);
        else if (const auto hud = Hud(); hud && hud->instructionManager)
            hud->instructionManager->ShowNextInstruction(hintIndex);
    }
    if (alterContextUpdation && GameManager::Instance) GameManager::Instance->canUpdateContext = false;
    ManipulateActivationObjects();
    ManipulateDeActivationObjects();
    ManipulateInteracableActivation();
    ManipualteInteractableDeActivation();
}

void InteractableItem::ManipulateActivationObjects() {
    const auto objects = *objectsToEnable;
    // Each entry gets its own routine, so the delays run side by side and do not add up: three
    // objects with delays 1 and 2 switch after 1, 2 and 0 seconds.
    for (int i = 0; i < objects.Count(); ++i) Run(ObjectManipulation(objects[i], DelayAt(*objectsEnableTime, i), true));
}

void InteractableItem::ManipulateDeActivationObjects() {
    const auto objects = *objectsToDisable;
    for (int i = 0; i < objects.Count(); ++i)
        Run(ObjectManipulation(objects[i], DelayAt(*objectsDisableTime, i), false));
}

void InteractableItem::ManipulateInteracableActivation() {
    const auto items = *interactableItemsToEnable;
    for (int i = 0; i < items.Count(); ++i)
        Run(InteractableObjectsManipulation(items[i], DelayAt(*interactableObjectsEnableTime, i), true));
}

void InteractableItem::ManipualteInteractableDeActivation() {
    const auto items = *interactableItemsToDisable;
    for (int i = 0; i < items.Count(); ++i)
        Run(InteractableObjectsManipulation(items[i], DelayAt(*interactableObjectsDisableTime, i), false));
}

// Switches at once, with no delay and no detour through GetActualObject, so a listed template is
// itself switched on and not the prop that took its settings.
void InteractableItem::SimpleManipulateActivationObjects() {
    for (const auto& object : *objectsToEnable)
        if (object) object->SetActive(true);
}

void InteractableItem::SimpleManipulateDeActivationObjects() {
    for (const auto& object : *objectsToDisable)
        if (object) object->SetActive(false);
}

void InteractableItem::LevelColliderObjectsManipulation() {
    for (const auto& object : objectsToEnableByLevelCollider)
        if (object) object->SetActive(true);
}

Routine InteractableItem::ObjectManipulation(Ref<GameObject> obj, float time, bool enableStatus) {
    if (!obj) {
        co_yield NextFrame();
        co_return;
    }
    // The target is settled before the wait, so a link made while the delay runs no longer changes
    // which object is switched.
    const auto actual = GetActualObject(obj);
    co_yield Seconds(time);
    if (actual) actual->SetActive(enableStatus);
}

void InteractableItem::ToggleObjects(const List<Ref<GameObject>>& objects, const List<float>& delays, bool enable) {
    const List<Ref<GameObject>> listed = objects;
    for (const auto& entry : listed) Run(ObjectManipulation(entry, DelayAt(delays, listed.IndexOf(entry)), enable));
}

Routine InteractableItem::InteractableObjectsManipulation(Ref<InteractableItem> item, float time, bool enabled) {
    co_yield Seconds(time);
    if (!item) co_return;
    item->isInteractable = enabled;
    item->SetEnabled(enabled);
}

void InteractableItem::PlaySound(SoundType clipType) {
    if (!_audioSource) return;
    // StopSound disables the source, so it has to be enabled again before a clip can play.
    _audioSource->SetEnabled(true);
    for (const AudioClipType& entry : *audioClips) {
        if (entry._clipType != clipType) continue;
        if (entry._audioClip && entry._audioPlayType == AudioPlayType::LOOP_SOUND) {
            _audioSource->PlayClip(entry._audioClip, true);
            // A looping clip has no end of its own, so loopTime sets when StopSound runs; a single
            // shot is stopped after the clip's own length.
            Invoke(&InteractableItem::StopSound, entry.loopTime);
        } else if (entry._audioClip) {
            _audioSource->PlayOneShot(entry._audioClip);
            Invoke(&InteractableItem::StopSound, entry._audioClip->Length());
        }
        if (soundRangeCollider) soundRangeCollider->SetEnabled(true);
    }
}

void InteractableItem::PlaySound(SoundType clipType, float wait) { Run(SoundAfter(clipType, wait)); }

Routine InteractableItem::SoundAfter(SoundType clipType, float wait) {
    co_yield Seconds(wait);
    PlaySound(clipType);
}

void InteractableItem::StopSound() {
    if (_audioSource) {
        _audioSource->loop = false;
        _audioSource->Stop();
        _audioSource->SetEnabled(false);
    }
    if (soundRangeCollider) soundRangeCollider->SetEnabled(false);
}

// Settings pass just between items of the same name; a mismatch is logged and leaves this item
// unchanged.
void InteractableItem::TakeItemValuesFrom(ItemCollection& item) {
    if (item.itemName == itemName)
        _TakeValuesFrom(item);
    else
        Constant::DebuggingLog(fmt::format("Return for {} : {}", itemName, item.itemName));
}

void InteractableItem::TakePlacerValuesFrom(ItemPlacer& placer) {
    if (placer.itemName == itemName)
        _TakeValuesFrom(placer);
    else
        Constant::DebuggingLog(fmt::format("Return for {} : {}", itemName, placer.itemName));
}

// isLevelObject is not copied, so the receiver does not become a template in its turn. A Fault
// midway is logged, and the fields set before it keep their new values.
void InteractableItem::_TakeValuesFrom(InteractableItem& item) {
    itemName = item.itemName;
    itemType = item.itemType;
    try {
        item.LevelColliderObjectsManipulation();
        objectsToEnable = item.objectsToEnable;
        objectsToDisable = item.objectsToDisable;
        interactableItemsToEnable = item.interactableItemsToEnable;
        interactableItemsToDisable = item.interactableItemsToDisable;
        interactableObjectsEnableTime = item.interactableObjectsEnableTime;
        interactableObjectsDisableTime = item.interactableObjectsDisableTime;
        hintIndex = item.hintIndex;
        alterContextUpdation = item.alterContextUpdation;
        // Points the template back at this object, which is what GetActualObject reads when a list
        // names the template.
        item.referringGameObject = object;
        objectsEnableTime = item.objectsEnableTime;
        objectsDisableTime = item.objectsDisableTime;
        isIterative = item.isIterative;
        audioClips = item.audioClips;
    } catch (const Fault&) {
        Constant::DebuggingLog("Revisit the Editor Data On: " + object->name);
    }
}

// Only a level's template hands its settings over, so that two playable props that touch leave each other alone.
void EnvironmentInteractable::OnTriggerEnter(Collider& other) {
    const auto other_ = other.object->Get<EnvironmentInteractable>();
    if (!other_ || isLevelObject || !other_->isLevelObject || other_.Pointer() == this) return;
    _TakeValuesFrom(*other_);
    // Switching the template off after the handover keeps it from giving the same settings to the
    // next prop that touches it.
    other_->SetActive(false);
}

COMPONENT(Item, Component, FIELDS(itemName, itemType, AssignName));
COMPONENT(InteractableItem, Item,
          FIELDS(footStepTargetTransform, isInteractable, isIterative, alterContextUpdation, hasToolTip, reportPresence,
                 hintIndex, isDetected, objectCollider, objectsToEnable, objectsToDisable, interactableItemsToEnable,
                 interactableItemsToDisable, objectsEnableTime, objectsDisableTime, interactableObjectsEnableTime,
                 interactableObjectsDisableTime, toolTipTex, parentPlacer, _audioSource, soundRangeCollider, audioClips,
                 isLevelObject, objectsToEnableByLevelCollider, referringGameObject, rigidBodyDeactivationTime,
                 explicitWeight, islevelItem),
          ACTIONS(OnInteraction, StopSound, SimpleManipulateActivationObjects, SimpleManipulateDeActivationObjects));
COMPONENT(EnvironmentInteractable, InteractableItem);
COMPONENT(FixedItemsInteractable, EnvironmentInteractable, FIELDS(EnabledObject, isTapEnabled, Sound),
          ACTIONS(StartTapWater));
COMPONENT(Trap, Component);

}  // namespace Vantrel_5
