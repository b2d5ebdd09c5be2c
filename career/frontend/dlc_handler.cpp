/*
 * Fetches a career chapter's bundle, mounts it as a resource folder and serves the chapter's
 * levels, films and templates from there. LoadAssets ends any running load and starts
 * LoadAssetsDLC, which sets the downloader to work and then polls its flag and chapter number
 * until DownloadContent has set both. Progress, completion, failure and cancel go out through the
 * handler's static events, so popups need no link to the downloader. The preferences hold an
 * update time, version and link for each chapter path, and an offline load depends on the last
 * two. The film component at the end plays files that SaveVideo has copied out of the bundle
 * beforehand.
 */
#include "career/frontend/dlc_handler.hpp"

#include <algorithm>
#include <fstream>

#include "career/frontend/dlc_popups.hpp"
#include "career/frontend/episodes.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "engine/content/library.hpp"
#include "engine/platform/outside/chapter_store.hpp"
#include "engine/platform/outside/system.hpp"
#include "engine/video/video_player.hpp"
#include "services/analytics/career_log.hpp"
#include "services/prefs/preference_manager.hpp"
#include "services/prefs/stored.hpp"
#include "services/ui_widgets/toast.hpp"

namespace {

using engine::outside::StorageFailure;

constexpr char kBundleExtension[] = ".bundle";

bool IsOnline() { return Network::IsReachable(); }

// Drops the message while no toast is current, so callers need no check of their own.
void ShowToast(const std::string& text, float seconds) {
    if (Toast::current) Toast::current->Show(text, seconds);
}

// Joins path and suffix with nothing between: "a/b.bundle" and "_link" give "a/b.bundle_link".
// Changing a path or a suffix loses sight of the values stored before, and with them the chapter's
// offline load.
std::string ChapterKey(const std::string& path, std::string_view suffix) { return path + std::string(suffix); }

}  // namespace

// The downloader.

Routine ContentDownloader::GetDownloadURL(std::string child, int chapNo) {
    const int version = Stored<int>{ChapterKey(child, "_update_version")}.Get();
    co_yield Seconds(0.1f);
    // Without a connection, the link and version of the last successful transfer name the copy in
    // the cache. An empty link means that no transfer of this chapter was ever recorded, so there
    // is nothing to fall back on.
    if (!IsOnline()) {
        const std::string link = Stored<std::string>{ChapterKey(child, "_link")}.Get();
        if (link.empty()) {
            ShowToast("Internet is not available", 2);
            DLCHandler::Instance->DownloadingFailed(StorageFailure::Offline);
            co_return;
        }
        Constant::LogDesignEvent(fmt::format("DLC:LoadedFromCache:Chapter{}", Constant::DLCDownloadingChapterNo));
        // An empty path tells DownloadContent to leave the stored time, version and link as they
        // are, since nothing new was learned from the store.
        pending_ = {};
        Run(DownloadContent(link, version, chapNo));
        co_return;
    }
    const auto metadata = engine::outside::ChapterStorage::Metadata(child);
    while (!metadata->Done()) co_yield Seconds(0.3f);
    if (!metadata->Error().empty()) {
        Constant::LogError("DLC: " + metadata->Error());
        NoInternet(metadata->Cause());
        co_return;
    }
    Constant::Log("DLC: " + child);
    const std::string serverTime = metadata->Answer();
    const std::string localTime = Stored<std::string>{ChapterKey(child, "_update_time")}.Get();
    DebugLog("Server Time: " + serverTime);
    DebugLog("Local Time: " + localTime);
    // The new time, version and address are kept only once their transfer has succeeded, so that a failed update
    // leaves the last good chapter playable offline.
    pending_ = {child, serverTime, "", version};
    // The times are compared for difference only, not for which is later. With a stored version of
    // 3, a differing time asks for version 4, which the cache does not hold yet, while an equal
    // time asks for 3 again and can be met from disk.
    if (serverTime != localTime) {
        ++pending_.version;
        DebugLog(fmt::format("New Update {}", pending_.version));
    }
    // Asked for on every online load, also when the time is unchanged, because the transfer needs
    // an address in either case.
    const auto address = engine::outside::ChapterStorage::DownloadUrl(child);
    while (!address->Done()) co_yield Seconds(0.3f);
    if (!address->Error().empty()) {
        Constant::LogError("DLC: " + address->Error());
        NoInternet(address->Cause());
        co_return;
    }
    pending_.link = address->Answer();
    Constant::Log("action: " + pending_.link);
    Run(DownloadContent(pending_.link, pending_.version, chapNo));
}

