#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Where downloadable chapters are kept, and the cache on disk that holds the ones already fetched. Every request is
// answered on another thread and polled from the game's: nothing here calls back.
//
// The local store is the folder "chapters" beside the program, which the build fills. When the setting
// "chapterStorage" names an http address, the store is that server instead: `<address>/<path>.meta` answers
// {"updated": "<ticks>"} and `<address>/<path>.link` answers the address of the bundle itself.
namespace engine::outside {

// Why a request failed, in the terms a player is told: the device could not reach the store, the store turned the
// request down, or what came is not a whole, sound chapter.
enum class StorageFailure { None, Offline, Refused, Damaged, Cancelled };

// One request in flight. `Done` turns true once, after `error` (empty on success) and the answer are set.
class StorageRequest {
public:
    StorageRequest();
    ~StorageRequest();
    StorageRequest(const StorageRequest&) = delete;
    StorageRequest& operator=(const StorageRequest&) = delete;

    bool Done() const { return done_; }
    std::string Error() const;
    StorageFailure Cause() const { return cause_; }  // None while done without an error
    std::string Answer() const;                      // the update time, or the address
    float Progress() const { return progress_; }

    // An error without a cause counts as refused.
    void Finish(std::string error, std::string answer, StorageFailure cause = StorageFailure::None);
    void SetProgress(float progress) { progress_ = progress; }

private:
    mutable std::mutex mutex_;
    std::string error_, answer_;
    std::atomic<bool> done_ = false;
    std::atomic<StorageFailure> cause_ = StorageFailure::None;
    std::atomic<float> progress_ = 0;
};

// How many requests are not done yet. A player that waits for them in real time can hold the game's clock meanwhile,
// so that a transfer's speed does not change how many frames pass.
int RequestsUnderway();

namespace ChapterStorage {

// Starts the network library, once; false when it would not start. The runtime calls it as it opens, before any
// thread of the game's is running, as the library asks, so a chapter fetch later costs it nothing more.
bool StartNetwork();
// The object's last update time, as the decimal text of 100-nanosecond ticks since 1601-01-01 in UTC.
std::shared_ptr<StorageRequest> Metadata(const std::string& path);
// The address to download the object from.
std::shared_ptr<StorageRequest> DownloadUrl(const std::string& path);

}  // namespace ChapterStorage

// A bundle loaded through the cache: from the disk when it holds this address at this version with every one of the
// `required` resources, else downloaded, checked whole (the required resources too) and unpacked. `Folder` is where
// its files lie once it is done without an error.
class BundleRequest : public StorageRequest {
public:
    std::filesystem::path Folder() const { return folder_; }
    // Stops the transfer; the request then ends with an error.
    void Cancel() { cancelled_ = true; }
    bool Cancelled() const { return cancelled_; }

private:
    friend std::shared_ptr<BundleRequest> LoadBundle(const std::string& address, int version,
                                                     std::vector<std::string> required);
    std::filesystem::path folder_;
    std::atomic<bool> cancelled_ = false;
};

std::shared_ptr<BundleRequest> LoadBundle(const std::string& address, int version,
                                          std::vector<std::string> required = {});

}  // namespace engine::outside
