#pragma once

#include "engine/render/camera.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/model.hpp"
#include "engine/render/portrait.hpp"
#include "engine/render/ribbons.hpp"
#include "engine/render/sprite_renderer.hpp"
