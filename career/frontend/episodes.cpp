/*
 * Runs the career menu from the title through episode and level selection to the start of a level,
 * and keeps the locks those screens show. Progress is stored through PreferenceManager, while
 * Constant::currentEpisode and Constant::CurrLevel carry the player's choice between screens. An
 * episode button registers its number with MainMenu and then has LevelsScreenManager show its
 * level list; a level button goes through MainMenu::BtnPressed, which checks the lock before
 * loading. Buttons work out their look in OnEnable, so a stored unlock shows once they are
 * switched off and on. Catalogue lookups give null or empty results until EpisodeMetaManager has
 * set its instance.
 */
#include "career/frontend/episodes.hpp"

#include "career/content/visual_effects.hpp"
#include "career/frontend/dlc_handler.hpp"
#include "career/frontend/dlc_popups.hpp"
#include "career/frontend/menu_helpers.hpp"
#include "career/frontend/store.hpp"
#include "engine/platform/outside/system.hpp"
#include "engine/ui/queries.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/sound/career_sound_manager.hpp"
#include "services/ui_widgets/toast.hpp"

namespace {

void Click() {
    if (SoundManager::instance) SoundManager::instance->PlaySound(SoundManager::SoundEfect::BUTTONCLICKSOUND);
}

// Accepts an unset reference, so callers can pass optional scene fields without checking them
// first.
void Show(const Ref<GameObject>& target, bool shown) {
    if (target) target->SetActive(shown);
}

// Without an ads manager this is false, and LevelScreen then offers the unlock by stars instead.
bool AdvertReady() { return AdsManager::Instance && AdsManager::Instance->IsRewardedAdReady(); }

using menu::Shown;

// Climbs the parents from the node and compares addresses, so the root itself counts as within
// itself.
bool Within(Ref<Transform> node, const Transform& root) {
    for (; node; node = node->Parent())
        if (node.Pointer() == &root) return true;
    return false;
}

// The title is in front when one of its own controls can be pressed: a popup over it, even one with no close button,
// keeps the back key from asking to leave beneath it.
bool InFront(const Ref<GameObject>& title) {
    if (!title || !title->IsActive()) return false;
    for (const auto& control : ui::Controls())
        if (Within(control.object->transform, *title->transform)) return true;
    return false;
}

}  // namespace

// Publishes the catalogue for the static lookups. An episode whose "InAppLevels" key already
// exists is skipped, so whatever was stored for it earlier survives the next start.
void EpisodeMetaManager::OnCreate() {
    instance = this;
    object->Keep();
    // These episodes are open from the first start; the others open by adverts.
    for (int episode : {1, 2, 3, 4, 7, 8})
        if (!Stored<int>{fmt::format("InAppLevels{}", episode)}.Exists()) PreferenceManager::setEPUnlocked(episode);
}

// The strict lookup: episode 3 reads entry 2, and a number outside the catalogue gives null.
// GetSpecificEpisodeMeta clamps such a number instead.
Ref<EpisodeMeta> EpisodeMetaManager::GetEpisode(int episode) {
    if (!instance || !instance->allEpisodes.HasIndex(episode - 1)) return nullptr;
    return instance->allEpisodes[episode - 1];
}

const List<LevelsList>& EpisodeMetaManager::GetLevels(int episode) {
    // The result is returned by reference, so the empty list has to outlive the call; a plain
    // local would leave the caller with a dangling reference.
    static const List<LevelsList> kNone;
    const Ref<EpisodeMeta> meta = GetEpisode(episode);
    return meta ? meta->epLevels : kNone;
}

std::string EpisodeMetaManager::GetLevelObjective(int episode, int level) {
    const List<LevelsList>& levels = GetLevels(episode);
    return levels.HasIndex(level - 1) ? levels[level - 1].objective : "";
}

Ref<EpisodeMeta> EpisodeMetaManager::GetSpecificEpisodeMeta(int epNum) {
    // The empty check must precede the clamp: with a count of 0 the upper bound would lie below
    // the lower one, which std::clamp does not allow.
    if (!instance || instance->allEpisodes.empty()) return nullptr;
    return instance->allEpisodes[std::clamp(epNum, 1, instance->allEpisodes.Count()) - 1];
}

