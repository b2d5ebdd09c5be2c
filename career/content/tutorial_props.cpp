#include "career/core/doors.hpp"
#include "career/core/interactables.hpp"
#include "career/core/player/locomotion.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/hud.hpp"
#include "services/analytics/career_log.hpp"
#include "services/constants/constant.hpp"
#include "services/prefs/preference_manager.hpp"

// Switches around the HUD for staged moments and early lessons: the hand pointer, the description box, the stock
// button, the HUD's items, and objects traded for others a while after a level starts.

namespace {

Ref<HUD> LevelHud() { return GameManager::Instance ? GameManager::Instance->mhud : nullptr; }

void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}

void SetWalkingSpeed(float speed) {
    if (const auto player = FindWithTag(Constant::TAG::PLAYER))
        if (const auto walker = player->GetInChildren<JoyStickNew::Controller3DExample>())
            walker->movementSpeed = speed;
}

void SetLookControl(bool on) {
    if (const auto camera = Camera::Main())
        if (const auto look = camera->object->Get<JoyStickNew::CameraFollowExample>()) look->SetEnabled(on);
}

}  // namespace

// The first level's guided pick-up: coming near holds the player still and turns the view to the item, and the
// button that takes it hands the controls back and starts the lesson on looking round.
class TutorialCollect : public Interactable {
public:
    bool isTriggered = false;
    Ref<GameObject> camObj, rotateJoystickTutorial;

    void OnInteraction() override {
        Constant::LogDesignEvent("Tutorial:Step3");
        BindButton(false);
        Show(rotateJoystickTutorial, true);
        if (const auto hints = FindWithTag("Hint"))
            if (const auto manager = hints->Get<HintManager>()) manager->UpdateHint();
        SetWalkingSpeed(3);
        SetLookControl(true);
    }
    void OfferButton() {
        if (viewInside) BindButton(true);
    }

private:
    void OnTriggerEnter(Collider& other) override {
        if (!other.HasTag("PlayerCam") || isTriggered) return;
        camObj = other.object;
        isTriggered = true;
        viewInside = true;
        SetWalkingSpeed(0);
        if (mObject) {
            const Vec3 eye = camObj->transform->Position();
            Glide::RotateTo(camObj,
                            {.rotation = ToEuler(LookRotation(mObject->transform->Position() - eye)), .time = 1});
        }
        SetLookControl(false);
        Invoke(&TutorialCollect::OfferButton, 1);
    }
    void OnTriggerExit(Collider& other) override {
        if (!other.HasTag("PlayerCam")) return;
        viewInside = false;
        BindButton(false);
    }

    bool viewInside = false;
};
COMPONENT(TutorialCollect, Interactable, FIELDS(isTriggered, camObj, rotateJoystickTutorial), ACTIONS(OfferButton));

// The flying inventory's offers by episode and level, as the designers listed them.
struct FlyingInventoryItem {
    int EpisodeNumber = 0, Index = 0;
    std::string LevelName;
    List<Ref<Button>> InventoryButtons;
};
RECORD(FlyingInventoryItem, EpisodeNumber, Index, LevelName, InventoryButtons);

class FlyingInventory : public Component {
public:
    List<FlyingInventoryItem> FlyingInventoryItems;
};
COMPONENT(FlyingInventory, Component, FIELDS(FlyingInventoryItems));

// The first robber walking in stops the game and points the hand at the HUD.
class AbilityTutorial : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.object->name != "Parvo") return;
        if (const auto hud = LevelHud()) Show(hud->handIcon, true);
        Time::SetScale(0);
    }
};
COMPONENT(AbilityTutorial, Component);

// The inventory lesson starts with a clean HUD.
class DisableObjectsInventoryTutorial : public Component {
    void OnCreate() override { Invoke(&DisableObjectsInventoryTutorial::Clear, 0.1f); }
    void Clear() {
        const auto hud = LevelHud();
        if (!hud) return;
        Show(hud->descriptionBox, false);
        Show(hud->InstructionText, false);
    }
};
COMPONENT(DisableObjectsInventoryTutorial, Component);

// The HUD's items and tray come back.
class EnableHUDitems : public Component {
    void OnEnable() override {
        if (const auto hud = LevelHud()) {
            hud->ToggleHudItems(true);
            hud->ToggleInventoryTrayCanvas(true);
        }
        Constant::Log("level is started inventory");
    }
};
COMPONENT(EnableHUDitems, Component);

// The stock button is not offered in this level.
class DisableStockBtn : public Component {
    void OnCreate() override {
        const auto hud = LevelHud();
        if (hud && hud->ObjectsToOffInCinematics.size() > 3) Show(hud->ObjectsToOffInCinematics[3], false);
    }
};
COMPONENT(DisableStockBtn, Component);

// Keeps the HUD's buttons off for as long as it is on.
class CinematicsSettings : public Component {
    void OnUpdate() override {
        if (const auto hud = LevelHud()) hud->OffButtons();
    }
};
COMPONENT(CinematicsSettings, Component);

