/*
 * Guides the first purchase on three screens, each of which works alone and starts while
 * BuyCharacterTutorial is still 0. In the wardrobe the steps form a chain: a press shuts the
 * buttons, a delayed call shows the next hand and attaches the next handler, and the Use step
 * opens everything again. The store and the prize screen have one step each: they take a list of
 * the scene's buttons, shut them, and open that same list after the press. The saved value turns 1
 * at the Buy press or when the prize is equipped, which ends the tutorial for all three.
 */
#include "party/characters/store/store_handler.hpp"
#include "party/characters/wardrobe/tiles.hpp"
#include "party/shell/tutorials/main_tutorial_manager.hpp"
#include "services/services.hpp"

namespace {

void AllButtons(bool live) { MainTutorialManager::DisableSceneButtons(live); }
// Read from the saved value each time, so a step finished on one screen is seen by the others when
// they next start.
bool TutorialRunning() { return PreferenceHandler::BuyCharacterTutorial.Get() == 0; }

}  // namespace

// In the wardrobe: the third tile, Buy, then Use. The wardrobe itself sells and equips.
class CharacterSelectionTutorial : public Component {
public:
    // Counted from zero, so 2 is the third tile and the list needs at least three entries.
    static constexpr int kTile = 2;

    Ref<Button> buyNowButton, useButton, backButton, skinButton, animationButton;
    Ref<Transform> charactersButtonsParent;
    Ref<GameObject> overlayPanel;
    Ref<ScrollView> scrollBar;
    Ref<GameObject> CharacterSelectionTutorialHand, BuyNowTutorialHand, UseBtnTutorialHand;
    // Empty until PointAtTile fills it, hence the index checks before it is used.
    List<Ref<Button>> characterSelectionButtons;

    void OnCharacterButtonClicked() {
        Hold();
        CharacterSelectionTutorialHand->SetActive(false);
        Invoke(&CharacterSelectionTutorial::PointAtBuy, 0.5f);
    }

    void OnBuyNowButtonClicked() {
        Hold();
        BuyNowTutorialHand->SetActive(false);
        // Saved at the Buy press, before the Use step: a player who leaves in between does not
        // start over.
        PreferenceHandler::BuyCharacterTutorial.Set(1);
        Invoke(&CharacterSelectionTutorial::PointAtUse, 2);
    }

    void OnUseButtonClick() {
        overlayPanel->SetActive(true);
        UseBtnTutorialHand->SetActive(false);
        AllButtons(true);
        scrollBar->vertical = true;
        if (characterSelectionButtons.HasIndex(kTile))
            characterSelectionButtons[kTile]->clicked.Remove(this,
                                                             &CharacterSelectionTutorial::OnCharacterButtonClicked);
        // Handlers are removed by method here. The one on backButton stays, so going back after
        // the tutorial still asks whether the tournament's can start.
        useButton->clicked.Remove(this, &CharacterSelectionTutorial::OnUseButtonClick);
        buyNowButton->clicked.Remove(this, &CharacterSelectionTutorial::OnBuyNowButtonClicked);
        overlayPanel->SetActive(false);
        PreferenceHandler::BuyCharacterTutorial.Set(1);
        TabButtons(true);
    }

    // Attached in PointAtTile, so it runs for players who were led through this screen and not for
    // later visits.
    void BackButton() {
        if (MainTutorialManager::Instance) MainTutorialManager::Instance->CheckIfTournamentTutorialCanStart();
    }

private:
    void OnStart() override { Run(Lead()); }

    Routine Lead() {
        if (!TutorialRunning()) co_return;
        TabButtons(false);
        AllButtons(false);
        // The hand is placed once, at the tile's position of that moment; a scroll would move the
        // tile away from under it.
        scrollBar->vertical = false;
        co_yield Seconds(0.2f);
        // With the 0.2 seconds before it, the hand comes about 1.2 seconds after the start.
        Run(PointAtTile(1));
    }

    Routine PointAtTile(float seconds) {
        TabButtons(false);
        co_yield Seconds(seconds);
        // The tiles' own buttons, in the order they are shown; their Use buttons are not counted.
        characterSelectionButtons.clear();
        // Inactive tiles are counted too, so a hidden one does not shift the third place to
        // another character.
        for (const auto& tile : charactersButtonsParent->GetAllInChildren<SelectionButttonData>(Inactive::Include))
            characterSelectionButtons.Add(tile->button);
        if (!characterSelectionButtons.HasIndex(kTile)) co_return;
        const Ref<Button> tile = characterSelectionButtons[kTile];
        CharacterSelectionTutorialHand->transform->SetPosition(tile->transform->Position());
        CharacterSelectionTutorialHand->SetActive(true);
        tile->SetEnabled(true);
        tile->clicked.Add(this, &CharacterSelectionTutorial::OnCharacterButtonClicked);
        backButton->clicked.Add(this, &CharacterSelectionTutorial::BackButton);
    }

