#pragma once

#include "engine/ui/widget.hpp"

namespace engine {

// Shows the models and particles below its object inside its rectangle, and hides them from the scene's cameras. They
// are placed in metres, as anywhere else; the defaults frame a character that stands at the origin, from the front.
class ModelView : public Widget {
public:
    float height = 2.7f;  // how many metres the rectangle's height takes in
    Vec3 lookAt{0, 1.15f, 0};
    Vec3 angle{8, 180, 0};  // of the line of sight

    void Paint(ui::Painter& painter, const Area& area) override;

private:
    void OnLateUpdate() override;
};

}  // namespace engine
