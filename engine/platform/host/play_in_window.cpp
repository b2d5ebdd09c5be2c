/*
 * Sets up a run in a window and then loops until the runtime has quit. Each turn waits for the
 * frame's due time, passes on window events and steps the game, which draws and presents from
 * inside that step.
 */
#include "engine/platform/host/play_in_window.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/device.hpp"
#include "engine/content/index.hpp"
#include "engine/core/scenes.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/host/this_machine.hpp"
#include "engine/platform/host/window_events.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/render/frame.hpp"

namespace engine::platform {
namespace {

class FrameClock {
public:
    // Sleeps until the next frame is due and returns the seconds since the last one.
    float Await() {
        // Read anew for each frame, so a changed rate takes effect at the next wait; 60 gives
        // 16,666,666 ns.
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Application::TargetFrameRate();
        // A late frame moves the schedule to now; otherwise the loop would rush through frames
        // without sleeping to catch up.
        due_ = std::max(due_ + period, Clock::now());
        std::this_thread::sleep_until(due_);

        const Clock::time_point now = Clock::now();
        const std::chrono::duration<float> elapsed = now - std::exchange(last_, now);
        return std::min(elapsed.count(), kLongestFrameSeconds);
    }

private:
    using Clock = std::chrono::steady_clock;

    // After a stall, such as a scene load, the game goes on from where it was and does not leap.
    static constexpr float kLongestFrameSeconds = 0.1f;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

}  // namespace

void PlayInWindow(RunOptions options, bool fullscreen, const std::string& firstScene) {
    content::RequireContent();
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    // Comes before the window, so an unusable data folder throws before one opens.
    Runtime runtime(options);
    Window window(Application::Name(), options.width, options.height,
                  fullscreen ? Window::Kind::Fullscreen : Window::Kind::Windowed);
    Device::Describe(DescribeThisMachine());
    outside::surroundings.real = true;
    audio::OpenDevice();

    firstScene.empty() ? Scenes::Load(0) : Scenes::Load(firstScene);
    // The clock starts after the first scene has been requested, which keeps that call out of the
    // first frame's time.
    for (FrameClock clock; !runtime.HasQuit();) {
        const float seconds = clock.Await();
        PumpEvents(window, runtime);
        runtime.Frame(seconds, [&] {
            render::DrawFrame();
            window.Present();
        });
    }
}

}  // namespace engine::platform
