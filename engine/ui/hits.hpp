#pragma once

#include "engine/ui/touchable.hpp"
#include "engine/ui/walk.hpp"

namespace engine::ui {

// Everything on the screen that stops touches, as it stood when this was made. Points are in canvas units.
class Hits {
public:
    struct Hit {
        Ref<Widget> widget;
        Visit visit;
    };

    Hits();

    const List<Hit>& BackToFront() const { return hits_; }
    const Hit* Topmost(Vec2 point) const;
    // The object whose touchables hear a touch there: the topmost hit or the nearest one above it that has any enabled.
    Ref<GameObject> Receiver(Vec2 point) const;
    // A point at which a touch reaches this hit, if there is one.
    std::optional<Vec2> Opening(const Hit& hit) const;

private:
    List<Hit> hits_;
};

// Those of the object that are enabled and interactable.
List<Ref<Touchable>> Listeners(const GameObject& object);

}  // namespace engine::ui
