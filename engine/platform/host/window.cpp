#include "engine/platform/host/window.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/platform/host/start_error.hpp"
#include "engine/platform/screen.hpp"

#if __has_feature(address_sanitizer)
// Keeps the graphics driver loaded to the end: once it is gone, what its globals held would look like our leaks.
extern "C" int dlclose(void*) { return 0; }
// SDL never shuts this library down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace engine::platform {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    const std::string line = fmt::format("{} ({})", what, SDL_GetError());
    SDL_Quit();
    throw StartError(line);
}

void StartVideo(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        throw StartError("there is no display to open a window on");
    }
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    // SDL falls back to drawing into nothing, which would leave the player with a game that they cannot see or end.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy")) {
        SDL_SetError("the display does not answer");
        Fail("there is no display to open a window on");
    }
}

SDL_Window* CreateSurface(const char* title, int width, int height, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          flags | SDL_WINDOW_OPENGL);
    if (!window) Fail("cannot open a window");
    return window;
}

}  // namespace

Window::Window(const std::string& title, int width, int height, Kind kind) {
    StartVideo(kind == Kind::Offscreen);

    Uint32 flags = kind == Kind::Offscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = CreateSurface(title.c_str(), width, height, flags);

    context_ = SDL_GL_CreateContext(window_);
    if (!context_) Fail("OpenGL ES 3.0 is not available");
#if defined(__GLIBC__)
    // A software renderer takes and frees about twelve megabytes each frame drawn: the heap keeps sixteen of its top
    // through a scene, or it would take every page again as a fault, frame after frame. A scene change gives them back.
    mallopt(M_TOP_PAD, 16 << 20);
#endif
    if (kind == Kind::Offscreen) {
        swapInterval_ = -1;  // nothing is shown, so nothing waits for the display
        return;
    }

    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::ReplaceSurface(int width, int height) {
    SDL_Window* replacement = CreateSurface(SDL_GetWindowTitle(window_), width, height, 0);
    SDL_GL_MakeCurrent(replacement, context_);
    SDL_DestroyWindow(window_);
    window_ = replacement;
}

void Window::PublishSize() const {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    Screen::Resize(width, height);
}

float Window::PixelsPerPoint() const {
    int points = 0, pixels = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GL_GetDrawableSize(window_, &pixels, nullptr);
    return points > 0 ? static_cast<float>(pixels) / static_cast<float>(points) : 1;
}

void Window::Present() {
    // The swap interval follows the game's choice, a frame after it was made.
    if (const int wanted = std::min(Screen::VSyncCount(), 1); swapInterval_ >= 0 && wanted != swapInterval_) {
        SDL_GL_SetSwapInterval(wanted);
        swapInterval_ = wanted;
    }
    SDL_GL_SwapWindow(window_);
}

void Window::Finish() { glFinish(); }

}  // namespace engine::platform
