/*
 * Keeps the quit flag and target frame rate as process-wide values; quitting is only a request
 * here, acted on by the run loop after a frame.
 */
#include "engine/platform/application.hpp"

#include "engine/content/library.hpp"
#include "engine/platform/host/runtime.hpp"
#include "engine/platform/host/text_table.hpp"

namespace engine::Application {
namespace {

constexpr int kDefaultFrameRate = 60;

bool quitting = false;
int targetFrameRate = kDefaultFrameRate;

}  // namespace

std::string Name() { return "Hijinks"; }

std::string Version() { return "1.0.0"; }

void Quit() { quitting = true; }

bool IsQuitting() { return quitting; }

int TargetFrameRate() { return targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates fall back to the default, so callers may divide by the result.
    targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

const std::string& DataFolder() { return platform::Runtime::DataFolder(); }

std::string Setting(std::string_view name) {
    platform::TextTable settings;
    if (!DataFolder().empty()) settings = platform::ReadTextTable(DataFolder() + "/settings.json");
    // Merging keeps keys already present, so the data folder's entries win over the shipped ones.
    settings.merge(platform::ReadTextTable(content::ProjectFolder() / "content/app/settings.json"));
    return settings[std::string(name)];
}

}  // namespace engine::Application