    // Nothing can be pressed until the next hand shows.
    void Hold() {
        // The overlay stays up through the delay; PointAtBuy or PointAtUse takes it down once the
        // next button is live.
        overlayPanel->SetActive(true);
        TabButtons(false);
        AllButtons(false);
    }

    void PointAtBuy() {
        // Said again in case the tabs were switched on while the delay ran.
        TabButtons(false);
        BuyNowTutorialHand->SetActive(true);
        buyNowButton->SetEnabled(true);
        overlayPanel->SetActive(false);
        buyNowButton->clicked.Add(this, &CharacterSelectionTutorial::OnBuyNowButtonClicked);
    }

    void PointAtUse() {
        UseBtnTutorialHand->SetActive(true);
        useButton->SetEnabled(true);
        overlayPanel->SetActive(false);
        TabButtons(false);
        useButton->clicked.Add(this, &CharacterSelectionTutorial::OnUseButtonClick);
    }

    void TabButtons(bool live) {
        skinButton->SetEnabled(live);
        animationButton->SetEnabled(live);
    }
};
COMPONENT(CharacterSelectionTutorial, Component,
          FIELDS(buyNowButton, useButton, backButton, skinButton, animationButton, charactersButtonsParent,
                 overlayPanel, scrollBar, CharacterSelectionTutorialHand, BuyNowTutorialHand, UseBtnTutorialHand),
          ACTIONS(OnCharacterButtonClicked, OnBuyNowButtonClicked, OnUseButtonClick, BackButton));

// In the store, for a player who comes there before the first purchase: a spin of the wheel.
class StorePanelTutorial : public Component {
public:
    Ref<GameObject> SpinButtonHandPosition;
    Ref<Button> startSpinButton;
    List<Ref<Button>> allButtons;

    void OnStartSpinButtonClicked() {
        startSpinButton->clicked.Remove(this, &StorePanelTutorial::OnStartSpinButtonClicked);
        for (const auto& button : allButtons)
            if (button) button->SetEnabled(true);
        SpinButtonHandPosition->SetActive(false);
    }

private:
    void OnStart() override {
        if (!TutorialRunning()) return;
        if (const auto store = Get<StoreHandler>()) store->OpenSkinsPanel();  // the store opens on its coins
        // Taken after the skins panel is opened, so the list reflects the scene as the player will
        // see it. The press later opens exactly these buttons.
        allButtons = MainTutorialManager::SceneButtons();
        for (const auto& button : allButtons) button->SetEnabled(false);
        // Comes after the loop, which may have shut this button as well.
        startSpinButton->SetEnabled(true);
        SpinButtonHandPosition->SetActive(true);
        startSpinButton->clicked.Add(this, &StorePanelTutorial::OnStartSpinButtonClicked);
    }
};
COMPONENT(StorePanelTutorial, Component, FIELDS(SpinButtonHandPosition, startSpinButton),
          ACTIONS(OnStartSpinButtonClicked));

// On the prize that the wheel gave: equip it, and the first run's tutorial is done.
class SpinWheelTutorial : public Component {
public:
    List<Ref<Button>> allButtons;
    Ref<Button> equipButton;
    Ref<GameObject> HandPosition;

    void OnEquipButtonClicked() {
        equipButton->clicked.Remove(this, &SpinWheelTutorial::OnEquipButtonClicked);
        for (const auto& button : allButtons)
            if (button) button->SetEnabled(true);
        HandPosition->SetActive(false);
        // Either way the tutorial must end here. With no manager in the scene the value is written
        // directly, or the screens would go on taking the player for a new one.
        if (MainTutorialManager::Instance)
            MainTutorialManager::Instance->CompleteTutorial();
        else
            PreferenceHandler::BuyCharacterTutorial.Set(1);
    }

private:
    void OnStart() override { Run(Lead()); }

    Routine Lead() {
        co_yield Seconds(0.3f);
        // Checked after the wait, so a tutorial that ended during those 0.3 seconds is not started
        // here.
        if (!TutorialRunning()) co_return;
        allButtons = MainTutorialManager::SceneButtons();
        for (const auto& button : allButtons) button->SetEnabled(false);
        equipButton->SetEnabled(true);
        HandPosition->SetActive(true);
        equipButton->clicked.Add(this, &SpinWheelTutorial::OnEquipButtonClicked);
    }
};
COMPONENT(SpinWheelTutorial, Component, FIELDS(equipButton, HandPosition), ACTIONS(OnEquipButtonClicked));
