#include "career/level/loading_screen.hpp"

namespace Vantrel_5 {

void LoadingScreen::OnContinuePressed() {}

COMPONENT(LoadingScreen, Component, ACTIONS(OnContinuePressed));

}  // namespace Vantrel_5