// Polls the request every half second of real time and passes its progress on. On success it
// mounts the bundle, stores the pending values and only then raises the flag LoadAssetsDLC waits
// for; on an error it returns before any of these, so the stored values stay those of the last
// success.
Routine ContentDownloader::DownloadContent(std::string pathURL, int updateVersion, int chapNo) {
    request_ = engine::outside::LoadBundle(
        pathURL, updateVersion,
        DLCHandler::Instance ? DLCHandler::Instance->ChapterResources(chapNo) : List<std::string>());
    // The local pointer keeps the request alive for this routine even after StopTransfer, which
    // InternetChecker may call from inside the loop, has cleared request_.
    const auto request = request_;
    float previous = 0;
    // The tenth poll that finds the progress unchanged, about five seconds of standing still at
    // half a second a poll, leads to a connection check.
    int stalled = 10;
    while (!request->Done()) {
        const float progress = request->Progress();
        Constant::Log(fmt::format("Progress: {}", progress));
        if (DLCHandler::Instance) DLCHandler::Instance->DownloadingProgress(progress);
        // A chapter already marked as downloaded skips the check, since it may be loading from the
        // cache with no connection at all, and stopping it then would break offline play.
        if (progress == previous && --stalled <= 0 &&
            !PreferenceManager::GetChapterDownloadedStatus(Constant::DLCDownloadingChapterNo)) {
            stalled = 10;
            // InternetChecker has already cancelled the request and announced the failure, so
            // there is nothing left to report.
            if (!InternetChecker()) co_return;
        }
        previous = progress;
        co_yield RealSeconds(0.5f);
    }
    if (!request->Error().empty()) {
        Constant::LogError("DLC: " + request->Error());
        ShowToast("Downloading failed. Please Try again later.", 1.5f);
        NoInternet(request->Cause());
        co_return;
    }
    // The loop ends as soon as the request is done and may never have reported the full value, so
    // the listeners get it here.
    if (DLCHandler::Instance) DLCHandler::Instance->DownloadingProgress(1);
    // Only the last part of the request's folder is used: a folder ending in "x7" is mounted as
    // "Chapters/x7". SetAssetBundleForChapter later copies this name to assetBundle, the prefix of
    // the handler's resource paths.
    const std::string folder = "Chapters/" + request->Folder().filename().string();
    engine::content::Mount(request->Folder(), folder);
    // Entries are appended and not replaced, so a chapter loaded twice in one run has two, the
    // newer one last.
    freshlydownloadedBundleList.Add({chapNo, folder});
    if (!pending_.path.empty()) {
        Stored<std::string>{ChapterKey(pending_.path, "_update_time")}.Set(pending_.updateTime);
        Stored<int>{ChapterKey(pending_.path, "_update_version")}.Set(pending_.version);
        Stored<std::string>{ChapterKey(pending_.path, "_link")}.Set(pending_.link);
        pending_ = {};
    }
    // Number and flag are set with no yield between them, so the waiting load can't see the flag
    // together with an earlier chapter's number.
    downloadedChapter = chapNo;
    isCurrentAssetDownloaded = true;
    co_yield RealSeconds(2);
}

