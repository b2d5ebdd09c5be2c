#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/graphics.hpp"

namespace engine::render {

struct Setting {
    const Environment* environment = nullptr;  // none: studio light that follows the view, with no fog or shadow
    bool sky = false;
    Quality quality = Quality::Default;
    int triangles = kFrameTriangles;  // the most that the view may draw
};

// Draws one view into the bound target's viewport, which is already cleared.
void DrawScene(const View& view, const Setting& setting);

// Clear daylight, for a scene that has no environment of its own.
const Environment& DefaultEnvironment();

void RunHooks(Stage stage, const View& view);

}  // namespace engine::render