// The pointer leads into the catalogue's own list, so it holds only as long as that list is not
// resized. In an episode of 10 levels, level 14 gives entry 9 and level 0 gives entry 0.
const LevelsList* EpisodeMetaManager::GetSpecificLevelMeta(int epNum, int levelNum) {
    const Ref<EpisodeMeta> meta = GetSpecificEpisodeMeta(epNum);
    if (!meta || meta->epLevels.empty()) return nullptr;
    return &meta->epLevels[std::clamp(levelNum, 1, meta->epLevels.Count()) - 1];
}

// Because the lookup clamps, a number past the end answers for the last level rather than giving
// false.
bool EpisodeMetaManager::IsSpecialLevel(int epNum, int levelNum) {
    const LevelsList* level = GetSpecificLevelMeta(epNum, levelNum);
    return level && level->isSpecialLevel;
}

bool EpisodeMetaManager::IsLevelDLC(int epNum, int levelNum) {
    const LevelsList* level = GetSpecificLevelMeta(epNum, levelNum);
    return level && level->isFromDLC;
}

// Works in two passes: the text becomes a set of numbers, then each catalogue entry is matched by
// its own epNum, not by its position. Flags on the metas change in memory, while locks change in
// the stored preferences.
void EpisodeMetaManager::UpdateEpisodesLockStatus(const std::string& rAdsChapters) {
    if (!instance) return;
    std::set<int> listed;
    for (const std::string_view part : std::views::split(rAdsChapters, ',') | std::views::transform([](auto range) {
                                           return std::string_view(range.begin(), range.end());
                                       }))
        if (const std::optional<int> number = ParseInt(Trim(part))) listed.insert(*number);
    for (const Ref<EpisodeMeta>& meta : instance->allEpisodes) {
        // Episode 1 is passed over whether listed or not, so this method can neither close it nor
        // put it on offer.
        if (!meta || meta->epNum == 1) continue;
        const int e = meta->epNum;
        if (listed.contains(e)) {
            // An episode that is already open needs no offer, so its flags stay as they are.
            if (PreferenceManager::getEPUnlocked(e)) continue;
            meta->canUnlockByRads = true;
            for (LevelsList& level : meta->epLevels) level.isSpecialLevel = true;
            continue;
        }
        // A stored value of 1 marks the case that closes again: the status becomes 0 and the level
        // lock returns to 1, so progress through its levels starts over. With any other value the
        // locks are left alone and just the offer below is withdrawn.
        if (Stored<int>{fmt::format("InAppLevels{}", e)}.Get() == 1) {
            PreferenceManager::setEPUnlockedStatus(e, 0);
            PreferenceManager::setLevelLockingIndexEP(e, 1);
            for (LevelsList& level : meta->epLevels) level.isSpecialLevel = false;
        }
        meta->canUnlockByRads = false;
    }
}

void MainMenu::OnCreate() { Instance = this; }

void MainMenu::OnStart() {
    if (PreferenceManager::GetIsGamePlayedFirstTime())
        Show(StoryBoard, true);
    else
        CheckForMysteryBox();
    if (versionText) versionText->text = "V" + Application::Version();
    ShowVSync();
    Invoke(&MainMenu::loadRad, 1.5f);
    if (!PreferenceManager::getIsOldValuesCopy()) {
        // The lock of the single-episode layout moves to episode 1, never below what the player has opened since.
        const int legacy = Stored<int>{"LevelLocked1", 1}.Get();
        // Takes the higher of the two locks, each counting as 1 when absent: 7 under the old key
        // and 4 under the new one give 7. The copied flag is set after the write, so a start cut
        // short in between simply repeats the copy with the same result.
        PreferenceManager::setLevelLockingIndexEP(1, std::max(legacy, Stored<int>{"LevelLockedEP1", 1}.Get()));
        PreferenceManager::setIsOldValuesCopy();
    }
    Constant::LogDesignEvent("MainMenu");
    updateCoinsValue();
    CentralVariables::GAME_TYPE = CentralVariables::gType::single;
}

void MainMenu::OnUpdate() {
    // A press that a popup's own close button took, the store's among them, is not the menu's.
    if (!Input::KeyPressed(Key::Escape) || IsKeyOnUi(Key::Escape)) return;
    // An open store keeps the press from reaching the screens beneath it.
    const bool storeOpen = StoreMenu::Instance && StoreMenu::Instance->IsOpen();
    if (storeOpen) return;
    // One press does one step: the first open screen in this chain takes it and the rest wait for
    // the next press. The question about leaving comes last, once nothing above it is open.
    if (levelScreenManager && levelScreenManager->object->IsActive())
        levelScreenManager->BackButton();
    else if (Shown(itemsStoreCanvas))
        Show(itemsStoreCanvas, false);
    else if (Shown(settingPopUp))
        Show(settingPopUp, false);
    else if (Shown(gameClosePanel))
        Show(gameClosePanel, false);
    else if (InFront(mainMenu))
        Show(gameClosePanel, true);
}

