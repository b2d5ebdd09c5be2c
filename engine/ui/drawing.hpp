#pragma once

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"

namespace engine::ui {

// Those that are enabled, and so drawn with the scene.
Roster<WorldText>& WorldTexts();

// From canvas units to pixels from the bottom left.
Area ToPixels(const Area& area);

}  // namespace engine::ui
