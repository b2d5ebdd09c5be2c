#pragma once

#include "tools/driver/driver.hpp"

// The Teaser mode as a scripted player plays it, by touches alone: from the career menu's door to Gorwen, the tray,
// taps on her, slaps and the first visit's hints.
namespace teaser {

// From the career menu's title: through its Tease door into the classroom.
void Enter(Driver& game);
// Plays the start-up with the career's first run marked done and enters from the career menu.
void OpenFromMenu(Driver& game);
// Where the camera shows one of her zones ("Face", "Body", "LeftLeg", "RightLeg", "LeftSlap", "RightSlap").
Vec2 ZoneOnScreen(std::string_view zone);
// A tap on one of her zones.
void Tap(Driver& game, std::string_view zone);
// Presses beside her face and swipes quickly across towards it: from the left zone to the right, or the other way.
void Slap(Driver& game, bool fromLeft);
// The slap zone pressed, swiped the wrong way: away from her face.
void SwipeAway(Driver& game, bool fromLeft);
// Taps a prop of the tray by its name ("Chalk", "Egg", "RevolvingChair"...).
void Pick(Driver& game, std::string_view prop);
// Waits until she takes touches again: no prop acting, no fall, no high leg hit. False if it stays blocked.
[[nodiscard]] bool WaitUntilFree(Driver& game, float limit = 20);
// Follows the first visit's five hints to the end.
void PlayTutorial(Driver& game);

}  // namespace teaser