// The labels do not follow the balances by themselves, so code that changes coins or stars while
// the menu is up has to call this, as LevelScreen::UnlockByStars does.
void MainMenu::updateCoinsValue() {
    const std::string coins = std::to_string(PreferenceManager::currentBalance());
    const std::string stars = std::to_string(PreferenceManager::CurrentStarsBalance.Get());
    for (const auto& text : {CoinsValueInMenu, CoinsValueInLevelSelection})
        if (text) text->text = coins;
    for (const auto& text : {StarValueInMenu, StarValueInLevelSelection})
        if (text) text->text = stars;
}

void MainMenu::ToggleMainMenu(bool shown) {
    Show(mainMenu, shown);
    Show(intro, shown);
}

// Until the first-game flag is set, the tap leads to the story board, and GameplayAfterStoryBoard
// then goes straight to level 1. The episode is written directly here, so the stored last episode
// played is not touched.
void MainMenu::Episode1Tap() {
    Click();
    if (PreferenceManager::GetIsGamePlayedFirstTime()) {
        Show(StoryBoard, true);
        return;
    }
    ToggleMainMenu(false);
    Constant::LogDesignEvent("MainMenu:CareerMode");
    Constant::currentEpisode = 1;
    ShowLevelScreen();
}

void MainMenu::LoadTeaserScene() {
    Click();
    Constant::LogDesignEvent("MainMenu:TeaserMode:LoadTeaserScene:Free");
    // Covers the menu while the scene loads in the background; the objective screen stands in when
    // no waiting background is set.
    Show(waitingBG ? waitingBG : ObjectiveScreen, true);
    Scenes::LoadAsync(Constant::SCENE::GAMEPLAY_TEASERMODE);
}

void MainMenu::ShowLevelScreen() {
    Show(LevelScreenEP1, true);
    // LevelsScreenManager::BackButton switches the manager's own object off, so it has to be
    // switched on again here.
    if (levelScreenManager) levelScreenManager->object->SetActive(true);
}

void MainMenu::OnBackBtnPress() {
    Show(LevelScreenEP1, false);
    ToggleMainMenu(true);
}

void MainMenu::EpisodeIndexRegister(int index) {
    Constant::currentEpisode = index;
    // Index 0 is remembered as episode 6, while currentEpisode keeps the 0.
    PreferenceManager::SetLastEpisodePlayed(index == 0 ? 6 : index);
}

void MainMenu::BtnPressed(int index) {
    const int episode = Constant::currentEpisode;
    // The lock is the highest level that may start: with a lock of 4, levels 1 to 4 pass and 5 is
    // ignored without a sound.
    if (index > PreferenceManager::getLevelLockingIndexEP(episode)) return;
    // The lock alone can run past the end of an episode. An episode missing from the catalogue has
    // an empty list, so none of its levels start.
    if (index > EpisodeMetaManager::GetLevels(episode).Count()) return;
    Click();
    Constant::CurrLevel = index;
    // CurrIndex begins at 0, so the first level started from this menu is recorded, under "Level3"
    // for episode 3.
    if (index > CurrIndex) {
        CurrIndex = index;
        Stored<int>{fmt::format("Level{}", episode)}.Set(index);
    }
    Show(LevelScreenEP1, false);
    Show(ObjectiveScreen, true);
    Scenes::Load("LoadingScene");
}

void MainMenu::GameplayAfterStoryBoard() {
    PreferenceManager::SetIsGamePlayedFirstTime();
    // BtnPressed takes the episode from Constant::currentEpisode, so this must come before the
    // call. Level 1 still passes through its lock and count checks.
    Constant::currentEpisode = 1;
    BtnPressed(1);
}

void LevelsScreenManager::OpenEpisode(Ref<GameObject> levelList, int episodeIndex) {
    Click();
    Constant::LogDesignEvent(fmt::format("MainMenu:LevelScreen:ChapterPressed:{}", episodeIndex));
    // Keeps one level list on at a time. Opening the same list again leaves it on instead of
    // switching it off first.
    if (currentContent && currentContent != levelList) currentContent->SetActive(false);
    currentContent = levelList;
    Show(levelList, true);
    Show(levelSelectionObject, true);
    Show(episodesSelectionObject, false);
    _levelSelectionMode = LevelSelectionMode::Level_Selection;
}

