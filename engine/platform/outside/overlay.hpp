#pragma once

#include "engine/content/resources.hpp"

namespace engine::outside {

// Shows one of the services' own templates. Like a window of the system's, it stays through a scene change.
template <class T>
Ref<T> ShowOverlay(std::string_view path) {
    const Ref<T> overlay = Instantiate(Resources::Load<T>(path));
    overlay->object->Keep();
    return overlay;
}

}  // namespace engine::outside