// One item makes way for the next, a while after the level is made.
class FlyingInventoryEnabler : public Component {
public:
    Ref<GameObject> PreviousItem, NextItem;
    float Time = 0;

    void Inventoryhandling() {
        Show(PreviousItem, false);
        Show(NextItem, true);
    }

private:
    void OnCreate() override { Invoke(&FlyingInventoryEnabler::Inventoryhandling, Time); }
};
COMPONENT(FlyingInventoryEnabler, Component, FIELDS(PreviousItem, NextItem, Time), ACTIONS(Inventoryhandling));

// In episode 1, the dust-sheet doors of the level the player has reached are marked to stay shut. Doors take no
// notice of the mark, so the levels keep the player in with dust sheets.
class LevelBoundedArea : public Component {
public:
    List<Ref<GameObject>> level1Doors, level2Doors, level3Doors, level4Doors;

private:
    void OnCreate() override {
        if (Constant::currentEpisode != 1) return;
        const int reached = PreferenceManager::getCurrentLevel();
        const List<Ref<GameObject>>* lists[] = {&level1Doors, &level2Doors, &level3Doors, &level4Doors};
        if (reached < 1 || reached > 4) return;
        for (const auto& door : *lists[reached - 1])
            if (door)
                if (const auto manual = door->Get<DoorManual>()) manual->isClosedDoor = true;
    }
};
COMPONENT(LevelBoundedArea, Component, FIELDS(level1Doors, level2Doors, level3Doors, level4Doors));

MARKER(HintTutorialSettings);

// The end popup of the portrait mini-game: play again, play on, or back to the career.
class LevelEndPopupsMiniGame : public Component {
public:
    Ref<GameObject> parentPanel;

    void RePlay() { Scenes::Load(Scenes::ActiveName()); }
    void resume() {
        Show(parentPanel, false);
        Time::SetScale(1);
    }
    void GoToMenu() { Scenes::Load(2); }
};
COMPONENT(LevelEndPopupsMiniGame, Component, FIELDS(parentPanel), ACTIONS(RePlay, resume, GoToMenu));

// Markers of the templates.
MARKER(StealWallet);
MARKER(EnableTeacherChase);

// The game stands still while this panel is up.
class TutorialPanel : public Component {
    void OnEnable() override { Time::SetScale(0); }
    void OnDisable() override { Time::SetScale(1); }
};
COMPONENT(TutorialPanel, Component);

// The radar lesson ends as the player walks in; time runs again as anything leaves.
class RadarTutorial : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag(Constant::TAG::PLAYER)) object->SetActive(false);
    }
    void OnTriggerExit(Collider&) override { Time::SetScale(1); }
};
COMPONENT(RadarTutorial, Component);

// An effect that ends itself from its animation.
class EffectHandling : public Component {
public:
    void DisableObject() { object->SetActive(false); }
};
COMPONENT(EffectHandling, Component, ACTIONS(DisableObject));

// Moves the player to its point when it comes on.
class SetPlayerPosition : public Component {
public:
    Ref<GameObject> Point;

private:
    void OnEnable() override {
        if (!Point) return;
        Point->SetActive(true);
        if (const auto player = FindWithTag(Constant::TAG::PLAYER))
            player->transform->SetPosition(Point->transform->Position());
        Point->SetActive(false);
    }
};
COMPONENT(SetPlayerPosition, Component, FIELDS(Point));

// Two effects in turn.
class ScientistCinematic : public Component {
public:
    float wait1 = 0, wait2 = 0;
    Ref<GameObject> particalEffect1, particalEffect2;

private:
    void OnStart() override { Run(Play()); }
    Routine Play() {
        co_yield Seconds(wait1);
        Show(particalEffect1, true);
        co_yield Seconds(wait2);
        Show(particalEffect2, true);
    }
};
COMPONENT(ScientistCinematic, Component, FIELDS(wait1, wait2, particalEffect1, particalEffect2));

// The plunger in the robber's hand, or swinging.
class PlungerDunsk : public Component {
public:
    Ref<GameObject> plunger, plungerAnimated;

    void PlungerOn() {
        Show(plunger, true);
        Show(plungerAnimated, false);
    }
    void PlungerOf() { Show(plunger, false); }

private:
    void OnEnable() override {
        Show(plunger, false);
        Show(plungerAnimated, true);
    }
};
COMPONENT(PlungerDunsk, Component, FIELDS(plunger, plungerAnimated), ACTIONS(PlungerOn, PlungerOf));

// Steps up out of its parent a while after it starts, to a place along the grandparent's depth.
class removesingleparent : public Component {
public:
    float delay = 0;
    Vec3 position;

private:
    void OnStart() override { Run(Leave()); }
    Routine Leave() {
        co_yield Seconds(delay);
        const auto parent = transform->Parent();
        if (!parent) co_return;
        transform->SetParent(parent->Parent());
        transform->SetLocalPosition({0, 0, position.z});
    }
};
COMPONENT(removesingleparent, Component, FIELDS(delay, position));
