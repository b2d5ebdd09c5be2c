#pragma once

#include "engine/game.hpp"

// Marks the root of a character's model.
class ModelInfo : public Component {
public:
    bool isAdult = false;
    std::string characterName;  // written by whoever places the model
};
