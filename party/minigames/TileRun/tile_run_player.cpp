/*
 * Turns presses of a colour into hops, one after another. A press is queued, and ExecuteNextJump
 * starts a hop whose landing either counts the row and takes the next press, or ends in a fall.
 * isJumping is set at take-off and stays set after a failed landing, while isDead covers the fall.
 * Both are cleared one second after a revival, and until then presses are dropped.
 */
#include "party/minigames/TileRun/tile_run_player.hpp"

#include "party/minigame.hpp"
#include "party/minigames/TileRun/tile_generator.hpp"

using Hub = MiniGame::GameManager;

namespace {

constexpr float kUnderfoot = 0.2f;

bool IsEliminated() {
    const TournamentManager& tournament = *TournamentManager::instance;
    return PreferenceHandler::IsTournamentMode.Get() && tournament.IsRoundDecided() && tournament.IsPlayerLost();
}

bool IsRaceOn() { return Hub::IsGameplay() && !IsEliminated(); }

}  // namespace

void TileRunPlayer::OnEnable() {
    // Drop leaves the player lower, so Revive needs the height from the start.
    playerYPosition = transform->Position().y;
    playerJump.Add(this, &TileRunPlayer::EnqueueJump);
    // A player who has just taken off has got away.
    playerFall.Add(this, [this] {
        if (IsReady()) Fall();
    });
    TournamentEvents::FreezePlayerControls.Add(this, &TileRunPlayer::FreezePlayerControls);
    Hub::onRevivedExit.Add(this, &TileRunPlayer::Revive);
}

void TileRunPlayer::OnDisable() {
    playerJump.RemoveAll(this);
    playerFall.RemoveAll(this);
    TournamentEvents::FreezePlayerControls.RemoveAll(this);
    Hub::onRevivedExit.RemoveAll(this);
    // Clears the bots' handlers too, as they don't take them out themselves.
    OnPlayerWin.Clear();
}

void TileRunPlayer::EnqueueJump(CarnivalTileType type) {
    if (isDead || freezeControls || !IsRaceOn()) return;
    // A player revived on the cracked tile of the last row has that row counted without a win, so
    // the next press finishes the course.
    if (IsOnLastRow()) return Win();
    jumpQueue.push_back(type);
    if (!isJumping) ExecuteNextJump();
}

void TileRunPlayer::ExecuteNextJump() {
    if (jumpQueue.empty()) return;
    const CarnivalTileType type = jumpQueue.front();
    jumpQueue.pop_front();
    if (_pathSpawner->canSpawnAlternate)
        AlternateJump(type);
    else
        Jump(type);
}

void TileRunPlayer::Jump(CarnivalTileType nextGivenInput) {
    // The row has a single place to hop to, so the colour matters just on landing.
    HopTo(NextPoint()).OnComplete(this, [this, nextGivenInput] {
        const Ref<CarnivalTile> currentTile = CarnivalTile::At(transform->Position(), kUnderfoot);
        Land(currentTile, currentTile && currentTile->GetTileType() == nextGivenInput);
    });
}

void TileRunPlayer::AlternateJump(CarnivalTileType nextGivenInput) {
    // The sphere sits at x = 0, and both tiles of the row must reach into it to be found.
    for (const Ref<CarnivalTile>& tile : CarnivalTile::Near({0, NextPoint().y, NextPoint().z}, 0.4f)) {
        if (tile->GetTileType() != nextGivenInput) continue;
        canCrack = tile->IsCrackActive();
        HopTo(tile->transform->Position()).OnComplete(this, [this, tile] { Land(tile, !canCrack); });
        return;
    }
}

Tween TileRunPlayer::HopTo(Vec3 point) {
    isJumping = true;
    MiniGame::SoundManager::InvokePlaySound("Jump");
    return Hop(point, jumpHeight, jumpDuration);
}

void TileRunPlayer::Land(Ref<CarnivalTile> tile, bool holds) {
    MiniGame::SoundManager::InvokePlaySound("JumpLand");
    if (!holds) {
        if (tile) tile->InstantCrack();
        return Fall();
    }
    tile->Dip();
    Particles::Spawn("TileRun/Landing", transform->Position());
    Advance();
    if (IsOnLastRow()) return Win();
    // Must come before the next hop, which sets the flag again.
    isJumping = false;
    ExecuteNextJump();
}

void TileRunPlayer::Fall() {
    // Read before the drop carries the player away; Revive lays a tile of this colour.
    if (const auto currentTile = CarnivalTile::At(transform->Position(), kUnderfoot)) lastTileType = currentTile->type;
    isDead = true;
    jumpQueue.clear();
    Run(FallRoutine());
}

Routine TileRunPlayer::FallRoutine() {
    fell();
    co_yield Seconds(0.1f);
    MiniGame::SoundManager::InvokePlaySound("DeathSoundStatueRun");
    co_yield Drop(1.1f).Done();
    CheckReviveStatus();
}

void TileRunPlayer::CheckReviveStatus() {
    if (IsRaceOn()) TournamentManager::instance->HandlePlayerDeath({this, &TileRunPlayer::Revive});
}

void TileRunPlayer::Revive() {
    StandAt({tileCache.x, playerYPosition, tileCache.z});
    CarnivalTileGenerator::SpawnReviveTile(transform->Position(), lastTileType);
    // A cracked tile ends the hop before its row is counted, yet the player comes back in that
    // row. After a fall at row 4 the next hop must therefore go to row 5. A tile that gave way
    // later was already counted on landing.
    if (std::exchange(canCrack, false)) Advance();
    revived();
    Invoke(&TileRunPlayer::EnablePlayerInput, 1);
}

void TileRunPlayer::Win() {
    // The race is checked first, so that a refused call doesn't use up the one win.
    if (!IsRaceOn() || std::exchange(hasWon_, true)) return;
    OnPlayerWin();
    MiniGame::SoundManager::InvokePlaySound("PlayerWin");
    won();
    const Vec3 from = transform->Position();
    Hop({from.x, 0.124f, from.z + 1.1f}, 0.5f, 0.5f).OnComplete(this, [this] {
        // A bot may have crossed the line during this hop.
        if (IsEliminated()) return;
        Hub::LevelWon();
        Dance();
    });
}

COMPONENT(TileRunPlayer, TileHopper, FIELDS(jumpHeight, jumpDuration, fell, revived, won));

// On a small trigger at the player's feet.
class TileDetection : public Component {
public:
    Ref<TileRunPlayer> tileRunPlayer;

private:
    void OnTriggerEnter(Collider& other) override {
        if (other.HasTag("Tile")) tileRunPlayer->tileCache = other.transform->Position();
    }
};
COMPONENT(TileDetection, Component, FIELDS(tileRunPlayer));
