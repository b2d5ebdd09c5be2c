#pragma once

#include <string>
#include <string_view>

// The running program. Pause, focus and quit reach components as calls of their own.
namespace engine::Application {

std::string Name();
std::string Version();

// Ends the run after this frame.
void Quit();
bool IsQuitting();

// Frames a second in a window. The driver always runs 60.
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// Where the game may keep files of its own.
const std::string& DataFolder();

// An address, an advert unit id or the like: from `settings.json` in the data folder, else from the shipped
// `content/app/settings.json`. Empty when neither sets it.
std::string Setting(std::string_view name);

}  // namespace engine::Application
