/*
 * Breaks the raft piece by piece. Hits raise a tile's count; the last one plays the effects, takes
 * the tile off the manager's list through the static RemoveTile event and destroys it. The list
 * thus holds the standing tiles, which the manager goes through to protect them on a win and to
 * find a landing place.
 */
#include "party/minigames/BombBattle/tiles.hpp"

#include "party/minigame.hpp"

class TileVFX : public Component {
public:
    static inline Event<Vec3, bool> tileDestroyVFX;

    Ref<GameObject> greenTileVFX, redTileVFX;

private:
    void OnStart() override { tileDestroyVFX.Add(this, &TileVFX::PlayTileDestroyVFX); }
    void OnDisable() override { tileDestroyVFX.Clear(); }
    void PlayTileDestroyVFX(Vec3 target, bool isGreen) {
        Destroy(Instantiate(isGreen ? greenTileVFX : redTileVFX, target + kUp, {}, transform), 3);
    }
};
COMPONENT(TileVFX, Component, FIELDS(greenTileVFX, redTileVFX));

void DestructibleTiles::DestroyTile() {
    // The count also guards a tile that is already broken: a second bomb cannot break it again
    // before it is gone. With noOfExplosions at 0 the tile never breaks.
    if (Indestructable || currentExplosion >= noOfExplosions) return;
    if (++currentExplosion < noOfExplosions) {
        Tween::ShakeRotation(GetInChildren<Model>()->transform, {9, 0, 9}, 0.6f);
        return damaged();
    }
    MiniGame::SoundManager::InvokePlaySound("BombDestroyTileSFX");
    TileVFX::tileDestroyVFX(transform->Position(), isWooden);
    TilesManager::RemoveTile(transform);
    Destroy(object);
}

void TilesManager::OnStart() {
    RemoveTile.Add(this, &TilesManager::RemoveDestryedTile);
    // Bombs are still in the air when the game is won, and must not sink the winners.
    MiniGame::GameManager::onWin.Add(this, &TilesManager::AllTilesIndestructable);
    if (indestructable) AllTilesIndestructable();
}

void TilesManager::AllTilesIndestructable() {
    for (const auto& tile : tilesTransform) tile->Get<DestructibleTiles>()->Indestructable = true;
}

void TilesManager::HopToSafety(Ref<Transform> winner) const {
    constexpr float kSeconds = 0.45f;
    Tween::Turn(winner, LookRotation(kBack), kSeconds);
    // The search below needs at least one tile; without any, the winner only turns.
    if (tilesTransform.empty()) return;
    const auto distance = [&](Ref<Transform> tile) { return Distance(tile->Position(), winner->Position()); };
    const Vec3 middle = std::ranges::min(tilesTransform, {}, distance)->Position();
    // Keeps the winner's level offset from the tile's middle, up to 0.6: a winner 2 away lands 0.6
    // from the middle, on the side it came from.
    Tween::Jump(winner, middle + ClampLength(WithY(winner->Position() - middle, 0), 0.6f), 0.8f, kSeconds);
}

COMPONENT(DestructibleTiles, Component, FIELDS(isWooden, noOfExplosions, damaged));
COMPONENT(TilesManager, Component, FIELDS(tilesTransform, indestructable));
