#pragma once

// The size of the picture in pixels. Valid from the start, whether or not anything is ever drawn.
namespace engine::Screen {

int Width();
int Height();
float Aspect();

// How many display refreshes a frame waits for: 0 draws as fast as it can, 1 and above keeps to the display.
int VSyncCount();
void SetVSyncCount(int count);

// For whoever owns the window: the application and the driver.
void Resize(int width, int height);

}  // namespace engine::Screen
