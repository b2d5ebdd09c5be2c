#pragma once

#include "engine/game.hpp"

namespace Vantrel_5 {

// The objective screen of "LoadingScene": types the level's objective, loads "GamePlay" behind it and stays over the
// level until Continue.
class LoadingScreen : public Component {
public:
    static inline Ref<LoadingScreen> instance;

    // The play button: starts the level's first task and counts the play.
    void OnContinuePressed();
};

}  // namespace Vantrel_5
