#pragma once

#include "engine/game.hpp"

// How the timing bar, the zones and the match talk to each other.
namespace TugOfWarGameEvent {

// Whether the player's team pulls; and if not, whether it is only for a sweep without a tap.
inline Event<bool, bool> OnTap;
inline Event<> OnPlayerFall, OnAiFall;
inline Event<bool> OnPass;             // whether the player's team won
inline Event<bool> OnPlayerFlagCross;  // whether it was the player's line

inline void InvokeOnTap(bool value, bool dummyPulled) { OnTap(value, dummyPulled); }
inline void InvokeOnPlayerFall() { OnPlayerFall(); }
inline void InvokeOnAiFall() { OnAiFall(); }
inline void InvokeOnPass(bool pass) { OnPass(pass); }
inline void InvokeOnPlayerFlagCross(bool isPlayerOne) { OnPlayerFlagCross(isPlayerOne); }

}  // namespace TugOfWarGameEvent
