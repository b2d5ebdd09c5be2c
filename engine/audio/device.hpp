#pragma once

#include <span>
#include <vector>

// The sound device, for the application and for tests. Without one the game runs silent and synthesises nothing.
namespace engine::audio {

struct Recipe;

// Logs one line when the machine has no device.
void OpenDevice();
// Opens a device that plays into memory, for ReadLoopback. Frames then wait for synthesis, so runs repeat exactly.
void OpenLoopback();
void CloseDevice();
bool HasDevice();
// While the application is in the background.
void SuspendDevice(bool suspended);

// The next stretch of the loopback device's mix, left and right interleaved. Beyond -1 and 1 it would clip.
std::vector<float> ReadLoopback(float seconds);

// Unless it loops, a sound whose samples come later than this is joined where the game's clock is.
constexpr float kLateStart = 0.3f;
// Stopping or pausing at once would click, so a sound is turned down over this long first, and turned up again when it
// goes on after a pause.
constexpr float kFadeSeconds = 0.06f;

// What should be heard in this frame.
struct Sounding {
    int id = 0;
    const Recipe* recipe = nullptr;
    float seconds = 0;
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;
    bool paused = false;
    float fade = kFadeSeconds;  // for a pause, a resume or a stop
};

// Makes the device play these and nothing else, `seconds` after the last call.
void Follow(std::span<const Sounding> soundings, float seconds);

}  // namespace engine::audio
