#include "career/core/detection.hpp"

COMPONENT(InteractionWithView, Component);
