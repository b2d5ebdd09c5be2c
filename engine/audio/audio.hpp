#pragma once

// Sound: see docs/sound.md.

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/audio/listener.hpp"
#include "engine/audio/mixer.hpp"
