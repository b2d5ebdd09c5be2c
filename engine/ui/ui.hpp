#pragma once

// Screen UI; docs/ui.md shows how it is put together.

#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/model_view.hpp"
#include "engine/ui/rect.hpp"
#include "engine/ui/scrolling.hpp"
#include "engine/ui/sticks.hpp"
#include "engine/ui/text.hpp"
