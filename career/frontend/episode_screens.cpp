/*
 * Drives the menu's episode buttons, the trailer confirmation and the level buttons that open by
 * watching adverts. Locks and advert counts live in the preferences, and the buttons read them
 * again whenever they are enabled, so a change is stored first and shown by enabling the buttons
 * anew. An advert is shown with three callbacks, for the reward, for no advert and for its
 * display, and only the reward moves a count.
 */
#include "career/content/visual_effects.hpp"
#include "career/frontend/episodes.hpp"
#include "career/frontend/menu_helpers.hpp"
#include "engine/content/library.hpp"
#include "engine/platform/outside/system.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/ui_widgets/toast.hpp"

using menu::Show;

// A button set in content wins, then selectEpisodeBtnOnMe, then the one on the same object.
// Calling it again changes nothing once a button is found; if none is, chapBtn stays null and
// ToggleLockedStatus passes over it.
void EpisodeManagerOld::TakeOwnButton() {
    if (!chapBtn) chapBtn = selectEpisodeBtnOnMe ? selectEpisodeBtnOnMe : Get<Button>();
}

void EpisodeManagerOld::OnStart() { TakeOwnButton(); }

// The button is taken here too, so that a locked episode is shut from the first time it shows.
void EpisodeManagerOld::OnEnable() {
    TakeOwnButton();
    CheckEpisodeLockedStatus();
    WriteRadCount();
}

void EpisodeManagerOld::CheckEpisodeLockedStatus() {
    // An episode that can't be locked is open whatever the preferences say.
    if (!canLockEpisode)
        ToggleLockedStatus(false);
    else if (PreferenceManager::getEPUnlocked(epNum))
        UnlockEpisode();
    else
        ToggleLockedStatus(true);
}

// The lock picture and the advert button go together, and both are the opposite of the button
// being usable.
void EpisodeManagerOld::ToggleLockedStatus(bool locked) {
    if (chapBtn) chapBtn->interactable = !locked;
    Show(chapLockImg, locked);
    Show(unlockByRadBtn, locked);
}

void EpisodeManagerOld::WriteRadCount() {
    if (chapRadText) chapRadText->text = std::to_string(PreferenceManager::GetEpRadCount(epNum));
}

void EpisodeManagerOld::TapOnEpisode() { EpisodeManager::OpenLevelList(epNum, isDLC, levelSelectionScrollRect); }

void EpisodeManagerOld::ShowRadToUnlockEpisode() {
    menu::Click();
    Constant::LogDesignEvent(EpisodeManager::EventName(epNum, "Tap"));
    menu::ShowAdvert({this, &EpisodeManagerOld::Reward}, {this, &EpisodeManagerOld::OnRewardedAdNotAvailable},
                     {this, &EpisodeManagerOld::OnShowRad});
}

void EpisodeManagerOld::OnShowRad() { Constant::LogDesignEvent(EpisodeManager::EventName(epNum, "UnlockByRad")); }

void EpisodeManagerOld::OnRewardedAdNotAvailable() {
    Constant::LogDesignEvent(EpisodeManager::EventName(epNum, "radNotLoaded"));
}

void EpisodeManagerOld::Reward() {
    // A reward alone does not open the episode: that happens only when CountUnlockAdvert returns
    // true. It is handed the text so that the count on the button can follow.
    if (EpisodeManager::CountUnlockAdvert(epNum, epName, chapRadText)) UnlockEpisode();
}

