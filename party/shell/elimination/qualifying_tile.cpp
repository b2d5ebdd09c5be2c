/*
 * Switches a tile between its three looks and plays the effects of falling or dancing. Fall and
 * Dance find the Animator among the children, so a character must be standing on the tile before
 * either is called.
 */
#include "party/shell/elimination/qualifying_tile.hpp"

#include "party/shell/rewards/dances.hpp"
#include "party/shell/sound/sound_manager.hpp"

void QualifyingTile::OnStart() {
    Show(Standing);
    playerMark->SetActive(IsPlayer);
}

void QualifyingTile::Show(Look look) {
    // The list must follow the order of Look, as the enum value is the index of the one object
    // left active.
    for (int i = 0; i < tiles.Count(); ++i) tiles[i]->SetActive(i == look);
}

void QualifyingTile::Fall() {
    Instantiate(cloudBlast, transform->Position() + kUp, Euler({0, 0, 0}));
    MiniGame::SoundManager::InvokePlaySound("TilesFallSFX");
    Show(Falling);
    GetInChildren<Animator>()->SetTrigger("Fall");
    Tween::PositionY(transform, -15, 2).Delay(0.3f).Ease(Ease::InQuad).OnComplete(this, [this] { SetActive(false); });
    // Runs beside the tween and watches the height frame by frame, as the tile passes the water
    // well before it stops at -15.
    Run(SplashOnTheWay());
}

// The water lies at height 0.
Routine QualifyingTile::SplashOnTheWay() {
    while (transform->Position().y > 0) co_yield NextFrame();
    Instantiate(splash, transform->Position() * Vec3(1, 0, 1), Euler({0, 0, 0}));
    MiniGame::SoundManager::InvokePlaySound("Splash");
}

void QualifyingTile::Dance() {
    Instantiate(confetti, transform->Position() + kUp, Euler({0, 0, 0}));
    Show(Winner);
    const Ref<Animator> animator = GetInChildren<Animator>();
    animator->SetTrigger("Dance");
    PickRandomAnimation(*animator);
}

COMPONENT(QualifyingTile, Component, FIELDS(canFall, IsPlayer, tiles, confetti, cloudBlast, splash, playerMark));
