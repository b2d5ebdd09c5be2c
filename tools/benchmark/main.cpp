#include <ctime>

#include "engine/content/library.hpp"
#include "tools/driver/driver.hpp"

namespace {

constexpr float kPlaySeconds = 60;
constexpr double kLeastTimesRealTime = 100;

// Processor time, so that other work on the machine matters little.
double SecondsOf(const std::function<void()>& work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace

// Plays a minute of each scene named, undrawn, or of the crowd scene. Fails if one is too slow or counts a fault.
int main(int argc, char** argv) try {
    List<std::string> scenes(argv + 1, argv + argc);
    if (scenes.empty()) scenes.Add("BenchmarkCrowd");
    content::Mount(content::ProjectFolder() / "tests/content");
    Driver game;
    if (argc > 1) game.StartUp();

    bool fastEnough = true;
    for (const std::string& scene : scenes) {
        const double loading = SecondsOf([&] { game.Open(scene), game.StepFrames(); });
        const double playing = SecondsOf([&] { game.Step(kPlaySeconds); });
        const double timesRealTime = kPlaySeconds / playing;
        fastEnough &= timesRealTime >= kLeastTimesRealTime;
        fmt::print("{}: loads in {:.0f} ms, {:.3f} ms a frame, {:.0f} times real time, digest {}\n", scene,
                   1000 * loading, 1000 / timesRealTime / Driver::kFramesPerSecond, timesRealTime, game.Digest());
    }
    return fastEnough && Faults::Count() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "hijinks-bench: {}\n", error.what());
    return 1;
}
