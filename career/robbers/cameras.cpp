#include "career/robbers/cameras.hpp"

bool SecondaryCameraSwitchManager::CanEnableSecondaryCamera() const { return false; }
void SecondaryCameraSwitchManager::ToggleSecondaryCamera(SecondaryCameraOfRobber, bool) {}
void SecondaryCameraSwitchManager::ResetToChangingSecondaryCam() {}

COMPONENT(SecondaryCameraSwitchManager, Component, ACTIONS(ResetToChangingSecondaryCam));
COMPONENT(SecondaryCam, Component, FIELDS(cam));
COMPONENT(FullScreenCameraActions, Component);
COMPONENT(CameraShake, Component, FIELDS(shakeDuration, shakeAmount, decreaseFactor));
