#pragma once

#include <memory>

#include "engine/game.hpp"

namespace engine::outside {
class BundleRequest;
}

// Which of a chapter level's films a player shows.
ENUM(CinematicType, Start, Success, Fail, Fail2, Fail3);

// A downloadable chapter, as content names it.
struct ChapterBundleData {
    std::string assetName;  // the bundle's file name in the store, without its extension
    std::string chapterName;
    int index = 0;  // the career episode it holds
    Sprite icon;
    bool isVideoBaseChapter = false;
};

// A bundle loaded in this run: the resource folder its files are mounted under.
struct DownloadedBundle {
    int episodeNum = 0;
    std::string freshlydownloadedBundle2;
};

// Fetches a chapter's bundle through the cache on disk, keyed by address and version: asks the store for the
// object's update time and address, keeps both in the preferences, and runs the transfer.
class ContentDownloader : public Component {
public:
    static inline Ref<ContentDownloader> instance;

    bool DebugMode = false;
    bool isCurrentAssetDownloaded = false;
    int downloadedChapter = 0;  // whose bundle set the flag
    List<DownloadedBundle> freshlydownloadedBundleList;

    Routine GetDownloadURL(std::string child, int chapNo);
    Routine DownloadContent(std::string pathURL, int updateVersion, int chapNo);
    // False when it found the device offline and stopped the transfer.
    bool InternetChecker();
    void NoInternet();
    void retryButton();
    void InternetCheckAction(Callback<> isConnectionAction, Callback<> isNotConnectionAction);
    void DebugLog(std::string_view log);
    // Stops the transfer for good.
    void StopTransfer();

private:
    void OnCreate() override { instance = this; }
    // What a transfer stores once it has succeeded: the version and address it came from.
    struct Pending {
        std::string path, updateTime, link;
        int version = 0;
    };
    Pending pending_;
    std::shared_ptr<engine::outside::BundleRequest> request_;
};

// The chapter handler: starts and finishes a chapter's load, owns the loaded bundle and announces progress,
// completion and failure. Kept with its downloader from the start-up on; a later copy removes itself.
class DLCHandler : public Component {
public:
    static inline Ref<DLCHandler> Instance;

    static inline Event<> onDownloadCompleteEvent, onDownloadFailedEvent, onCancelDownloadDLCEvent,
        onDownloadPopupCloseEvent;
    static inline Event<float> onDownloadingProgressUpdateEvent;  // 0 to 1

    Ref<ContentDownloader> downloader;
    std::string folderPath, subFolderPath;
    List<ChapterBundleData> chaptersData;
    bool isLoadScene = false;
    std::string assetBundle;  // the active chapter's resource folder
    std::optional<ChapterBundleData> currentDownloadingChapter;
    Ref<GameObject> DownloadPopu;
    Ref<GameObject> fetchedTemplate;

    void LoadAssets(int chapterNo);
    bool isCurrentChapterFromDLC(int currEp);
    bool IsCurrentChapterLoaded(int epNum) const;
    void GetLevel(const std::string& name);
    void GetSaveVideo(std::string LevelName);
    std::string LoadCinematic(const std::string& cinematic) const;
    std::string GetVideoClip(const std::string& name) const;
    void FetchTemplate(const std::string& name);
    void PlaceTemplate(const std::string& name, Vec3 position, Quat rotation);
    void SetAssetBundleForChapter(int chapterNo);
    void SendDlcLogs(const std::string& msg);
    void ReleaseAssetBundleMemory() {}
    // Ends the whole load: the address step, the transfer and the wait for it.
    void StopDownloading();
    void DownloadingFailed();
    void DownloadingProgress(float progress);
    const ChapterBundleData* GetChapterBundleName(int chapterNo) const;
    // What a chapter's bundle must carry to be played: the templates of its levels and, for a chapter with films,
    // each level's start, success and fail film. A bundle without any of them is refused as damaged.
    List<std::string> ChapterResources(int chapterNo) const;
    // The file a chapter video is written to.
    static std::filesystem::path VideoFile(std::string_view name);

private:
    void OnCreate() override;
    Routine LoadAssetsDLC(std::string path, int chapterNo, int load);
    Routine SaveVideo(std::string name);
    RoutineHandle addressRoutine_, waitRoutine_;
    int load_ = 0;  // counts the loads, so that a wait knows its own
};