bool ContentDownloader::InternetChecker() {
    if (IsOnline()) {
        DebugLog("InternetChecker Success");
        return true;
    }
    // This stops the routines of the downloader, the calling DownloadContent among them, which is
    // why that one must return at once on false.
    StopTransfer();
    NoInternet();
    DebugLog("InternetChecker fail");
    return false;
}

void ContentDownloader::NoInternet() { NoInternet(StorageFailure::Offline); }

// The analytics event is kept to chapters not yet marked as downloaded, but the handler hears of
// the failure in both cases, with its cause.
void ContentDownloader::NoInternet(StorageFailure cause) {
    if (!PreferenceManager::GetChapterDownloadedStatus(Constant::DLCDownloadingChapterNo))
        Constant::LogDesignEvent(
            fmt::format("DLC:Fail:Chapter{}:InternetNotAvailable", Constant::DLCDownloadingChapterNo));
    if (DLCHandler::Instance) DLCHandler::Instance->DownloadingFailed(cause);
}

// Since DownloadContent is stopped together with its request, a cancelled transfer doesn't run
// into the error branch there and raises no failure event. May be called when nothing is running:
// request_ is then null and the rest has no effect.
void ContentDownloader::StopTransfer() {
    StopAllRoutines();
    if (request_) request_->Cancel();
    request_ = nullptr;
    pending_ = {};
}

void ContentDownloader::retryButton() {
    if (IsOnline()) {
        DebugLog("retrybutton Success");
        Scenes::Load(Scenes::ActiveName());
    } else {
        DebugLog("retrybutton fail");
        NoInternet();
    }
}

// Calls exactly one of the two callbacks, before it returns, by the state of the connection at
// this moment.
void ContentDownloader::InternetCheckAction(Callback<> isConnectionAction, Callback<> isNotConnectionAction) {
    if (IsOnline())
        isConnectionAction();
    else
        isNotConnectionAction();
}

void ContentDownloader::DebugLog(std::string_view log) {
    if (DebugMode) Logger::Log(log);
}

// The handler.

void DLCHandler::OnCreate() {
    // Returning before the assignment keeps Instance on the first handler, which holds the mounted
    // bundle and any running load.
    if (Instance && Instance.Pointer() != this) {
        Destroy(object);
        return;
    }
    Instance = this;
    object->Keep();
}

// Null when no entry matches; with duplicates the last one wins. The pointer leads into
// chaptersData and holds only while that list is unchanged, so LoadAssets copies the entry it
// keeps for the length of a download.
const ChapterBundleData* DLCHandler::GetChapterBundleName(int chapterNo) const {
    const ChapterBundleData* found = nullptr;
    for (const ChapterBundleData& chapter : chaptersData)
        if (chapter.index == chapterNo) found = &chapter;
    return found;
}

List<std::string> DLCHandler::ChapterResources(int chapterNo) const {
    List<std::string> resources;
    const ChapterBundleData* chapter = GetChapterBundleName(chapterNo);
    if (!chapter) return resources;
    const List<LevelsList>& levels = EpisodeMetaManager::GetLevels(chapterNo);
    // Levels count from 1 in names and from 0 in the list. For chapter 5, the second level of a
    // chapter with films asks for "Videos/Ep5Lvl2Start", "Videos/Ep5Lvl2Success" and
    // "Videos/Ep5Lvl2Fail", the same pattern LoadCinematic and the film component build, so all
    // three must change together.
    for (int level = 1; level <= levels.Count(); ++level) {
        if (!levels[level - 1].isFromDLC) continue;
        for (const std::string& name : levels[level - 1].levelNames) resources.Add("Levels/" + name);
        if (chapter->isVideoBaseChapter)
            for (const char* kind : {"Start", "Success", "Fail"})
                resources.Add(fmt::format("Videos/Ep{}Lvl{}{}", chapterNo, level, kind));
    }
    return resources;
}

