#pragma once

#include "engine/game.hpp"

// Looks along the screen centre ten times a second and binds what lies within reach to the interact button.
class InteractionWithView : public Component {
public:
    bool IsPlacerMatched = false;  // the view rests on a placer that takes the held item
};
