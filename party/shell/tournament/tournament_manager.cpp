/*
 * Carries a tournament from its start to its last popup. StartTournament draws all the games,
 * SetTournamentData opens a round, the scene's participants are registered, and QualifyPlayer or
 * EliminatePlayer closes the round and schedules what comes next. The player list links the
 * rounds: its IsQualified flags decide who is kept for the next one. The latch roundDecided_ lets
 * one result through per round, and LoadRoundData opens it again.
 */
#include "party/shell/tournament/tournament_manager.hpp"

#include "party/minigame.hpp"
#include "party/shell/missions/mission_events.hpp"

namespace {
// An index, not a round number: 2 means round 3, so the round table needs at least three rows.
constexpr int kFinalRowIndex = 2;
constexpr int kToastDelay = 1;
}  // namespace

void TournamentManager::OnCreate() {
    // A tournament does not outlive the program, but its stored flag does.
    if (KeepFirst(instance, *this)) PreferenceHandler::IsTournamentMode.Set(false);
}

// IsTournamentMode must already be set, or SetTournamentData opens no round. roundNo has to be 0
// by then too: that value passes the qualifier check with an empty list and so takes lastRoundNo
// back to 0.
void TournamentManager::StartTournament() {
    TournamentEvents::tournamentStarted = true;
    MissionSystemEvents::InvokeUpdateMissionData(MissionType::PlayTournament);
    SetRoundGames();
    PreferenceHandler::PlayerTournamentLives.Set(tournamentLives);
    currentRoundPlayersList.clear();
    roundNo = 0;
    isLastRound = false;
    SetTournamentData();
}

void TournamentManager::SetRoundGames() {
    tournamentCurrentGames.clear();
    // The first tournament opens with the game that holds its tutorial.
    if (PreferenceHandler::TournamentTutorial.Get() == 0) tournamentCurrentGames.Add(GameName::StatueRun);
    // Starts at round 2 when the tutorial game already fills the first place, otherwise at round
    // 1. The games drawn so far go into each draw to avoid repeats.
    for (int round = tournamentCurrentGames.Count() + 1; round <= roundsSO->GetTotalNoOfRounds(); ++round)
        tournamentCurrentGames.Add(roundsSO->LoadCurrentRound(round, tournamentCurrentGames));
    roundsSO->SetLastRoundDataForArchery(tournamentCurrentGames.back(), kFinalRowIndex);
}

// With three rounds, the first call finds roundNo 0 and opens round 1. After a won final roundNo
// is 3, so lastRoundNo becomes 3, no further round opens and isLastRound turns true. The win must
// be recorded before RemoveUnQualifiedFromList clears the flags it is read from.
void TournamentManager::SetTournamentData() {
    if (CheckForHumanPlayerInQualifiers()) lastRoundNo = roundNo;
    const int rounds = roundsSO->GetTotalNoOfRounds();
    if (roundNo < rounds && PreferenceHandler::IsTournamentMode.Get()) {
        RemoveUnQualifiedFromList();
        isLastRound = false;
        ++roundNo;
        LoadRoundData();
    } else if (lastRoundNo == rounds) {
        isLastRound = true;
    }
}

void TournamentManager::RemoveUnQualifiedFromList() {
    currentRoundPlayersList.RemoveIf([](const TournamentCharacter& record) { return !record.IsQualified; });
    // The survivors start undecided again; a flag left over would count as a place already won in
    // the new round.
    for (TournamentCharacter& record : currentRoundPlayersList) record.IsQualified = record.isOut = false;
}

void TournamentManager::LoadRoundData() {
    currentRoundNPCs = roundsSO->GetNPCNumberInRound(roundNo);
    currentRoundQualifyingLimit = roundsSO->GetQualifyingLimitInCurrentRound(roundNo);
    currentRoundEliminationLimit = roundsSO->GetEliminationLimitInCurrentRound(roundNo);
    // Rounds count from 1 but the list from 0, so round 2 loads element 1.
    currentRoundToLoad = tournamentCurrentGames[roundNo - 1];
    roundDecided_ = false;
}

void TournamentManager::ResetTornamentData() {
    PreferenceHandler::IsTournamentMode.Set(false);
    TournamentEvents::tournamentStarted = false;
    roundNo = 0;
    tournamentCurrentGames.clear();
    // Drops a pending screen change or win popup, which would otherwise still arrive after the
    // reset.
    afterRound_.Stop();
}

void TournamentManager::RegisterParticipants() {
    // A filled list was either carried over or registered already, so a second call in the same
    // scene adds no duplicates.
    if (!currentRoundPlayersList.empty()) return;
    for (const auto& participant : FindAll<TournamentCharactersData>()) SetCurrentRoundPlayersList(*participant);
}

void TournamentManager::SetCurrentRoundPlayersList(const TournamentCharactersData& participant) {
    currentRoundPlayersList.Add(participant.GetData());
}

void TournamentManager::SetQualifyingData(const TournamentCharactersData& participant) {
    for (TournamentCharacter& record : currentRoundPlayersList) {
        // Records are matched by name. Skipping those already qualified lets a second participant
        // of the same name mark the other record.
        if (record.CharacterName != participant.GetData().CharacterName || record.IsQualified) continue;
        record.IsQualified = true;
        return;
    }
}

