/*
 * Chooses the opponent, runs the player's half of each exchange and closes the duel. HitMeter
 * takes off the damage and starts one of the slap routines; PlayerSlap then either finishes the
 * opponent or plays the slap and hands over to SlapAI, which reopens the turn. Both outcomes meet
 * in Finish, which moves the stored levels on and shows the popup.
 */
#include "party/minigames/Slap/slap_game_manager.hpp"

#include "party/minigames/Slap/effects.hpp"
#include "party/minigames/Slap/fighters.hpp"
#include "party/minigames/Slap/slap_ai.hpp"
#include "party/minigames/Slap/slap_hud.hpp"
#include "party/shell/practice/level_sequence.hpp"

namespace {

constexpr char kWorld[] = "BroolOfSpooqCrewl";
constexpr float kTintSeconds = 5;

void MoveSlapLevelOn() {
    PreferenceHandler::SlapLevel.Set(SlapGameManager::NextSlapLevel(PreferenceHandler::SlapLevel.Get()));
}

}  // namespace

void TintFace(Ref<Renderer> face, int health) {
    // Above 80 the face keeps its colour. At 70 green and blue go to 200/255, at 50 to 180/255,
    // and at 40 or less to 160/255, while red stays full.
    if (health > 80) return;
    const float rest = health > 60 ? 200 : health > 40 ? 180 : 160;
    Tween::Tint(face, Color(1, rest / 255, rest / 255, 1), kTintSeconds);
}

SlapMaster& SlapGameManager::Player() { return slapMaster::instance->PlayerSlapMaster; }
SlapMaster& SlapGameManager::Opponent() { return slapMaster::instance->AiSlapMaster; }

// The lowest index that fits either level wins: party level 3 with slap level 2 gives 1, and party
// level 1 gives 0 whatever the slap level. With neither in 1 to 3 there is no index.
std::optional<int> SlapGameManager::OpponentIndex(int partyLevel, int slapLevel) {
    for (int index = 0; index < 3; ++index)
        if (partyLevel == index + 1 || slapLevel == index + 1) return index;
    return std::nullopt;
}

void SlapGameManager::OnCreate() {
    if (!instance) instance = this;
    const auto index = OpponentIndex(PreferenceHandler::CurrentLevel.Get(), PreferenceHandler::SlapLevel.Get());
    // Without an index, `currentAI` and its animator stay as the scene set them.
    if (!index) return;
    // Everyone goes off before the chosen one comes on, so a single opponent stands in the ring.
    TurnAllAIoFF();
    currentAI = TotalAI[*index];
    currentAIAnimator = currentAI->Get<Animator>();
    currentAI->SetActive(true);
}

void SlapGameManager::OnStart() {
    GameManager::OnStart();
    if (!playerFaceMat) playerFaceMat = player->Get<TournamentCharactersData>()->WornModel()->Get<Renderer>();
    ChangeColorToWhite();
    _ParticlesHandlerAi = currentAI->Get<ParticlesHandlerAi>();
    currentAIAnimator->SetBool("isSlapping", false);
    if (startPanel)
        startPanel->SetActive(true);
    else
        TapToPlay();
}

void SlapGameManager::TapToPlay() {
    if (startPanel) startPanel->SetActive(false);
    playerAnimator->SetBool("isSlapping", true);
    _ParticlesHandlerPlayer->EnableHappyParticle();
    // Activating the meter is what starts its sweep, so this delay keeps the first turn back until
    // the opening animation has played.
    Tween::After(this, playerAnimator->StateLength(), [this] { hitMeter->SetActive(true); });
}