void DLCHandler::LoadAssets(int chapterNo) {
    Constant::LogError(fmt::format("Load DLC assets called: {}", chapterNo));
    std::string path = folderPath + subFolderPath;
    const ChapterBundleData* chapter = GetChapterBundleName(chapterNo);
    // Leaves before anything is stopped, so a load already running goes on; no failure event is
    // raised.
    if (!chapter || !downloader) {
        Constant::LogError(fmt::format("the assets of chapter {} are not named", chapterNo));
        return;
    }
    currentDownloadingChapter = *chapter;
    if (!PreferenceManager::GetChapterDownloadedStatus(chapterNo)) {
        if (const auto popup = Resources::TryLoad("DLC/DownloadingPopup")) {
            // Remembered so that DownloadingFailed can tell whether a popup is there to show the
            // failure.
            DownloadPopu = Instantiate(popup);
            Constant::LogError("Downloading popup Instantiated");
            if (const auto downloading = DownloadPopu->Get<DownloadingPopup>())
                downloading->InitPopup(chapter->index, chapter->chapterName, chapter->icon);
        }
    }
    // With a folder "ch", a subfolder "/a" and an asset "ep5" the path is "ch/a/ep5.bundle"; when
    // isLoadScene is set it stays "ch/a". This path is also the stem of the chapter's preference
    // keys.
    if (!isLoadScene) path += "/" + chapter->assetName + kBundleExtension;
    // A new load ends any other first: only one chapter is fetched at a time.
    addressRoutine_.Stop();
    waitRoutine_.Stop();
    // The wait and the address step are held by this handler's own handles; the transfer belongs
    // to the downloader and would run on if only those two were stopped.
    downloader->StopTransfer();
    waitRoutine_ = Run(LoadAssetsDLC(path, chapterNo, ++load_));
}

// Waits by polling and isn't told of a failure: after one it keeps waiting until the next
// LoadAssets or StopDownloading stops it.
Routine DLCHandler::LoadAssetsDLC(std::string path, int chapterNo, int load) {
    // Lowered before the fetch starts; otherwise loading the same chapter a second time would find
    // the old flag and number and complete at once.
    downloader->isCurrentAssetDownloaded = false;
    Constant::Log("DLC Asset Getting Download");
    addressRoutine_ = Run(downloader->GetDownloadURL(path, chapterNo));
    // Only this load's own chapter completes it.
    while (!downloader || !downloader->isCurrentAssetDownloaded || downloader->downloadedChapter != chapterNo)
        co_yield Seconds(0.3f);
    co_yield Seconds(0.1f);
    // Each load carries the number it was started with: if load 3 wakes after load 4 has begun, 3
    // differs from 4 and it leaves without completing anything. The chapter is checked too because
    // it is dereferenced below.
    if (load != load_ || !currentDownloadingChapter) co_return;
    // Comes before the completion event, so that listeners can already fetch levels and films from
    // the new folder.
    SetAssetBundleForChapter(chapterNo);
    const int index = currentDownloadingChapter->index;
    // The status is read before it is set, so the first completion is logged as such and later
    // loads as coming from the cache.
    if (PreferenceManager::GetChapterDownloadedStatus(index)) {
        Constant::LogDesignEvent(fmt::format("DLC:LoadedFromCache:Chapter{}", index));
    } else {
        Constant::LogDesignEvent(fmt::format("DLC:Complete:Chapter{}", index));
        PreferenceManager::SetChapterDownloadedStatus(index, true);
    }
    if (!Constant::DLCEpisodeLoadedAssets.Contains(index)) Constant::DLCEpisodeLoadedAssets.Add(index);
    // Listeners run while the chapter and its number are still set; whatever they put off until
    // later finds the number 0.
    onDownloadCompleteEvent();
    currentDownloadingChapter.reset();
    Constant::DLCDownloadingChapterNo = 0;
}

// Makes the same stops as LoadAssets but announces a cancel, not a failure, so no failed popup
// appears.
void DLCHandler::StopDownloading() {
    addressRoutine_.Stop();
    waitRoutine_.Stop();
    if (downloader) downloader->StopTransfer();
    onCancelDownloadDLCEvent();
}