void LevelsScreenManager::BackButton() {
    Click();
    // Just the two panels are swapped. currentContent stays set, so the next OpenEpisode can still
    // switch the old list off.
    if (_levelSelectionMode == LevelSelectionMode::Level_Selection) {
        Show(levelSelectionObject, false);
        Show(episodesSelectionObject, true);
        _levelSelectionMode = LevelSelectionMode::Episode_Selection;
        return;
    }
    object->SetActive(false);
    if (MainMenu::Instance) MainMenu::Instance->OnBackBtnPress();
}

// Changes what the button shows and stores nothing, so CheckEpisodeLockedStatus decides afresh
// when the button is next enabled.
void LevelsScreenManager::UnlockEpisode(int episodeNumber) {
    for (const auto& episode : episodes)
        if (episode && episode->epNum == episodeNumber) {
            episode->UnlockEpisode();
            return;
        }
}

void EpisodeManager::OnEnable() {
    // A meta set beforehand is kept; otherwise the catalogue supplies it. This has to happen
    // before the lock check, which treats an episode without a meta as locked.
    if (!myMeta) myMeta = EpisodeMetaManager::GetEpisode(epNum);
    CheckEpisodeLockedStatus();
    if (myMeta && myMeta->isDLC)
        DLCHandler::onDownloadCompleteEvent.Add(this, &EpisodeManager::CheckEpisodeDownloadStatus);
}

// Pairs with OnEnable, so a button that is switched off is not called when a download ends. It
// runs for each button, including those OnEnable did not subscribe.
void EpisodeManager::OnDisable() {
    DLCHandler::onDownloadCompleteEvent.Remove(this, &EpisodeManager::CheckEpisodeDownloadStatus);
}

void EpisodeManager::OnStart() {
    if (PreferenceManager::GetChapterDownloadedStatus(epNum)) CheckEpisodeDownloadStatus();
    WriteRadCount();
}

void EpisodeManager::WriteRadCount() {
    if (chapRadText) chapRadText->text = std::to_string(PreferenceManager::GetEpRadCount(epNum));
}

// EventName(3, "Tap") gives "MainMenu:LevelScreen:Episode3:Tap".
std::string EpisodeManager::EventName(int episode, std::string_view what) {
    return fmt::format("MainMenu:LevelScreen:Episode{}:{}", episode, what);
}

void EpisodeManager::CheckEpisodeLockedStatus() {
    if (PreferenceManager::getEPUnlocked(epNum) && myMeta)
        UnlockEpisode();
    else
        LockEpisode();
}

// The advert button appears only if the meta carries the offer, which UpdateEpisodesLockStatus
// sets or withdraws; otherwise the lock image stands alone.
void EpisodeManager::LockEpisode() {
    if (selectEpisodeBtnOnMe) selectEpisodeBtnOnMe->interactable = false;
    Show(chapLockImg, true);
    Show(unlockByRadBtn, myMeta && myMeta->canUnlockByRads);
}

void EpisodeManager::UnlockEpisode() {
    if (selectEpisodeBtnOnMe) selectEpisodeBtnOnMe->interactable = true;
    Show(chapLockImg, false);
    Show(unlockByRadBtn, false);
    Show(chapName, true);
    // downloadbtn and downloadBtn are two separate fields that differ in the case of one letter.
    // This one follows the DLC handler, the other is switched in CheckEpisodeDownloadStatus.
    Show(downloadbtn, DLCHandler::Instance && DLCHandler::Instance->isCurrentChapterFromDLC(epNum));
    // Must stay after the button is made pressable above, because for a chapter that is not yet
    // downloaded this takes that back.
    if (myMeta && myMeta->isDLC) CheckEpisodeDownloadStatus();
}

void EpisodeManager::CheckEpisodeDownloadStatus() {
    // A stored value of 1 under "Chap" and the episode number counts as downloaded; an absent or
    // different value keeps the button shut and shows the download button.
    const bool downloaded = Stored<int>{fmt::format("Chap{}", epNum)}.Get() == 1;
    if (selectEpisodeBtnOnMe) selectEpisodeBtnOnMe->interactable = downloaded;
    Show(downloadBtn, !downloaded);
}

