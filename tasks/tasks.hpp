#pragma once

// Awaitable tasks on the main loop: see docs/tasks.md.

#include "tasks/builders.hpp"
#include "tasks/cancellation.hpp"
#include "tasks/scheduler.hpp"
#include "tasks/utility.hpp"
