#pragma once

#include "engine/content/enums.hpp"

namespace engine {

// Low has blobs for shadows and hard edges. Best is supersampled, for screenshots.
ENUM(Quality, Low, Default, Best);

struct GraphicsSettings {
    Quality quality = Quality::Default;
    float shadowDistance = 50;  // metres from the camera; 0 turns shadows off
    int textureHalvings = 0;    // how many times the sides of materials' textures are halved
};

namespace Graphics {
inline GraphicsSettings settings;
}

}  // namespace engine