void EpisodeManager::OpenLevelList(int episode, bool downloadable, Ref<GameObject> levelList) {
    // The loop has no early exit, so if several fresh bundles belong to the episode the last one
    // stays with the handler. With no match, the handler keeps the bundle it had.
    if (downloadable && ContentDownloader::instance && DLCHandler::Instance)
        for (const DownloadedBundle& bundle : ContentDownloader::instance->freshlydownloadedBundleList)
            if (bundle.episodeNum == episode) DLCHandler::Instance->assetBundle = bundle.freshlydownloadedBundle2;
    // The episode is registered before the list is shown, because the level buttons read
    // Constant::currentEpisode as they are enabled and would otherwise use the previous episode's
    // lock.
    if (MainMenu::Instance) MainMenu::Instance->EpisodeIndexRegister(episode);
    if (MainMenu::Instance && MainMenu::Instance->levelScreenManager)
        MainMenu::Instance->levelScreenManager->OpenEpisode(std::move(levelList), episode);
}

void EpisodeManager::TapOnEpisode() { OpenLevelList(epNum, myMeta && myMeta->isDLC, levelSelectionScrollRect); }

void EpisodeManager::DownloadChapter(int episode) {
    Click();
    if (!DLCHandler::Instance) return;
    // An existing popup means a chapter is already on its way: it is brought back to the front,
    // and the return prevents a second download even when another chapter was asked for.
    if (const Ref<GameObject> popup = DLCHandler::Instance->DownloadPopu) {
        if (const auto downloading = popup->Get<DownloadingPopup>()) downloading->ShowDownloadingPopup();
        return;
    }
    if (!Network::IsReachable()) {
        if (Toast::current) Toast::current->Show("Internet not available", 2);
        return;
    }
    Constant::LogDesignEvent(fmt::format("DLC:Start:Chapter{}", episode));
    Constant::DLCDownloadingChapterNo = episode;
    DLCHandler::Instance->LoadAssets(episode);
}

void EpisodeManager::DowloadChapterContent() { DownloadChapter(epNum); }

void EpisodeManager::ViewEpisodeTrailer() {
    Click();
    if (!watchTrailerPopup) return;
    // The popup is filled before it is switched on, so it never opens with the previous episode's
    // trailer. Without a meta the address is empty.
    watchTrailerPopup->epNum = epNum;
    watchTrailerPopup->epTrailerUrl = myMeta ? myMeta->epTrailerUrl : "";
    Constant::LogDesignEvent(EventName(epNum, "ViewEpisodeTrailer:Tap"));
    watchTrailerPopup->object->SetActive(true);
}

// Nothing is unlocked here. The count goes down in Reward, passed as the first callback; the other
// two callbacks just log.
void EpisodeManager::ShowRadToUnlockEpisode() {
    Click();
    Constant::LogDesignEvent(EventName(epNum, "Tap"));
    if (!AdsManager::Instance) return;
    AdsManager::Instance->ShowRewardedVideo({this, &EpisodeManager::Reward},
                                            {this, &EpisodeManager::OnRewardedAdNotAvailable},
                                            {this, &EpisodeManager::OnShowRad}, true);
}

void EpisodeManager::OnShowRad() { Constant::LogDesignEvent(EventName(epNum, "UnlockByRad")); }

void EpisodeManager::OnRewardedAdNotAvailable() { Constant::LogDesignEvent(EventName(epNum, "radNotLoaded")); }

// Takes the advert off the stored count and reads the count back. With 2 left afterwards it
// refreshes the text and returns false; at 0 or below it also announces the unlock and stores it.
// The caller updates its own button when this returns true.
bool EpisodeManager::CountUnlockAdvert(int episode, const std::string& name, const Ref<Text>& radText) {
    Constant::LogDesignEvent(EventName(episode, "RadDisplayed"));
    PreferenceManager::DeductEpRadCount(episode);
    if (radText) radText->text = std::to_string(PreferenceManager::GetEpRadCount(episode));
    if (PreferenceManager::GetEpRadCount(episode) > 0) return false;
    if (Toast::current) Toast::current->Show(name + " has been unlocked successfully", 1.5f);
    Constant::LogDesignEvent(EventName(episode, "UnlockedSuccessfully"));
    PreferenceManager::setEPUnlocked(episode);
    return true;
}

void EpisodeManager::Reward() {
    // The name is used for the toast; without a meta, episode 4 is announced as "Episode 4".
    if (!CountUnlockAdvert(epNum, myMeta ? myMeta->epName : fmt::format("Episode {}", epNum), chapRadText)) return;
    UnlockEpisode();
    // Raised after the unlock has been stored and shown, so listeners find the episode open.
    if (onRadCompleteForEpUnlock) onRadCompleteForEpUnlock();
}