void TournamentManager::SetEliminationData(const TournamentCharactersData& participant) {
    for (TournamentCharacter& record : currentRoundPlayersList) {
        if (record.CharacterName != participant.GetData().CharacterName) continue;
        record.IsQualified = false;
        record.isOut = true;
        return;
    }
}

void TournamentManager::AddRemainingQualifiers() {
    List<TournamentCharacter*> candidates;
    for (TournamentCharacter& record : currentRoundPlayersList)
        if (!record.IsQualified && !record.IsPlayer) candidates.Add(&record);
    Random::Shuffle(candidates);
    // False sorts before true, so bots still in the round come first. The stable sort keeps the
    // shuffled order within each group, which is what makes the choice random.
    std::ranges::stable_sort(candidates, {}, &TournamentCharacter::isOut);
    // With a limit of 5, 3 qualified and 4 candidates, 2 are added. A limit already exceeded gives
    // a negative number, and the loop does not run.
    const int missing = std::min(currentRoundQualifyingLimit - GetQualifiedPlayersCount(), candidates.Count());
    for (int i = 0; i < missing; ++i) candidates[i]->IsQualified = true;
}

int TournamentManager::GetQualifiedPlayersCount() const {
    return std::ranges::count(currentRoundPlayersList, true, &TournamentCharacter::IsQualified);
}

bool TournamentManager::HasPlayer(bool qualified) const {
    return std::ranges::any_of(currentRoundPlayersList, [qualified](const TournamentCharacter& record) {
        return record.IsPlayer && record.IsQualified == qualified;
    });
}

bool TournamentManager::CloseRound() {
    // The exchange sets the latch and yields its former value: false on the first call of a round,
    // which goes on, and true on later ones, which are turned away.
    if (std::exchange(roundDecided_, true)) return false;
    TournamentEvents::tournamentStarted = false;
    MiniGame::SoundManager::InvokeStopAllSounds();
    return true;
}

// Does not mark the player. The caller does that first with SetQualifyingData, or a bot may get
// the place and the round is not counted as won.
void TournamentManager::QualifyPlayer(float celebration) {
    if (!CloseRound()) return;
    AddRemainingQualifiers();
    CountGameFeat(GameFeat::Win);
    MiniGame::SoundManager::InvokePlaySound("LevelComplete");
    if (roundNo < roundsSO->GetTotalNoOfRounds()) {
        TournamentEvents::InvokeQualifiedTournament(kToastDelay);
        MoveToQualifyingScreen();
    } else {
        // The final does not go on to the Elimination scene, so the win is recorded here.
        SetTournamentData();
        MissionSystemEvents::InvokeUpdateMissionData(MissionType::ReachFirstInTournament);
        AfterRound(ShowTournamentWinPanel(celebration));
    }
}

void TournamentManager::EliminatePlayer(bool addRemaningQualifiers) {
    if (!CloseRound()) return;
    if (addRemaningQualifiers) AddRemainingQualifiers();
    CountGameFeat(GameFeat::Loss);
    TournamentEvents::InvokeEliminatedTournament(kToastDelay);
    MiniGame::SoundManager::InvokePlaySound("LevelFailed");
    MoveToQualifyingScreen();
}

void TournamentManager::HandlePlayerDeath(const Callback<>& revive) {
    CountGameFeat(GameFeat::Death);
    if (!reviveStatus->GetPlayerReviveStatus()) return CheckIfReviveShow(MiniGame::GameManager::RevivePopupDelay);
    // With 3 lives the first two deaths revive and leave 2, then 1. The third finds 1 left and
    // ends the round.
    if (PreferenceHandler::PlayerTournamentLives.Get() < 2) return CheckIfLivesEnd();
    revive();
    TournamentEvents::InvokeDecreaseTournamentLives();
}

void TournamentManager::CheckIfLivesEnd() {
    if (!PreferenceHandler::IsTournamentMode.Get()) return MiniGame::GameManager::LevelFailed();
    // Without this check a second call in a decided round would still take another heart below.
    if (roundDecided_) return;
    EliminatePlayer(true);
    TournamentEvents::InvokeDecreaseTournamentLives();
}

void TournamentManager::CheckIfReviveShow(float) { MiniGame::GameManager::LevelFailed(); }

void TournamentManager::MoveToQualifyingScreen() {
    if (PreferenceHandler::IsTournamentMode.Get()) AfterRound(LoadElimination());
}

void TournamentManager::AfterRound(Routine next) {
    // The first follow-up wins: one that is already running is not replaced.
    if (!afterRound_.IsRunning()) afterRound_ = Run(std::move(next));
}

Routine TournamentManager::LoadElimination() {
    co_yield Seconds(roundEndDelay);
    Scenes::LoadAsync(EnumName(SceneNames::Elimination));
}

// A celebration of 5 puts the reward panel 7 seconds after the win: 2 before the winner's popup
// and 5 while it shows.
Routine TournamentManager::ShowTournamentWinPanel(float celebration) {
    co_yield Seconds(2);
    TournamentEvents::InvokeDisableTournamentUI();
    const Ref<GameObject> winScreen = PopupsManager::Instance->ShowPopup(PopupName::PlayerWinTournament);
    co_yield Seconds(celebration);
    Destroy(winScreen);
    PopupsManager::Instance->ShowPopup(PopupName::TournamentRewardPanel);
}

COMPONENT(TournamentManager, Component,
          FIELDS(roundsSO, reviveStatus, roundEndDelay, tournamentLives, roundNo, lastRoundNo, currentRoundToLoad));
