#pragma once

#include "engine/game.hpp"

// Small steps that the career menu's screens share.
namespace menu {

// The button click, as every tap of the menu plays it.
void Click();
// Shows or hides what may be missing.
inline void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}
inline bool Shown(const Ref<GameObject>& target) { return target && target->IsActive(); }
bool AdvertReady();
void LoadAdvert();
// A rewarded advert behind the waiting screen, for whatever of the three callbacks are given.
void ShowAdvert(Callback<> reward, Callback<> notGiven = {}, Callback<> shown = {}, bool waitingScreen = true);
void ToastFor(std::string message);
bool InMenu();
bool InTeaserMode();

// What a level button shows of its level, whichever way it unlocks.
struct LevelLook {
    Ref<Image> image;
    Sprite played;           // the image of a played level
    Ref<GameObject> marker;  // copied onto the newest open level as `selection`
    Ref<GameObject> lock;
};
// Shows a played level or the newest open one and answers true; answers false for a level still shut, which the
// caller offers or locks.
bool ShowOpenLevel(const LevelLook& look, int index, int newest, Transform& button, Ref<GameObject>& selection);
// Takes the newest level's marker away.
void DropSelection(Ref<GameObject>& selection);

}  // namespace menu
