#pragma once

#include "engine/platform/application.hpp"
#include "engine/platform/calendar.hpp"
#include "engine/platform/device.hpp"
#include "engine/platform/outside/analytics.hpp"
#include "engine/platform/outside/system.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/platform/screen.hpp"

// Few files need adverts, consent, remote values or sign-in, so they include those from `outside/` themselves. The
// callbacks of all outside services arrive on the main thread in a later frame.
