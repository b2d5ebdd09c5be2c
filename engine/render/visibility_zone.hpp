#pragma once

#include "engine/core/transform.hpp"

namespace engine {

// A room of a building. What lies on and below its object is drawn, and casts shadows, only for a camera inside its
// box or inside a zone that lists it in `sees`; a camera in no zone draws everything, and so does a portrait.
//     - name: Kitchen
//       VisibilityZone: {size: [9, 3, 8], center: [15.5, 1.8, 24], sees: [../Hall, ../Yard]}
class VisibilityZone : public Component {
public:
    Vec3 size{1, 1, 1};
    Vec3 center{0, 0, 0};            // of the box, in the object's own axes
    List<Ref<VisibilityZone>> sees;  // the zones that can be seen from this one, through its doors and windows

    bool Contains(Vec3 point) const;
    // Whether a camera in this zone draws the object.
    bool Shows(const GameObject& object) const;

    // The zone that a camera at this point is in, the smallest where boxes overlap; empty when it is in none.
    static Ref<VisibilityZone> Around(Vec3 point);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