// Both unlock buttons start hidden, and a level that menu::ShowOpenLevel reports as open keeps
// them so. The rest of the method deals with a locked level.
void LevelScreen::OnEnable() {
    const int newest = PreferenceManager::getLevelLockingIndexEP(epIndex);
    Show(unlockByStarsBtn, false);
    Show(unlockByRads, false);
    if (!menu::ShowOpenLevel({buttonImage, hiddenObj, SelectionImage, lockOverlay}, index, newest, *object->transform,
                             selection)) {
        // A stored 0 is replaced by the level's starting count, because WatchRadToUnlockLevel
        // refuses a count that is not above 0.
        if (PreferenceManager::GetRadForUnlockLevel(index, epIndex) == 0)
            PreferenceManager::SetRadForUnlockLevel(index, epIndex, unlockByRadsCount);
        // Only the level right after the newest open one is offered, and none below level 3. With
        // newest at 4, level 5 is offered and level 6 stays covered; with newest at 1, level 2 is
        // not offered.
        const bool offered = index == newest + 1 && index >= 3;
        if (offered) {
            // The two ways of unlocking exclude each other: a ready advert is offered first, stars
            // otherwise.
            const bool advert = AdvertReady();
            Show(unlockByRads, advert);
            Show(unlockByStarsBtn, !advert);
        }
        Show(lockOverlay, !offered);
    }
    // Comes last so that the text shows the count that may have just been filled in.
    UpdateUnlockByRadsValue();
}

void LevelScreen::OnDisable() { menu::DropSelection(selection); }

void LevelScreen::UpdateUnlockByRadsValue() {
    if (unlockByRadsCountText)
        unlockByRadsCountText->text = std::to_string(PreferenceManager::GetRadForUnlockLevel(index, epIndex));
}

// For level 5 of episode 2, "Menu:UnlockLevelByStars:Tap" becomes
// "Menu:UnlockLevelByStars:Tap:Ep2lvl5". The episode comes from Constant::currentEpisode, not from
// epIndex.
std::string LevelScreen::LevelEvent(std::string_view what) const {
    return fmt::format("{}:Ep{}lvl{}", what, Constant::currentEpisode, index);
}

void LevelScreen::Press() {
    if (MainMenu::Instance) MainMenu::Instance->BtnPressed(index);
}

void LevelScreen::UnlockByStars() {
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByStars:Tap"));
    // An exact balance is enough: at a price of 12, 12 stars unlock the level and 11 open the
    // store at the page for missing stars.
    if (PreferenceManager::CurrentStarsBalance.Get() < unlockByStarsCount) {
        Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByStars:NotEnoughStars"));
        if (StoreMenu::Instance) StoreMenu::Instance->ShowStoreMenu(MenuTab::NOT_ENOUGH_STARS_MENU);
        return;
    }
    PreferenceManager::CurrentStarsBalance.Add(-unlockByStarsCount);
    Constant::LogResourceEvent(ResourceFlow::Sink, Constant::Currency_Star, static_cast<float>(unlockByStarsCount),
                               Constant::LevelUnlock, Constant::LevelUnlock);
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByStars:Success"));
    StoreUnlock();
    if (!starsEffect) starsEffect = Find<StarsEffect>(Inactive::Include);  // the menu's one, when none is set
    if (starsEffect && unlockByStarsBtn) {
        starsEffect->finalPosition = unlockByStarsBtn->transform->Position() + Vec3(0, 20, 0);
        starsEffect->SetActive(true);
    }
    // Hidden at once, because the list is not refreshed for another second and a second tap in
    // that time would take the stars again.
    Show(unlockByStarsBtn, false);
    if (MainMenu::Instance) MainMenu::Instance->updateCoinsValue();
    // The lock is already stored; the delay leaves the flying stars time before the list is
    // refreshed.
    Invoke(&LevelScreen::UnlockingEffect, 1);
}

void LevelScreen::WatchRadToUnlockLevel() {
    // Refuses when no adverts remain to be counted, so RewardAfterRad starts from a count of at
    // least 1.
    if (PreferenceManager::GetRadForUnlockLevel(index, epIndex) <= 0 || !AdsManager::Instance) return;
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByRads:Tap"));
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByRads:DisplayRad"));
    AdsManager::Instance->ShowRewardedVideo({this, &LevelScreen::RewardAfterRad}, nullptr, nullptr, true);
}