void DLCHandler::DownloadingFailed() { DownloadingFailed(StorageFailure::Offline); }

void DLCHandler::DownloadingFailed(StorageFailure cause) {
    // Set before the event and before any failed popup is created, because that popup reads the
    // cause when it starts.
    failureCause = cause;
    // A chapter already stored loads with no popup: then the handler offers the retry itself.
    const bool popupListens = DownloadPopu && DownloadPopu->IsActive();
    onDownloadFailedEvent();
    // A listening popup puts up the failed popup itself two seconds later, in HandOverToFailure;
    // creating one here as well would show two.
    if (!popupListens)
        if (const auto failed = Resources::TryLoad("DLC/DownloadFailed")) Instantiate(failed);
}

void DLCHandler::DownloadingProgress(float progress) { onDownloadingProgressUpdateEvent(progress); }

// Besides answering, it sets Constant::isVideoBaseChapter for the chapter found; when none
// matches, that value stays as the last call left it.
bool DLCHandler::isCurrentChapterFromDLC(int currEp) {
    for (const ChapterBundleData& chapter : chaptersData)
        if (chapter.index == currEp) {
            Constant::isVideoBaseChapter = chapter.isVideoBaseChapter;
            return true;
        }
    return false;
}

// Tells of chapters LoadAssetsDLC has completed, which is not the same as the downloaded status
// kept in the preferences.
bool DLCHandler::IsCurrentChapterLoaded(int epNum) const { return Constant::DLCEpisodeLoadedAssets.Contains(epNum); }

// The loop runs to the end on purpose of order: the last match is the newest mount. With no match
// assetBundle keeps its value.
void DLCHandler::SetAssetBundleForChapter(int chapterNo) {
    if (!downloader) return;
    for (const DownloadedBundle& bundle : downloader->freshlydownloadedBundleList)
        if (bundle.episodeNum == chapterNo) assetBundle = bundle.freshlydownloadedBundle2;
}

void DLCHandler::GetLevel(const std::string& name) {
    const auto level = assetBundle.empty() ? Ref<GameObject>() : Resources::TryLoad(assetBundle + "/Levels/" + name);
    if (!level) Constant::LogError(fmt::format("the chapter has no level {}", name));
    // InitLevel is called with an empty reference too when the level was not found.
    if (GameManager::Instance && GameManager::Instance->levelSpawner)
        GameManager::Instance->levelSpawner->InitLevel(level);
    // Released only after InitLevel has had the template, under the same path it was loaded by.
    if (!assetBundle.empty()) Resources::Release(assetBundle + "/Levels/" + name);
}

// The one place that forms this path: SaveVideo writes to it and the film component reads from it,
// so "Ep5Lvl2Start" means the same "Ep5Lvl2Start.mp4" to both.
std::filesystem::path DLCHandler::VideoFile(std::string_view name) {
    return std::filesystem::path(Application::DataFolder()) / Constant::VideoFolder / (std::string(name) + ".mp4");
}

// The name is moved into the routine, which owns it by value; a reference to the caller's string
// could dangle once the routine yields.
void DLCHandler::GetSaveVideo(std::string LevelName) { Run(SaveVideo(std::move(LevelName))); }

Routine DLCHandler::SaveVideo(std::string name) {
    const std::filesystem::path source = engine::content::FileOf(GetVideoClip(name));
    const std::filesystem::path file = VideoFile(name);
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    Constant::Log("DLC:" + file.string());
    // A folder that exists already is no error to create_directories, so error is set here only
    // when the folder can't be made.
    if (source.empty() || error) {
        Constant::LogError(fmt::format("DLC: the chapter's video {} cannot be saved", name));
        co_return;
    }
    // Written beside its place first, so that a player never finds half a film.
    const std::filesystem::path partial = std::filesystem::path(file) += ".partial";
    // Overwriting matters for a partial file left by a copy that was cut short. The rename below
    // then replaces an earlier film of the same name.
    std::filesystem::copy_file(source, partial, std::filesystem::copy_options::overwrite_existing, error);
    if (!error) std::filesystem::rename(partial, file, error);
    if (error) {
        std::filesystem::remove(partial, error);
        Constant::LogError(fmt::format("DLC: the chapter's video {} cannot be written", name));
        co_return;
    }
    Constant::Log(file.string());
    while (!std::filesystem::exists(file, error)) co_yield Seconds(0.5f);
}

