#pragma once

#include "engine/game.hpp"

// A robber's identity as its picture-in-picture view: the robber's index plus one.
ENUM(SecondaryCameraOfRobber, Parvo = 1, Dunsk = 2);

// Names which robber a piece of level content belongs to: 0 Parvo, 1 Dunsk.
class NeighborIndexHandler : public Component {
public:
    int neighborIndex = 0;
};
