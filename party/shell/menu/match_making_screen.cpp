/*
 * Stages the wait before a tournament with three routines that run side by side: one changes the
 * status text, one counts players in, one seats rivals. The counting alone decides when the wait
 * is over, and then calls PlayTournament. Until that point CancelTournament can return the fee and
 * go back to the menu. The numbers come from timers and the first round's size, not from real
 * players.
 */
#include "party/characters/catalogue/characters_data.hpp"
#include "party/minigame.hpp"
#include "party/shell/menu/main_menu_events.hpp"

// Fills a make-believe room with players, then starts the tournament.
class MatchMakingScreen : public Component {
public:
    Ref<Text> estimatedWaitTimeText, connectingStatusText, waitingForPlayer;
    Ref<Button> cancelButton;
    Ref<Currency> currencySO;
    Ref<Tournament_RoundsSO> tournamentRounds;
    Ref<TournamentFee> tournamentFee;
    Ref<Transform> CharacterContainer;
    Ref<AnimatorController> currentAnimator;
    Ref<CharactersData> charactersData;
    List<Ref<Transform>> rivalSeats;  // a rival stands in each one's first child
    Ref<AnimatorController> rivalAnimator;
    Ref<Image> roomFill;

    void CancelTournament() {
        // The exchange clears the flag as it reads it, so a second press cannot pay the fee back
        // again. After a free or advert entry it is already false.
        if (std::exchange(TournamentEvents::canRefund, false))
            currencySO->IncreaseCoins(tournamentFee->entryFee, CurrencyPlacement::TournamentFee);
        MiniGame::SoundManager::PlayButtonClickSfx();
        Scenes::LoadAsync(EnumName(SceneNames::MainMenu));
        GAHandler::LogDesignEvent("MatchMakingScreen:Cancel");
        // The menu loads in the background, and FillRoom would otherwise run on and start the
        // tournament that was just cancelled.
        StopAllRoutines();
    }

private:
    static constexpr int kPlayersPerStep = 4;
    static constexpr float kStepSeconds = 0.5f;

    void OnEnable() override { MainMenuEvents::SpawnCurrentCharacter(CharacterContainer, currentAnimator); }

    void OnStart() override {
        Run(UpdateConnectingStatusText());
        Run(FillRoom(tournamentRounds->GetNPCNumberInRound(1)));
        Run(SeatRivals());
        GAHandler::LogDesignEvent("MatchMakingScreen:Show");
        // Cancelling is not offered while TournamentTutorial is still 0.
        cancelButton->SetActive(PreferenceHandler::TournamentTutorial.Get() != 0);
    }

    Routine UpdateConnectingStatusText() {
        for (const char* status : {"Connecting....", "Finding room...."}) {
            connectingStatusText->text = status;
            co_yield Seconds(0.2f);
        }
        connectingStatusText->SetActive(false);
        waitingForPlayer->SetActive(true);
    }

    // For a total of 12 the steps show 4, 8 and 12 players, with 2, 1 and 0 seconds left and the
    // bar at a third, two thirds and full. The tournament starts half a second after the last
    // step, about 1.5 seconds in.
    Routine FillRoom(int totalCharacters) {
        int totaltime = 3;
        for (int currentJoinedPlayers = 0; currentJoinedPlayers < totalCharacters;) {
            currentJoinedPlayers += kPlayersPerStep;
            // Larger rooms take more steps than the estimate has seconds, so it stops at 0.
            totaltime = std::max(totaltime - 1, 0);
            waitingForPlayer->text = fmt::format("Waiting For Player: ({}/12)", currentJoinedPlayers);
            estimatedWaitTimeText->text = fmt::format("Estimated wait time {}s", totaltime);
            Tween::Fill(roomFill, Clamp01(static_cast<float>(currentJoinedPlayers) / totalCharacters), 0.3f);
            co_yield Seconds(kStepSeconds);
        }
        PlayTournament();
    }

    Routine SeatRivals() {
        List<int> rivals;
        // The player's own character is left out and the rest are shuffled, so no two seats show
        // the same one. There must be at least as many other characters as seats.
        for (int index = 0; index < charactersData->GetCharactersCount(); ++index)
            if (index != charactersData->CurrentCharacter->Value) rivals.Add(index);
        Random::Shuffle(rivals);
        for (int i = 0; i < rivalSeats.Count(); ++i) {
            co_yield Seconds(0.09f);
            const Ref<Transform> seat = rivalSeats[i]->Child(0);
            MainMenuEvents::SpawnUnlockedCharacterSpinWheel(seat, rivalAnimator, rivals[i]);
            // Gives 0, 0.25, 0.5, 0.75 and 1 in turn, and the sixth seat starts at 0 again, so
            // neighbours move differently. The character has to be spawned first for its animator
            // to be found.
            seat->GetInChildren<Animator>()->SetFloat("RandomAnimation", 0.25f * static_cast<float>(i % 5));
            seat->SetLocalScale(0.1f);
            Tween::Scale(seat, 1, 0.3f).Ease(Ease::OutBack);
            Particles::Spawn("Effects/Sparkle", seat->Position() + kUp);
            MiniGame::SoundManager::InvokePlaySound("Pop");
        }
    }

    void PlayTournament() {
        // Must be set before the popup opens, because GameSelectionScreen::OnStart reads it to
        // choose its mode.
        PreferenceHandler::IsTournamentMode.Set(true);
        PreferenceHandler::TournamentStartedFirstTime.Set(1);
        PopupsManager::Instance->ShowPopup(PopupName::GameSelection);
        TournamentManager::instance->StartTournament();
    }
};
COMPONENT(MatchMakingScreen, Component,
          FIELDS(estimatedWaitTimeText, connectingStatusText, waitingForPlayer, cancelButton, currencySO,
                 tournamentRounds, tournamentFee, CharacterContainer, currentAnimator, charactersData, rivalSeats,
                 rivalAnimator, roomFill),
          ACTIONS(CancelTournament));

// Shows the coin balance as it was when the label appeared.
class Lobby : public Component {
public:
    Ref<Text> CurrencyText;
    Ref<::Currency> Currency;

private:
    // Enabling the object again refreshes the number.
    void OnEnable() override { CurrencyText->text = std::to_string(Currency->Value); }
};
COMPONENT(Lobby, Component, FIELDS(CurrencyText, Currency));
