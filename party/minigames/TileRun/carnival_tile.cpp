/*
 * Takes a tile of the bridge from its laying to its breaking. Enabling it resets its look and
 * flags, a player's arrival starts a timed routine that steps through the crack looks, and leaving
 * stops that routine. If the time runs out, the player is told to fall and the tile breaks, which
 * ends with it switching itself off; the generator treats a switched-off tile as free.
 */
#include "party/minigames/TileRun/carnival_tile.hpp"

#include "party/minigame.hpp"
#include "party/minigames/TileRun/tile_run_player.hpp"

List<Ref<CarnivalTile>> CarnivalTile::Near(Vec3 point, float radius) {
    List<Ref<CarnivalTile>> tiles;
    for (const Ref<Collider>& found : Physics::OverlapSphere(point, radius))
        if (found->HasTag("Tile")) tiles.Add(found->Get<CarnivalTile>());
    return tiles;
}

Ref<CarnivalTile> CarnivalTile::At(Vec3 point, float radius) {
    // Takes the first one found without comparing distances, so the radius should be too small to
    // reach two tiles.
    const List<Ref<CarnivalTile>> tiles = Near(point, radius);
    return tiles.empty() ? nullptr : tiles[0];
}

void CarnivalTile::OnEnable() {
    // Looked up once and kept, since Break detaches the particles and they are then no longer a
    // child to be found.
    if (!breakParticles) breakParticles = transform->Children()[0]->Get<Particles>();
    breakParticles->SetActive(false);
    breakParticles->transform->SetParent(transform);
    breakParticles->transform->SetLocalPosition(kZero);
    ShowOnly(cracks[0]);
    isPlayerOnTile = instantDeleted = false;
}

void CarnivalTile::SetPosition(Vec3 position, bool canTween) {
    // An earlier tween would pull a reused tile away from its new place. A rising tile starts 4
    // below that place.
    Tween::Kill(transform);
    transform->SetPosition(canTween ? position - kUp * 4.0f : position);
    if (canTween) Tween::Position(transform, position, 0.4f);
}

void CarnivalTile::ShowOnly(Ref<GameObject> look) {
    crackPng->SetActive(crackPng == look);
    for (const Ref<GameObject>& stage : cracks) stage->SetActive(stage == look);
}

void CarnivalTile::EnableHardCrack() { ShowOnly(crackPng); }

void CarnivalTile::Dip() { Tween::PunchScale(cracks[0]->transform, 0.14f, 0.3f); }

void CarnivalTile::PlayCrack() {
    const List<std::string> crackSfx{"TileCrack1", "TileCrack2", "TileCrack3"};
    for (const std::string& sound : crackSfx) MiniGame::SoundManager::InvokeStopSound(sound);
    MiniGame::SoundManager::InvokePlaySound(Random::Pick(crackSfx));
}

void CarnivalTile::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player") || IsFirstTile || instantDeleted) return;
    isPlayerOnTile = true;
    // Starting over from the first stage would mend a wrong tile.
    if (!IsCrackActive()) crackSequence = Run(Crack());
}

void CarnivalTile::OnTriggerExit(Collider& other) {
    if (other.HasTag("Player")) isPlayerOnTile = false;
    crackSequence.Stop();
}

Routine CarnivalTile::Crack() {
    // With a crackTime of 3 the looks change after 1 and 2 seconds, and the tile gives way after
    // 3.
    const float stageTime = crackTime / 3;
    for (int stage : {1, 2}) {
        co_yield Seconds(stageTime);
        PlayCrack();
        ShowOnly(cracks[stage]);
    }
    Tween::ShakePosition(cracks[2]->transform, Vec3(0.03f), stageTime);
    co_yield Seconds(stageTime);
    if (!isPlayerOnTile) co_return;
    TileRunPlayer::playerFall();
    InstantCrack();
}

Routine CarnivalTile::Break() {
    co_yield Seconds(0.1f);
    if (isPlayerOnTile) PlayCrack();
    instantDeleted = true;
    // Detached first, as switching the tile off would hide its children too. OnEnable fetches them
    // back.
    breakParticles->transform->SetParent(nullptr);
    breakParticles->SetActive(true);
    SetActive(false);
}

COMPONENT(CarnivalTile, Component, FIELDS(crackTime, type, cracks, crackPng, breakParticles));
