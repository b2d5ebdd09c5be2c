#include "party/minigame.hpp"
#include "party/minigames/TileRun/tile_run_player.hpp"

using Hub = MiniGame::GameManager;

// Hops at a steady beat, and now and then falls and loses two rows. Its lane must be laid out just one row ahead, so
// that the row which it lays out again is the one that it broke.
class AiTileRun : public TileHopper {
public:
    float jumpDelay = 1;  // seconds from hop to hop
    float fallProbability = 0;
    float jumpTime = 0.5f;
    Ref<Transform> winPoint;

    void BotSpeedOnPlayerWin() {
        jumpDelay_Cache /= 2;
        fallProbability_Cache /= 2;
    }

private:
    static constexpr float kHopHeight = 0.5f;

    void OnCreate() override {
        TileHopper::OnCreate();
        _pathSpawner->canSpawnAlternate = true;
        jumpDelay_Cache = jumpDelay;
        fallProbability_Cache = fallProbability;
        Hub::onGameplay.Add(this, &AiTileRun::Gameplay);
        Hub::onWin.Add(this, &AiTileRun::StopAi);
        Hub::onLose.Add(this, &AiTileRun::StopAi);
        TileRunPlayer::OnPlayerWin.Add(this, &AiTileRun::BotSpeedOnPlayerWin);
    }

    void Gameplay() {
        if (!hopping_.IsRunning()) hopping_ = Run(HopAlong());
    }
    void StopAi() { hopping_.Stop(); }

    Routine HopAlong() {
        while (true) {
            hop_.Complete();  // a hurried bot's beat is shorter than its hop
            if (IsOnLastRow()) break;
            if (!isFalling) hop_ = Hop(NextPoint(), kHopHeight, jumpTime).OnComplete(this, &AiTileRun::Land);
            co_yield Seconds(jumpDelay_Cache);
        }
        Hop(winPoint->Position(), kHopHeight, jumpTime).OnComplete(this, [this] { Dance(); });
    }

    void Land() {
        const Ref<CarnivalTile> tile = CarnivalTile::At(transform->Position(), 0.1f);
        if (!tile) return Advance();
        tile->Dip();
        if (Random::Value() > fallProbability_Cache || jumpIndex == 1) return Advance();
        isFalling = true;
        _pathSpawner->DisableLastAlternateTile();
        tile->InstantCrack();
        Drop(0.7f).OnComplete(this, &AiTileRun::ClimbBack);
    }

    void ClimbBack() {
        isFalling = false;
        --jumpIndex;
        _pathSpawner->UnSpawnTile();
        StandAt(_pathSpawner->GetJumpPosition(jumpIndex - 1));
    }

    float jumpDelay_Cache = 0, fallProbability_Cache = 0;
    bool isFalling = false;
    RoutineHandle hopping_;
    Tween hop_;
};
COMPONENT(AiTileRun, TileHopper, FIELDS(jumpDelay, fallProbability, jumpTime, winPoint));

// The bots are part of the scene, each with its lane, so this only dresses them.
class TileRunAIManager : public AISpawnManager {
    void OnStart() override { SpawnAiModels(); }
};
COMPONENT(TileRunAIManager, AISpawnManager);
