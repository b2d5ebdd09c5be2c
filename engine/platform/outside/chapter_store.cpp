/*
 * Finds and fetches chapter bundles, from the store that the "chapterStorage" setting names or,
 * when it is empty, from files beside the program. Callers get a shared request at once; a
 * detached thread does the slow work and ends it with `Finish`. `Metadata` gives the time of a
 * path's last change and `DownloadUrl` an address, and `LoadBundle` downloads an address into
 * memory and unpacks it under the data folder.
 */
#include "engine/platform/outside/chapter_store.hpp"

#include <curl/curl.h>
#include <fmt/core.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/content/bundle.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/outside/system.hpp"

namespace engine::outside {

namespace fs = std::filesystem;

namespace {
// Requests made and not yet finished. Worker threads lower it while others raise it, so it is
// atomic.
std::atomic<int> underway = 0;
}  // namespace

int RequestsUnderway() { return underway; }

StorageRequest::StorageRequest() { ++underway; }

StorageRequest::~StorageRequest() {
    // A request dropped before `Finish` must still leave the count; a finished one has left it
    // already.
    if (!done_) --underway;
}

std::string StorageRequest::Error() const {
    std::scoped_lock lock(mutex_);
    return error_;
}

std::string StorageRequest::Answer() const {
    std::scoped_lock lock(mutex_);
    return answer_;
}

void StorageRequest::Finish(std::string error, std::string answer, StorageFailure cause) {
    // An error that comes with no cause counts as `Refused`, and a cause that comes with no error
    // is ignored.
    cause_ = error.empty() ? StorageFailure::None : cause == StorageFailure::None ? StorageFailure::Refused : cause;
    {
        std::scoped_lock lock(mutex_);
        error_ = std::move(error);
        answer_ = std::move(answer);
    }
    // Set last, so that whoever sees the request done finds its cause, error and answer in place.
    // The exchange lets just the first `Finish` lower the count.
    if (!done_.exchange(true)) --underway;
}

namespace {

constexpr std::uint64_t kMaxAnswerBytes = 4096;
const content::BundleLimits kLimits;

// Ticks from 1601-01-01 to 1970-01-01.
constexpr std::int64_t kTicksTo1970 = 116444736000000000;

struct Transfer {
    std::uint64_t maxBytes = kMaxAnswerBytes;
    std::function<bool(float)> progress;  // false stops it
    std::string body;
};

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    // Taking less than was offered makes curl stop with `CURLE_WRITE_ERROR`. Under the 4096 limit,
    // 4000 bytes held and 97 more make 4097, so none of the 97 is kept.
    if (transfer.body.size() + size * count > transfer.maxBytes) return 0;
    transfer.body.append(data, size * count);
    return size * count;
}

int Progress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    // Stops on the announced length, before the body is gathered. The total is 0 while it is
    // unknown, and then `Append` alone keeps the limit.
    if (total > 0 && static_cast<std::uint64_t>(total) > transfer.maxBytes) return 1;
    const float fraction = total > 0 ? static_cast<float>(now) / static_cast<float>(total) : 0;
    // curl goes on when this returns 0, the reverse of what `progress` answers.
    return !transfer.progress || transfer.progress(fraction) ? 0 : 1;
}

struct Failed {
    std::string reason;
    StorageFailure cause;
};

StorageFailure CauseOf(CURLcode result) {
    switch (result) {
        case CURLE_HTTP_RETURNED_ERROR:
        case CURLE_FILE_COULDNT_READ_FILE:
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_TOO_MANY_REDIRECTS: return StorageFailure::Refused;
        case CURLE_WRITE_ERROR:          // larger than it may be
        case CURLE_ABORTED_BY_CALLBACK:  // announced larger than it may be, when not cancelled
        case CURLE_PARTIAL_FILE:
        case CURLE_BAD_CONTENT_ENCODING: return StorageFailure::Damaged;
        // Failed lookups, refused connections and timeouts end here.
        default: return StorageFailure::Offline;
    }
}

// The body of a GET, or the reason there is none. A bundle may be cut off, too large, stalled or stopped.
std::optional<Failed> Get(const std::string& address, Transfer& transfer) {
    if (!ChapterStorage::StartNetwork()) return Failed{"the network library did not start", StorageFailure::Offline};
    if (!address.starts_with("http://") && !address.starts_with("https://") && !address.starts_with("file://"))
        return Failed{fmt::format("'{}' is not an address the store serves", address), StorageFailure::Refused};
    CURL* curl = curl_easy_init();
    if (!curl) return Failed{"the network library did not start", StorageFailure::Offline};
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // The first address may name a file, but a redirect may not lead to one.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    // A status of 400 or more becomes an error, so that an error page is not taken for the body.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Transfers run on several threads, and signals would reach the whole process.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    // The total time has no limit: a slow transfer may finish, but one that stays under a byte a
    // second for 30 seconds is given up.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 30L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    // Without this curl does not call `Progress`, and a transfer could not be cancelled.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    if (result == CURLE_OK) return std::nullopt;
    if (result == CURLE_WRITE_ERROR) return Failed{"the answer is larger than it may be", StorageFailure::Damaged};
    return Failed{curl_easy_strerror(result), CauseOf(result)};
}

// Nobody can wait for a detached thread, so the work must own what it uses. The callers capture
// the shared request by value, which keeps it alive until the work ends.
void InBackground(std::function<void()> work) { std::thread(std::move(work)).detach(); }

fs::path ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::string RemoteStore() { return Application::Setting("chapterStorage"); }

