/*
 * Holds the picture size and the display-sync count as plain values.
 */
#include "engine/platform/screen.hpp"

#include <algorithm>

namespace engine::Screen {
namespace {

int currentWidth = 1280;
int currentHeight = 720;
int vsyncCount = 1;

}  // namespace

int Width() { return currentWidth; }

int Height() { return currentHeight; }

float Aspect() { return static_cast<float>(currentWidth) / static_cast<float>(currentHeight); }

int VSyncCount() { return vsyncCount; }

// Negative counts become 0, which means no waiting.
void SetVSyncCount(int count) { vsyncCount = std::max(count, 0); }

void Resize(int width, int height) {
    // At least one pixel each way, so `Aspect` never divides by zero: a resize to 0 by 0 gives 1
    // by 1.
    currentWidth = std::max(width, 1);
    currentHeight = std::max(height, 1);
}

}  // namespace engine::Screen
