#include "engine/platform/host/runtime.hpp"
#include "engine/audio/device.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/random.hpp"
#include "engine/core/world.hpp"
#include "engine/input/feed.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host/preference_store.hpp"
#include "engine/platform/host/start_error.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/platform/screen.hpp"

namespace engine::platform {
namespace {

std::string dataFolder;
std::function<void()> drawThisFrame;

void Draw() {
    if (drawThisFrame) drawThisFrame();
}

const FrameHook kDraw{Phase::Draw, Draw};
const FrameHook kCommit{Phase::Commit, [] { PreferenceStore::Shared().Commit(); }};

void PrepareFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error)
        throw StartError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
}

}  // namespace

Runtime::Runtime(const RunOptions& options) {
    PrepareFolder(options.dataFolder);
    PreferenceStore::Shared().Open(options.dataFolder / "preferences.db");
    dataFolder = options.dataFolder.string();
    outside::surroundings.remoteFile = options.remoteFile;
    Random::Seed(options.seed);
    Screen::Resize(options.width, options.height);
}

Runtime::~Runtime() {
    Quit();
    PreferenceStore::Shared().Close();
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