void LevelScreen::RewardAfterRad() {
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByRads:DisplayedRad"));
    const int left = PreferenceManager::GetRadForUnlockLevel(index, epIndex) - 1;
    PreferenceManager::SetRadForUnlockLevel(index, epIndex, left);
    UpdateUnlockByRadsValue();
    // With adverts still to watch, a count of 10 becomes 9 and the advert button gives way to the
    // stars one. OnEnable chooses between them again the next time the button is enabled.
    if (left != 0) {
        Show(unlockByRads, false);
        Show(unlockByStarsBtn, true);
        return;
    }
    Constant::LogDesignEvent(LevelEvent("Menu:UnlockLevelByRads:Success"));
    StoreUnlock();
    Invoke(&LevelScreen::UnlockingEffect, 0.2f);
}

void LevelScreen::StoreUnlock() {
    const int newest = PreferenceManager::getLevelLockingIndexEP(epIndex);
    // The check makes a repeated call harmless: with newest at 4, level 5 raises the lock to 5,
    // and a second call changes nothing. The lock rises by one step, which matches the level
    // because only the next one is offered.
    if (index > newest) PreferenceManager::setLevelLockingIndexEP(epIndex, newest + 1);
}

// Expects the lock to be stored already, since the refreshed buttons read it from there, and needs
// the button to have a parent that holds the list.
void LevelScreen::UnlockingEffect() {
    Show(unlockByStarsBtn, false);
    Show(unlockByRads, false);
    // Every button of the list looks at the lock again.
    const Ref<GameObject> list = object->transform->Parent()->object;
    // Switching the parent off and on runs OnEnable again on its active buttons, this one
    // included, so the opened level and its successor both change their look.
    list->SetActive(false);
    list->SetActive(true);
    UpdateUnlockByRadsValue();
}

void HybridLevelScreen::OnEnable() {
    ProcessLevelScreen();
    // OnEnable runs each time the list is shown or refreshed, and the handler is not removed on
    // disable. Without this flag, one tap would ask for several adverts.
    if (wired || !unlockByRadsButton) return;
    unlockByRadsButton->clicked.Add(this, &LevelScreen::WatchRadToUnlockLevel);
    wired = true;
}

void ButtonLocStateManagement::OnEnable() {
    const int newest = PreferenceManager::getLevelLockingIndexEP(Constant::currentEpisode);
    // A locked level leaves its label and tick exactly as they were.
    if (index > newest) return;
    // With newest at 5, levels 1 to 4 carry the tick and level 5 does not.
    Show(unlockedState, index < newest);
    if (!label) return;
    label->color = Color::kBlack;
    label->outlineColor = Color::kWhite;  // black letters read on any card
    std::string plain = label->text;
    // Takes off the bold tags of an earlier enable, which would otherwise pile up or stay on a
    // level since played. The 7 is both tags together: "<b>12</b>" has 9 characters, so 2 are kept
    // from position 3.
    if (plain.starts_with("<b>") && plain.ends_with("</b>")) plain = plain.substr(3, plain.size() - 7);
    label->text = index == newest ? "<b>" + plain + "</b>" : plain;
}

// Next is refused on the last level by either count, the catalogue's or the fixed one, and on each
// level of a downloadable episode. An episode missing from the catalogue counts 0 levels, so the
// first check does not stop its levels.
bool DisbaleNext::Leads(int episode, int level) {
    if (level == EpisodeMetaManager::GetLevels(episode).Count()) return false;
    // The fixed counts cover episodes 1 to 6 alone.
    if (episode >= 1 && episode <= static_cast<int>(Constant::TotalLevelsArray.size()) &&
        level == Constant::TotalLevelsArray[episode - 1])
        return false;
    const Ref<EpisodeMeta> meta = EpisodeMetaManager::GetEpisode(episode);
    return !(meta && meta->isDLC);
}

// Decides once, from the level just chosen, and only ever hides the object; nothing here shows it
// again.
void DisbaleNext::OnStart() {
    if (!Leads(Constant::currentEpisode, Constant::CurrLevel)) object->SetActive(false);
}