// The local store's file for a path, which stays inside the store.
std::optional<fs::path> LocalFile(const std::string& path) {
    // Folding the dots first shows where a path really leads: "a/../b" becomes "b", but
    // "a/../../b" becomes "../b" and is refused. An empty path is tested first, as it has no first
    // part to read.
    const fs::path relative = fs::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute() || relative.begin()->string() == "..") return std::nullopt;
    return ProgramFolder() / relative;
}

std::int64_t TicksOf(fs::file_time_type time) {
    const auto since1970 = std::chrono::file_clock::to_sys(time).time_since_epoch();
    // A tick is 100 nanoseconds, so one second past 1970 adds 10,000,000.
    return kTicksTo1970 + std::chrono::duration_cast<std::chrono::nanoseconds>(since1970).count() / 100;
}

template <class Local, class Remote>
std::shared_ptr<StorageRequest> Ask(Local local, Remote remote) {
    auto request = std::make_shared<StorageRequest>();
    // Read on the caller's thread and copied into the work, so the worker does not ask for the
    // setting.
    const std::string store = RemoteStore();
    InBackground([=] { store.empty() ? local(*request) : remote(*request, store); });
    return request;
}

}  // namespace

namespace ChapterStorage {

bool StartNetwork() {
    // A static local is set up once even when several threads arrive together. A failure is
    // remembered and not tried again.
    static const bool started = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return started;
}

std::shared_ptr<StorageRequest> Metadata(const std::string& path) {
    return Ask(
        [path](StorageRequest& request) {
            std::error_code error;
            const auto file = LocalFile(path);
            const auto time = file ? fs::last_write_time(*file, error) : fs::file_time_type();
            if (!file || error) return request.Finish(fmt::format("the store holds no {}", path), "");
            request.Finish("", std::to_string(TicksOf(time)));
        },
        [path](StorageRequest& request, const std::string& store) {
            Transfer transfer;
            if (auto failed = Get(fmt::format("{}/{}.meta", store, path), transfer))
                return request.Finish(std::move(failed->reason), "", failed->cause);
            // Parsed without exceptions, since one that escaped the detached thread would end the
            // program.
            const auto answer = nlohmann::json::parse(transfer.body, nullptr, false);
            if (!answer.is_object() || !answer.contains("updated") || !answer["updated"].is_string())
                return request.Finish("the store's answer is damaged", "");
            const std::string ticks = answer["updated"].get<std::string>();
            // Both kinds of store thus answer with plain decimal digits.
            if (ticks.empty() || !std::ranges::all_of(ticks, [](char c) { return c >= '0' && c <= '9'; }))
                return request.Finish("the store's answer is damaged", "");
            request.Finish("", ticks);
        });
}

std::shared_ptr<StorageRequest> DownloadUrl(const std::string& path) {
    return Ask(
        [path](StorageRequest& request) {
            std::error_code error;
            const auto file = LocalFile(path);
            if (!file || !fs::is_regular_file(*file, error))
                return request.Finish(fmt::format("the store holds no {}", path), "");
            request.Finish("", "file://" + file->string());
        },
        [path](StorageRequest& request, const std::string& store) {
            Transfer transfer;
            if (auto failed = Get(fmt::format("{}/{}.link", store, path), transfer))
                return request.Finish(std::move(failed->reason), "", failed->cause);
            // A trailing newline would otherwise become part of the address.
            std::string address = transfer.body;
            while (!address.empty() && std::isspace(static_cast<unsigned char>(address.back()))) address.pop_back();
            // `Get` accepts file addresses, so a remote store is kept from naming one here.
            if (!address.starts_with("http://") && !address.starts_with("https://"))
                return request.Finish("the store gave no address", "");
            request.Finish("", address);
        });
}

}  // namespace ChapterStorage

std::shared_ptr<BundleRequest> LoadBundle(const std::string& address, int version, std::vector<std::string> required) {
    auto request = std::make_shared<BundleRequest>();
    // The name joins the address's checksum and the version, so version 3 ends in "-3" and does
    // not unpack over version 2.
    request->folder_ = fs::path(Application::DataFolder()) / "bundles" /
                       fmt::format("{:016x}-{}", content::Checksum(address), version);
    std::error_code error;
    // A bundle already unpacked needs neither thread nor network, but a folder that lacks a
    // required resource is downloaded again.
    if (fs::is_directory(request->folder_, error) && !content::MissingResource(request->folder_, required)) {
        request->SetProgress(1);
        request->Finish("", address);
        return request;
    }
    if (!address.starts_with("file://") && !Network::IsReachable()) {
        request->Finish("the chapter is not on this device, and the network is not available", "",
                        StorageFailure::Offline);
        return request;
    }
    InBackground([request, address, required = std::move(required)] {
        Transfer transfer{.maxBytes = kLimits.maxBytes, .progress = [&](float fraction) {
                              request->SetProgress(fraction);
                              return !request->Cancelled();
                          }};
        if (auto failed = Get(address, transfer)) {
            // To curl, cancelling and an announced length over the limit are the same abort, so
            // the request is asked before the cause is used.
            if (request->Cancelled()) return request->Finish("cancelled", "", StorageFailure::Cancelled);
            return request->Finish(std::move(failed->reason), "", failed->cause);
        }
        if (auto refused = content::UnpackBundle(transfer.body, request->Folder(), kLimits, required))
            return request->Finish(std::move(*refused), "", StorageFailure::Damaged);
        // Comes before `Finish`, so that a finished request does not show an older fraction.
        request->SetProgress(1);
        request->Finish("", address);
    });
    return request;
}

}  // namespace engine::outside