// Gives a resource path, not a file on disk, and an empty string while no bundle is active.
std::string DLCHandler::GetVideoClip(const std::string& name) const {
    return assetBundle.empty() ? std::string() : assetBundle + "/Videos/" + name;
}

std::string DLCHandler::LoadCinematic(const std::string& cinematic) const {
    return GetVideoClip(fmt::format("Ep{}Lvl{}{}", Constant::currentEpisode, Constant::CurrLevel, cinematic));
}

void DLCHandler::FetchTemplate(const std::string& name) {
    // Cleared first, so that a failed fetch leaves null and PlaceTemplate can't place the template
    // of an earlier call.
    fetchedTemplate = nullptr;
    if (!assetBundle.empty()) fetchedTemplate = Resources::TryLoad(assetBundle + "/" + name);
}

void DLCHandler::PlaceTemplate(const std::string& name, Vec3 position, Quat rotation) {
    FetchTemplate(name);
    if (fetchedTemplate) Instantiate(fetchedTemplate)->transform->SetPose(position, rotation);
}

// Goes by the episode being played, not the one being downloaded, and falls silent once that
// episode is marked as downloaded.
void DLCHandler::SendDlcLogs(const std::string& msg) {
    if (!PreferenceManager::GetChapterDownloadedStatus(Constant::currentEpisode)) Constant::LogDesignEvent(msg);
}

// Plays one of the chapter's films, saved when its level began, over the hidden HUD.
class DLCWithVideo : public Component {
public:
    CinematicType cinematicType = CinematicType::Start;
    Ref<VideoPlayer> VPL;
    std::string videoName;

private:
    // Fixed at creation, so a later change of the current level does not change which film plays.
    void OnCreate() override { videoName = fmt::format("Ep{}Lvl{}", Constant::currentEpisode, Constant::CurrLevel); }
    void OnStart() override {
        VPL = Get<VideoPlayer>();
        if (VPL) {
            VPL->file = DLCHandler::VideoFile(videoName + std::string(EnumName(cinematicType))).string();
            VPL->Play();
        }
        if (GameManager::Instance && HUD::Instance) {
            HUD::Instance->ToggleHudItems(false);
            HUD::Instance->ToggleInventoryTrayCanvas(false);
        }
    }
    // The HUD comes back with the film's end, unless the level's opening still fills the screen: a start film ends
    // before it, and the opening's own end brings the HUD.
    void OnDisable() override {
        if (!GameManager::Instance || !HUD::Instance) return;
        const auto& movers = GameManager::Instance->wayPointMovement;
        // One mover with its camera enlarged is enough to leave the HUD hidden; entries of the
        // list may be null.
        if (std::ranges::any_of(movers, [](const auto& mover) { return mover && mover->isCameraEnlarged; })) return;
        HUD::Instance->ToggleHudItems(true);
        HUD::Instance->ToggleInventoryTrayCanvas(true);
    }
};
COMPONENT(DLCWithVideo, Component, FIELDS(cinematicType));

RECORD(ChapterBundleData, assetName, chapterName, index, icon, isVideoBaseChapter);
COMPONENT(ContentDownloader, Component, FIELDS(DebugMode), ACTIONS(retryButton));
COMPONENT(DLCHandler, Component, FIELDS(downloader, folderPath, subFolderPath, chaptersData, isLoadScene),
          ACTIONS(StopDownloading));
