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

}  // namespace menu
