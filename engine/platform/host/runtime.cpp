#include "engine/platform/host/runtime.hpp"
#include "engine/audio/device.hpp"

#include <fcntl.h>
#include <fmt/format.h>

#include <sys/file.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/feed.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host/preference_store.hpp"
#include "engine/platform/host/start_error.hpp"
#include "engine/platform/outside/chapter_store.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/platform/outside/system.hpp"
#include "engine/platform/screen.hpp"

namespace engine::platform {
namespace {

std::string dataFolder;
int folderLock = -1;
std::function<void()> drawThisFrame;

void Draw() {
    if (drawThisFrame) drawThisFrame();
}

const FrameHook kDraw{Phase::Draw, Draw};
// Progress that cannot be saved is lost at the next start: the player hears of it once as saving stops working,
// while every frame tries again.
void CommitPreferences() {
    PreferenceStore& store = PreferenceStore::Shared();
    const bool wasFailing = store.Failing();
    store.Commit();
    if (store.Failing() && !wasFailing)
        SystemToast::Show("Progress cannot be saved: the device's storage is full or cannot be written.", 5);
}

const FrameHook kCommit{Phase::Commit, CommitPreferences};

void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw StartError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
}

// Two copies of the game on one data folder would each write over the other's balances. The lock is the kernel's,
// so a copy that was killed leaves none behind.
void LockFolder(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "in-use.lock";
    const int lock = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lock < 0)
        throw StartError(fmt::format("cannot lock the data folder {}: {}", folder.string(), std::strerror(errno)));
    if (flock(lock, LOCK_EX | LOCK_NB) != 0) {
        close(lock);
        throw StartError(fmt::format("the data folder {} is in use by another copy of the game", folder.string()));
    }
    folderLock = lock;
}

void UnlockFolder() {
    if (folderLock >= 0) close(std::exchange(folderLock, -1));
}

// Large blocks come from the system and go back to it when freed, and a heap gives back a free top of more than a
// megabyte. Left to itself the allocator raises both bounds after each large block freed, and a scene change, or a
// chapter read on another thread, would leave its pages held for the rest of the run.
void KeepTheHeapLean() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif
}

}  // namespace

Runtime::Runtime(const RunOptions& options) {
    KeepTheHeapLean();
    outside::ChapterStorage::StartNetwork();
    PrepareFolder(options.dataFolder);
    LockFolder(options.dataFolder);
    try {
        PreferenceStore::Shared().Open(options.dataFolder / "preferences.db");
    } catch (...) {
        UnlockFolder();
        throw;
    }
    dataFolder = options.dataFolder.string();
    outside::surroundings.remoteFile = options.remoteFile;
    Random::Seed(options.seed);
    Screen::Resize(options.width, options.height);
}

Runtime::~Runtime() {
    Quit();
    PreferenceStore::Shared().Close();
    UnlockFolder();
    dataFolder.clear();
}

const std::string& Runtime::DataFolder() { return dataFolder; }

void Runtime::Frame(float realSeconds, const std::function<void()>& draw) {
    if (!paused_ && !quit_) {
        drawThisFrame = draw;
        World::Step(realSeconds);
        drawThisFrame = nullptr;
    }
    if (Application::IsQuitting()) Quit();
}

void Runtime::SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    if (!focused) input::ReleaseAll();
    World::NotifyFocus(focused);
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(paused_, paused) == paused) return;
    World::NotifyPause(paused);
    audio::SuspendDevice(paused);
    PreferenceStore::Shared().Commit();
}

void Runtime::Quit() {
    if (std::exchange(quit_, true)) return;
    Application::Quit();
    World::Quit();
}

}  // namespace engine::platform
