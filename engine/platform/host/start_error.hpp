#pragma once

#include <stdexcept>

namespace engine::platform {

// The machine lacks something that the game cannot run without. The text is one line, meant for the player.
class StartError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::platform