ASSET(EpisodeMeta, Asset, FIELDS(isDLC, canUnlockByRads, epNum, epName, epTrailerUrl, epLevels));
COMPONENT(EpisodeMetaManager, Component, FIELDS(allEpisodes), ORDER(-100));
// The actions include the methods with empty bodies, since a scene may have buttons wired to them.
COMPONENT(MainMenu, Component,
          FIELDS(mainMenu, intro, StoryBoard, LevelScreenEP1, ObjectiveScreen, waitingBG, gameClosePanel,
                 levelScreenManager, chapterScroller, CoinsValueInMenu, CoinsValueInLevelSelection, StarValueInMenu,
                 StarValueInLevelSelection, mainCanvas, MysteryBoxPanel, MysteryBoxCamera, MysteryBoxBtn,
                 MysteryBoxBtnWithAd, mysteryAnimationObject, playAnimationSprites, LevelScreenEP0, LevelScreenEP2,
                 LevelScreenEP3, settingPopUp, itemsStoreCanvas, PrivacyPolicyConfirmationPopUp, RadConfirmationPopUp,
                 VideoNotAvailablePopUp, BuyCoinsPanel, paidTeaserModePopup, DwnObj, progressBar,
                 MultiplayerLockedSprite, MultiplayerUnlockEffects, mainMenuSound, teaserModeBtn, freePlay_Up,
                 freePlay_P, Coins, CoinsForMultiplayer, versionText, chap0RadText, chap3RadText, errorText,
                 vsyncButton),
          ACTIONS(Episode1Tap, ShowLevelScreen, OnBackBtnPress, EpisodeIndexRegister, BtnPressed,
                  GameplayAfterStoryBoard, ToggleMainMenu, ShowMysteryBoxWithAd, ShowMysteryBox, EnableMysteryBox,
                  openPiggyBank, closePiggyBank, PlayBtnPressedWithAnimation, OnPlayButtonPressed, LoadLoadingScreen,
                  UnlockEpisode2, LoadTeaserScene, BuyCoinsForTeaserMode, PlayMiniGame, GetFreeCoins,
                  OnShowRewardedVideo, watchRewardedVideo, EnableRadShowConfirmationPopUp, ShowRadToUnlockEpisode0,
                  ShowRadToUnlockEpisode3, RewardForUnlockEp3, CheckMultiplayerUnlocked, NotEnoughCoinsCancelPressed,
                  ShowDownloadingPanel, OnSettingButtonPressed, ToggleVSync, ButtonSound, StoreBtn, ToggleMainMenuMusic,
                  FbLikeBtnPressed, YoutubeSubscribeBtnPressed, RateUsButtonPressed, PrivacyPolicyButtonPressed,
                  PrivacyPolicyConfirmation, PrivacyPolicyDecline, WithdrawConsentButtonPressed, EditorLevelValues,
                  FBDeepLink, CallForReview, ChangePlayerSelectionSprites, CloseGame, LevelBackBtnPressed,
                  LeaderBoardButtonPressed, PlayerSelectionPressed, UnlockEpisode0, UnlockEpisode3, LockEpisode0,
                  LockEpisode2, LockEpisode3));
// The selection mode and the current list are left out of the fields: they are running state that
// OpenEpisode and BackButton maintain.
COMPONENT(LevelsScreenManager, Component, FIELDS(episodesSelectionObject, levelSelectionObject, episodes),
          ACTIONS(BackButton, UnlockEpisode));
// Both downloadBtn and downloadbtn are listed because they are distinct fields; merging them would
// lose one of the two buttons.
COMPONENT(EpisodeManager, Component,
          FIELDS(epNum, myMeta, chapName, chapLockImg, unlockByRadBtn, downloadBtn, downloadbtn, chapRadText,
                 selectEpisodeBtnOnMe, levelSelectionScrollRect, watchTrailerPopup),
          ACTIONS(TapOnEpisode, ShowRadToUnlockEpisode, DowloadChapterContent, ViewEpisodeTrailer,
                  CheckEpisodeLockedStatus, CheckEpisodeDownloadStatus));
COMPONENT(LevelScreen, Component,
          FIELDS(index, epIndex, buttonImage, hiddenObj, SelectionImage, unlockByStarsBtn, unlockByRads, lockOverlay,
                 unlockByRadsCountText, unlockByStarsCount, unlockByRadsCount, starsEffect),
          ACTIONS(Press, UnlockByStars, WatchRadToUnlockLevel));
// Registered on top of LevelScreen, so just the members this class adds are listed.
COMPONENT(HybridLevelScreen, LevelScreen, FIELDS(unlockByRadsButton, specialLevelScreen), ACTIONS(ProcessLevelScreen));
COMPONENT(ButtonLocStateManagement, Component, FIELDS(index, unlockedState, label));
COMPONENT(DisbaleNext, Component);
