#pragma once

#include "engine/navigation/nav_agent.hpp"
#include "engine/navigation/nav_mesh.hpp"
