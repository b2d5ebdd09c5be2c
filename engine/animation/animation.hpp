#pragma once

#include "engine/animation/animator.hpp"
