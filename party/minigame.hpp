#pragma once

// Everything that a mini-game is built on. See docs/minigames.md.

#include "party/shell/frame/ai_spawn_manager.hpp"
#include "party/shell/frame/camera_shake.hpp"
#include "party/shell/frame/count_down_panel.hpp"
#include "party/shell/frame/custom_control.hpp"
#include "party/shell/frame/game_manager.hpp"
#include "party/shell/frame/mini_game_ui.hpp"
#include "party/shell/frame/participants.hpp"
#include "party/shell/frame/player_revive.hpp"
#include "party/shell/frame/scene_audio.hpp"
#include "party/shell/frame/state_machine.hpp"
#include "party/shell/popups/popups_manager.hpp"
#include "party/shell/sound/sound_manager.hpp"
#include "party/shell/tournament/tournament_events.hpp"
#include "party/shell/tournament/tournament_manager.hpp"
#include "party/shell/tournament/tournament_ui.hpp"
#include "services/services.hpp"
