#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/game.hpp"
#include "engine/platform/host/runtime.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/ui/queries.hpp"
#include "tools/driver/frame_stats.hpp"
#include "tools/driver/temporary_folder.hpp"

namespace engine::platform {
class Window;
}

// The driver was asked for something that a player could not do. In a test, this fails the test.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Plays the real game on a virtual clock, with no window and no sound. One to a process.
//     Driver game;
//     game.StartUp();
//     game.Tap("PLAY");
//     EXPECT_TRUE(game.StepUntilScene("MatchMaking"));
// All seconds are real time on the virtual clock, and all points are window pixels from the top left.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kPatienceSeconds = 30;

    // Without a data folder it uses a fresh temporary one.
    explicit Driver(platform::RunOptions options = {});
    // Quits the game as a player would.
    ~Driver();

    // Loads the first scene, unless the game has begun. Stepping does this by itself.
    void Boot();
    enum class Game { Party, Career };
    // Unless the start-up is over: agrees to the consent form beforehand, and plays the start-up, from the start or
    // from wherever it was left, to that game's menu.
    void StartUp(Game game = Game::Party);
    // Waits for the start-up's choice of game, takes it, and waits for that game's menu. False when either did not
    // come within about the limit.
    [[nodiscard]] bool ChooseGame(Game game, float limit = kPatienceSeconds);
    // `StartUp`, then `Open`.
    void Load(std::string_view scene);
    // Loads the scene and runs its first frame. Alone, with no start-up, it suits scenes that need nothing kept.
    void Open(std::string_view scene);
    void Quit() { runtime_->Quit(); }
    bool HasQuit() const { return runtime_->HasQuit(); }

    void StepFrames(int count = 1);
    void Step(float seconds);
    // False if it has not come true within the limit.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limit = kPatienceSeconds);
    [[nodiscard]] bool StepUntilScene(std::string_view scene, float limit = kPatienceSeconds);
    [[nodiscard]] bool StepUntilSeen(std::string_view text, float limit = kPatienceSeconds);
    double Elapsed() const { return static_cast<double>(frames_) / kFramesPerSecond; }

    // Whether a visible text contains this, in any case. For all that is on screen, see `ui::Texts` and `ui::Controls`.
    bool Sees(std::string_view text) const;

    // A control is named by its path, by an end of it ("Close", "Shop/Close"), or by its text in any case. Naming
    // several is an error.
    std::optional<ui::Control> FindControl(std::string_view name) const;
    bool CanTap(std::string_view name) const { return FindControl(name).has_value(); }
    // A real touch, over a few frames. An error if the control is hidden, disabled or covered.
    void Tap(std::string_view name);
    // Waits until the control can be pressed and has come to rest, then taps it.
    void TapWhenReady(std::string_view name, float limit = kPatienceSeconds);
    void TapAt(Vec2 point);
    void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    // Down, a frame, up, a frame. To hold a key or a finger, use engine/input/feed.hpp and step.
    void Press(Key key);

    // No frames run while the application is paused; only the calendar goes on.
    void SetPaused(bool paused);
    // The analytics events since the last call, as lines of JSON; `TakeEventNames` gives only their names.
    List<std::string> TakeEvents();
    List<std::string> TakeEventNames();

    void Resize(int width, int height);
    // Draws the current frame at the best quality, to a PNG, and gives its pixels.
    Bitmap Shot(const std::filesystem::path& file);
    // Draws every frame from now on, or only counts what every frame would draw, its pixels left unshaded.
    enum class Drawing { Off, On, CountOnly };
    void DrawEveryFrame(bool on) { DrawEveryFrame(on ? Drawing::On : Drawing::Off); }
    void DrawEveryFrame(Drawing drawing);
    FrameStats TakeStats() { return std::exchange(stats_, {}); }

    // A hash of all transforms and preferences.
    std::string Digest() const;
    // The object at a path, or the only one whose path ends so, active or not. An error otherwise.
    Ref<GameObject> ObjectAt(std::string_view path) const;

private:
    bool HasBegun() const { return frames_ > 0 || !Scenes::ActiveName().empty(); }
    bool InStartUp() const;
    void RunFrame();
    void OpenSurface();
    void Draw();

    std::optional<TemporaryFolder> temporaryFolder_;
    std::unique_ptr<platform::Window> surface_;
    std::optional<platform::Runtime> runtime_;
    List<std::string> events_;
    FrameStats stats_;
    std::int64_t frames_ = 0;
    Drawing drawing_ = Drawing::Off;
};
