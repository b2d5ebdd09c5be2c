#include "party/minigames/RopeJump/bot_spawner.hpp"

using Hub = MiniGame::GameManager;

namespace {

template <class Runner>
Ref<Runner> RunnerOf(Collider& collider) {
    return collider.object->GetInParent<Runner>();
}

bool IsOutOfTheRound() {
    const TournamentManager& tournament = *TournamentManager::instance;
    return PreferenceHandler::IsTournamentMode.Get() && tournament.IsRoundDecided() && tournament.IsPlayerLost();
}

}  // namespace

// On the rope's collider: knocks off whoever is on the ground as it swings by, but never a bot sure of its jumps.
class RopeHandling : public Component {
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) {
            const auto runner = RunnerOf<RopeJumpPlayerHandling>(other);
            if (runner->HasFallen()) return;
            MiniGame::SoundManager::InvokePlaySound("DeathSoundStatueRun");
            runner->PlayerFall();
        } else if (other.HasTag("Bot")) {
            const auto bot = RunnerOf<AIRopeJumpPlayer>(other);
            if (bot && !bot->IsSure()) bot->AIPlayerFall();
        }
    }
};
COMPONENT(RopeHandling, Component);

// Where the knocked-off land. A spectator laughs at every fall.
class LevelFailRopejump : public Component {
public:
    Ref<Animator> animator;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Player")) {
            Log::Info("LevelFailRopeJump");
            animator->SetTrigger("Laugh");
            RunnerOf<RopeJumpPlayerHandling>(other)->PlayerFail();
        } else if (other.HasTag("Bot")) {
            if (const auto bot = RunnerOf<AIRopeJumpPlayer>(other)) bot->AIPlayerFail();
            animator->SetTrigger("Laugh");
        }
    }
};
COMPONENT(LevelFailRopejump, Component, FIELDS(animator));

// The finish line. The player wins on crossing it; bots take the places behind it in the order they arrive.
class LevelCompleteRopeJump : public Component {
public:
    Ref<GameObject> WinCam;
    int aiWinIndex = 0;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.object->tag == "Player") {
            const auto runner = RunnerOf<RopeJumpPlayerHandling>(other);
            // A player already knocked out of the tournament round only stops at the line.
            if (IsOutOfTheRound()) return runner->IsMoving(false);
            runner->PlayerWin();
            if (const auto capsule = other.Get<CapsuleCollider>()) capsule->SetEnabled(false);
            WinCam->SetActive(true);
            if (runner->RingImg) runner->RingImg->SetActive(false);
            Hub::changeGameState(MiniGameState::Win);
        } else if (other.object->tag == "Bot") {
            if (const auto bot = RunnerOf<AIRopeJumpPlayer>(other)) bot->AIPlayerWin(aiWinIndex++);
        }
    }
};
COMPONENT(LevelCompleteRopeJump, Component, FIELDS(WinCam, aiWinIndex));

// Marks a place that calls for a long jump.
class LongJumpForPlayer : public Component {};
COMPONENT(LongJumpForPlayer, Component);
