#pragma once

// The engine and the services that the party game uses everywhere. See docs/services.md.

#include "engine/game.hpp"
#include "services/ads/mediation_handler.hpp"
#include "services/analytics/career_log.hpp"
#include "services/analytics/ga_handler.hpp"
#include "services/constants/constant.hpp"
#include "services/constants/utilities.hpp"
#include "services/helpers/singletons.hpp"
#include "services/helpers/utility.hpp"
#include "services/prefs/preference_handler.hpp"
#include "services/ui_widgets/toast.hpp"