// The health has already been lowered when this runs. The names are taken by value so that the
// routine keeps its own copies after the wrapper that passed them has returned.
Routine SlapGameManager::PlayerSlap(std::string slap, std::string reaction) {
    ChangeFaceColor();
    if (Opponent().MaxHealth <= 0) {
        DeadSlap();
        co_return;
    }
    playerAnimator->SetTrigger(slap);
    float length = playerAnimator->StateLength();
    currentAIAnimator->SetTrigger(reaction);
    isPlayerTurn = false;
    co_yield Seconds(length);
    // Measured again, since the animator may have moved to another state during the wait.
    length = playerAnimator->StateLength();
    co_yield Seconds(currentAIAnimator->StateLength());
    SlapHUD::instance->Run(SlapHUD::instance->_UpdateAIHealth());
    // The pause is split in two so that the sad emoji appears halfway through it.
    co_yield Seconds(length / 2);
    _ParticlesHandlerAi->EnableSadParticle();
    co_yield Seconds(length / 2);
    currentAI->AIStartSlapping();
}

// Starts several independent timers: the camera move, the winner's dance and, 3 seconds on, the
// end of the level. None of them waits for another, so changing one delay does not shift the rest.
void SlapGameManager::DeadSlap() {
    playerAnimator->SetTrigger("isDeadSlap");
    const float slapping = playerAnimator->StateLength();
    currentAIAnimator->SetTrigger("isDead");
    const float falling = currentAIAnimator->StateLength();
    Run(enableCam(slapping + falling));
    SlapHUD::instance->Run(SlapHUD::instance->_UpdateAIHealth());
    _CameraPanningManager->Run(_CameraPanningManager->DeadPlayerCamMovementDelay());
    _AudienceSoundManger->PlayAudio(_AudienceSoundManger->cheering);
    Invoke(&SlapGameManager::LevelComplete, 3);
}

// Once the knockout has played out, the winner celebrates.
Routine SlapGameManager::enableCam(float delay) {
    // Clips of 1 and 2 seconds put the dance at 5.5 seconds.
    co_yield Seconds(delay + 2.5f);
    playerAnimator->SetBool("WinDance", true);
}

void SlapGameManager::ChangeFaceColor() { TintFace(currentAI->faceMat, Opponent().MaxHealth); }

void SlapGameManager::ChangeColorToWhite() {
    Tween::Tint(playerFaceMat, Color::kWhite, 0);
    Log::Info("player Color changed to default");
}

void SlapGameManager::TurnAllAIoFF() {
    for (const auto& opponent : TotalAI) opponent->SetActive(false);
}

// The slap level moves on after a loss as well, so the next duel brings another opponent.
void SlapGameManager::Finish(ProgressionStatus status, PopupName popup) {
    MoveSlapLevelOn();
    SlapHUD::instance->SetActive(false);
    hitMeter->SetActive(false);
    // Read before the level is raised below, so that the event names the level just played.
    const int level = PreferenceHandler::CurrentLevel.Get();
    GAHandler::LogProgressionEvent(status, kWorld, Utilities::Point(), fmt::format("Mission{}", level), 0);
    PreferenceHandler::CurrentLevel.Add(1);
    PopupsManager::Instance->ShowPopup(popup);
}

// Raises both levels as Finish does, but logs no progression event and loads the next scene
// itself.
void SlapGameManager::SkipButtonClicked() {
    // The levels change before the sequence is set up and the next scene is looked up, so that
    // both steps run with the new values.
    PreferenceHandler::CurrentLevel.Add(1);
    MoveSlapLevelOn();
    PopupsManager::Instance->ShowPopup(PopupName::Loading);
    LevelSequence::instance->SetupLevelSequence();
    Utilities::CacheNextLevelToLoad();
    Scenes::LoadAsync(Utilities::nextSceneToLoadPath);
}

COMPONENT(SlapGameManager, MiniGame::GameManager,
          FIELDS(currentAI, playerFaceMat, player, _CameraPanningManager, isPlayerTurn, hitMeter, startPanel,
                 currentAIAnimator, playerAnimator, playerLastSlapPower, TotalAI, _ParticlesHandlerPlayer,
                 _ParticlesHandlerAi, _AudienceSoundManger),
          ACTIONS(NormalSlap, MidSlap, PowerSlap, DeadSlap, ChangeFaceColor, ChangeColorToWhite, TurnAllAIoFF,
                  LevelComplete, LevelFailed, SkipButtonClicked, TapToPlay, PauseBtnClick));
