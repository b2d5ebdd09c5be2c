#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace engine::platform {

struct RunOptions {
    std::uint64_t seed = 1;
    std::filesystem::path dataFolder;
    std::filesystem::path remoteFile;  // in place of the shipped remote values
    int width = 1280;
    int height = 720;
};

// One run of the game, from opening its data folder to quitting: what the window and the driver have in common. A
// process has at most one, since the game keeps static state.
class Runtime {
public:
    // Throws `StartError` if the data folder cannot be used.
    explicit Runtime(const RunOptions& options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // Empty when the game runs without one, as in small tests.
    static const std::string& DataFolder();

    // Runs one frame, which calls `draw` when its turn comes. Does nothing while paused or once the game has quit.
    void Frame(float realSeconds, const std::function<void()>& draw);

    void SetFocused(bool focused);
    // A paused game may be ended without another word, so this also commits the preferences.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }

    void Quit();
    bool HasQuit() const { return quit_; }

private:
    bool focused_ = true;
    bool paused_ = false;
    bool quit_ = false;
};

}  // namespace engine::platform
