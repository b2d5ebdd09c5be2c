/*
 * Starts the card game from its menu and turns a tap on a cup into a verdict. The controller's
 * shuffleComplete event opens input, and the pick raises either changeRound or deathSequence.
 */
#include "party/minigames/JokerCard/card_shuffle_game_play_controller.hpp"

// Opens on its own start panel in every mode: the game is no tournament round.
class CardShuffleGameManager : public MiniGame::GameManager {
public:
    void TapToPlay() {
        changeGameState(MiniGameState::Gameplay);
        Find<CardShuffle_GamePlayController>()->StartRound();
    }

private:
    void OnStart() override {
        GameManager::OnStart();
        MiniGame::SoundManager::InvokePlaySound("JokerCardAmbienceSFX");
        // Set after the base class has started, so the menu state has the last word.
        changeGameState(MiniGameState::MainMenu);
    }
};
COMPONENT(CardShuffleGameManager, MiniGame::GameManager, ACTIONS(TapToPlay));

void CupInputHandler::OnCreate() { Controller::shuffleComplete.Add(this, &CupInputHandler::SetInputBool); }

void CupInputHandler::OnUpdate() {
    // A press on a button is not a pick.
    if (!canTakeInput || !Input::PointerPressed() || IsPointerOverUi()) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenToRay(Input::PointerPosition()));
    if (!hit || !hit->collider->HasTag("Cup")) return;
    Controller::enableCardSelectionText(false);
    hit->collider->Get<CardShuffleCup>()->SetHideBool(false);
    MiniGame::SoundManager::InvokePlaySound("CardHideSFX");
    // One pick per shuffle: input stays shut until the next shuffleComplete.
    canTakeInput = false;
    // The cup's parent is its card, and the name alone decides: renaming the happy card would turn
    // every pick into a loss.
    const bool happy = hit->collider->transform->Parent()->object->name.find("Happy") != std::string::npos;
    (happy ? Controller::changeRound : Controller::deathSequence)();
}

COMPONENT(CupInputHandler, Component, FIELDS(canTakeInput), ACTIONS(SetInputBool));
