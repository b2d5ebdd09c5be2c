/*
 * Plays the game in a real window on a private X server and drives it with xdotool. The test body
 * starts the server, adds a scene and then blocks in PlayInWindow; meanwhile a coroutine on a
 * component of that scene resizes the window, clicks, types and ends the process's run with a
 * signal. What the component notices goes into a static list, which the test compares once the
 * loop has returned.
 */
#include <signal.h>

#include "engine/platform/host/play_in_window.hpp"
#include "tests/support/scene.hpp"
#include "tests/support/shell.hpp"
#include "tools/driver/temporary_folder.hpp"

namespace {

// An X server of the test's own, on a free display.
class VirtualDisplay {
public:
    // The shell prints its own pid and then becomes Xvfb by exec, so the first number read is the
    // server's pid. The second is the display that Xvfb chose, and reading it waits until the
    // server has started.
    VirtualDisplay() : server_(popen("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 800x600x24", "r")) {
        int number = 0;
        if (std::fscanf(server_, "%d %d", &process_, &number) != 2) throw std::runtime_error("Xvfb did not start");
        setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
        setenv("SDL_VIDEODRIVER", "x11", true);
        setenv("ALSOFT_DRIVERS", "null", true);
    }
    ~VirtualDisplay() {
        // The signal must come first: pclose waits for the process to end.
        kill(process_, SIGTERM);
        pclose(server_);
    }

private:
    FILE* server_;
    pid_t process_ = 0;
};

// Works the real mouse and keyboard from inside the game's own loop, so that the test never has to guess at timing.
class Hands : public Component {
public:
    static inline List<std::string> seen;

    void Pressed() { seen.Add("click"); }

private:
    void OnStart() override {
        Run(Play());
        // Ends the game if a wait below is never met; the test then finds the clock at 30 or more.
        Invoke([] { Application::Quit(); }, 30);
    }
    void OnUpdate() override {
        if (Input::KeyPressed(Key::W) && Input::Axis("Vertical") == 1) seen.Add("forward");
    }
    void OnApplicationQuit() override { seen.Add("quit"); }

    static void Do(const std::string& action) {
        EXPECT_EQ(RunShell("xdotool search --name Hijinks " + action).status, 0) << action;
    }

    Routine Play() {
        co_yield RealSeconds(0.5f);
        Do("windowfocus windowsize 600 400");
        co_yield Until([] { return Screen::Width() == 600 && Screen::Height() == 400; });
        co_yield RealSeconds(0.5f);

        const Vec2 button = Canvas::ToScreen(FindObject("Button")->transform->Position());
        // Screen heights count from the bottom, xdotool's from the top: in a window 400 high, y =
        // 50 becomes 350.
        Do(fmt::format("mousemove --window %1 {:.0f} {:.0f}", button.x, Screen::Height() - button.y));
        RunShell("xdotool click 1");
        co_yield Until([] { return seen.Count() == 1; });

        RunShell("xdotool key w");
        co_yield Until([] { return seen.Count() == 2; });
        raise(SIGTERM);
    }
};
COMPONENT(Hands, Component, ACTIONS(Pressed));

constexpr const char* kScene = R"(
- {name: Player, Hands: {}}
- {name: Light, Environment: {}}
- {name: Camera, at: [0, 4, -9], Camera: {lookAt: [0, 1, 0]}}
- name: Stage
  Model:
    - {cylinder: [7, 0.5], round: 0.2, color: mint}
    - {sphere: 1, at: [5, 1.25, 0], mirror: x, color: red}
- use: UI/Popup
  with: {title: Hello, closable: false}
  children:
    - {use: UI/Button, with: {click: [/Player:Hands.Pressed]}, Rect: {anchor: bottom-right}}
)";

TEST(Window, ARealClickPressesAButtonAfterAResize) {
    VirtualDisplay display;
    TemporaryFolder data;
    content::AddFile("ClickMe.scene.yaml", kScene);
    platform::PlayInWindow({.dataFolder = data.Path(), .width = 480, .height = 270}, false, "ClickMe");

    EXPECT_EQ(Hands::seen, (List<std::string>{"click", "forward", "quit"}));
    EXPECT_LT(Time::Now(), 30) << "the game ignored the request to end";
}

}  // namespace
