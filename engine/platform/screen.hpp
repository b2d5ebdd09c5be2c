#pragma once

// The size of the picture in pixels. Valid from the start, whether or not anything is ever drawn.
namespace engine::Screen {

int Width();
int Height();
float Aspect();

// For whoever owns the window: the application and the driver.
void Resize(int width, int height);

}  // namespace engine::Screen
