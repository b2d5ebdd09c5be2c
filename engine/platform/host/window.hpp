#pragma once

#include <string>

struct SDL_Window;

namespace engine::platform {

// The surface that the game is drawn on, with its OpenGL ES 3.0 context, which is current for as long as it lives.
class Window {
public:
    enum class Kind { Windowed, Fullscreen, Offscreen };
    // A window on a display is never smaller than this, so that the menus' buttons stay apart.
    static constexpr int kSmallestWidth = 480;
    static constexpr int kSmallestHeight = 270;

    // Throws `StartError` when there is no display or no OpenGL.
    Window(const std::string& title, int width, int height, Kind kind);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // An offscreen surface cannot change its size, so this makes a new one under the same context.
    void ReplaceSurface(int width, int height);

    // Tells `Screen` the size of the surface in pixels.
    void PublishSize() const;
    // More than 1 on a high-density display.
    float PixelsPerPoint() const;

    void Present();
    // Waits until all that was drawn is really drawn, so that it can be timed.
    void Finish();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int swapInterval_ = 1;
};

}  // namespace engine::platform
