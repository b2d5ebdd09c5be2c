#pragma once

#include "engine/game.hpp"

// Tries the camera's spots in turn until one sees the robber, a door or nothing at all.
class CamIntelligence : public Component {
public:
    List<Ref<Transform>> camPosArray;
    Ref<Camera> cam;
    int counter = 0;
    int layerMask = -65793;  // every layer but 8 and 16

    void CastRay() {
        counter = 0;
        RaycastFromPosition();
    }
    // False only when the spots had already run out; otherwise the camera stays on the spot it found.
    bool RaycastFromPosition();
};