namespace {

bool IsWebPage(const std::string& address) {
    const std::string lower = ToLower(address);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// A film of the game's content, such as "Videos/Storyboard".
bool IsShippedFilm(const std::string& address) { return content::FileOf(address).extension() == ".mp4"; }

}  // namespace

// A web page opens as the game's links do, a film of its own from its content; any other address opens nothing.
void TrailerPanel::ViewEpisodeTrailerConfirmed() {
    menu::Click();
    Constant::LogDesignEvent(EpisodeManager::EventName(epNum, "ViewEpisodeTrailer:Confirm"));
    // The address is tested as a web page first, and only then looked up in the content. An
    // address that is neither leaves opened false without the browser being called.
    const bool opened = IsWebPage(epTrailerUrl)       ? Browser::Open(epTrailerUrl)
                        : IsShippedFilm(epTrailerUrl) ? Browser::OpenShipped(epTrailerUrl)
                                                      : false;
    if (!opened) {
        Log::Warning("The trailer \"{}\" of episode {} is neither a web page nor a film of the game", epTrailerUrl,
                     epNum);
        if (Toast::current) Toast::current->Show("The trailer could not be opened");
    }
    // The panel closes whether or not the trailer opened; after a failure the toast is what the
    // player sees.
    object->SetActive(false);
}

void TrailerPanel::ViewEpisodeTrailerCancel() {
    menu::Click();
    Constant::LogDesignEvent(EpisodeManager::EventName(epNum, "ViewEpisodeTrailer:Cancel"));
    object->SetActive(false);
}

// Read from the preferences at each call and kept nowhere else, so the label, the event guard and
// the reward work from the same count.
int SpecialLevelScreen::AdvertsLeft() const { return PreferenceManager::GetRadForUnlockLevel(index, epIndex); }

// For level 4 of episode 3, "Menu:X" becomes "Menu:X:Ep3lvl4". The episode is the current one, not
// epIndex.
std::string SpecialLevelScreen::LevelEvent(std::string_view what) const {
    return fmt::format("{}:Ep{}lvl{}", what, Constant::currentEpisode, index);
}

// With no stars to offer, the next level from the second on always shows its advert button; a tap with no advert to
// be had says so.
void SpecialLevelScreen::OnEnable() {
    const int newest = PreferenceManager::getLevelLockingIndexEP(epIndex);
    // Hidden first, because an open level skips the branch below and must not keep a button from
    // an earlier showing.
    Show(unlockByRads, false);
    if (!menu::ShowOpenLevel({buttonImage, hiddenObj, SelectionImage, lockOverlay}, index, newest, *object->transform,
                             selection)) {
        // Zero on a level that is still shut means its count has not been started, so it gets the
        // full number. A count already begun is kept, and adverts watched earlier still hold.
        if (AdvertsLeft() == 0) PreferenceManager::SetRadForUnlockLevel(index, epIndex, unlockByRadsCount);
        // With level 4 as the newest open one, level 5 offers its adverts and level 6 shows the
        // lock overlay. Level 1 never offers any.
        const bool offered = index == newest + 1 && index >= 2;
        Show(unlockByRads, offered);
        Show(lockOverlay, !offered);
    }
    // Comes after the count may have been filled in above, or the label would show 0.
    UpdateUnlockByRadsValue();
}

void SpecialLevelScreen::OnDisable() { menu::DropSelection(selection); }

void SpecialLevelScreen::UpdateUnlockByRadsValue() {
    if (unlockByRadsCountText) unlockByRadsCountText->text = std::to_string(AdvertsLeft());
}

void SpecialLevelScreen::WatchRadToUnlockLevel() {
    menu::Click();
    // The toast only informs. ShowAdvert is called all the same, and its callback for no advert
    // starts loading the next one.
    if (!menu::AdvertReady() && Toast::current) Toast::current->Show("Ad not available.", 1.5f);
    menu::ShowAdvert({this, &SpecialLevelScreen::RewardAfterRad}, {this, &SpecialLevelScreen::OnAdNotShown},
                     {this, &SpecialLevelScreen::OnAdShown});
}

void SpecialLevelScreen::OnAdShown() {
    // With nothing left to watch, the display of an advert is not logged as a step towards
    // unlocking.
    if (AdvertsLeft() <= 0) return;
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByRads:Tap"));
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByRads:DisplayRad"));
}

void SpecialLevelScreen::OnAdNotShown() { menu::LoadAdvert(); }

void SpecialLevelScreen::RewardAfterRad() {
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByRads:DisplayedRad"));
    // From 3 left, the first reward stores 2 and rewrites the label, the second stores 1, and the
    // third reaches 0 and goes on to open the level.
    const int left = AdvertsLeft() - 1;
    PreferenceManager::SetRadForUnlockLevel(index, epIndex, left);
    if (left != 0) {
        // More adverts are needed, so the next one is fetched now if none is ready.
        if (!menu::AdvertReady()) menu::LoadAdvert();
        UpdateUnlockByRadsValue();
        return;
    }
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByRads:Success"));
    // Stored at once, so that the level stays open if the menu is left before the list shows it.
    const int newest = PreferenceManager::getLevelLockingIndexEP(epIndex);
    // Moves the lock by one step and never back: with 4 stored, level 5 makes it 5, while a level
    // that is already open leaves it alone.
    if (index > newest) PreferenceManager::setLevelLockingIndexEP(epIndex, newest + 1);
    Invoke(&SpecialLevelScreen::UnlockingEffect, 0.2f);
}

void SpecialLevelScreen::UnlockingEffect() {
    Show(unlockByRads, false);
    // Every button of the list looks at the lock again.
    const Ref<GameObject> list = object->transform->Parent()->object;
    // Switching the parent off and on runs OnDisable and OnEnable on its active buttons, this one
    // included, and OnEnable is where the stored lock is read. The new lock must therefore be
    // stored before this runs.
    list->SetActive(false);
    list->SetActive(true);
    UpdateUnlockByRadsValue();
}

COMPONENT(EpisodeManagerOld, Component,
          FIELDS(canLockEpisode, isDLC, epNum, radNumToUnlock, epName, epTrailerUrl, chapName, chapNumText, chapLockImg,
                 unlockByRadBtn, downloadBtn, chapRadText, chapBtn, selectEpisodeBtnOnMe, levelSelectionScrollRect),
          ACTIONS(TapOnEpisode, ShowRadToUnlockEpisode, DownloadChapterContent, ToggleLockedStatus,
                  CheckEpisodeLockedStatus, LockEpisode, UnlockEpisode, HideDownloadButton, CheckEpisodeDownloadStatus,
                  ViewEpisodeTrailer));
COMPONENT(TrailerPanel, Component, FIELDS(epNum, epTrailerUrl),
          ACTIONS(ViewEpisodeTrailerConfirmed, ViewEpisodeTrailerCancel));
COMPONENT(SpecialLevelScreen, Component,
          FIELDS(index, epIndex, buttonImage, hiddenObj, currentObj, SelectionImage, unlockByRads, lockOverlay,
                 unlockByRadsCountText, unlockByRadsCount, starsEffect),
          ACTIONS(WatchRadToUnlockLevel));
