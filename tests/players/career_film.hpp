#pragma once

#include <filesystem>

#include "tools/driver/command.hpp"

// Films a career level as the scripted player plays it, to judge how it looks: the opening from the objective
// screen's Continue until the player has a control to use (or the booster panel comes up), and after it every stretch
// in which another view than the player's fills the screen (a reaction, a staged look, the catch), four pictures a
// second, and the first picture of every cut. Each picture is checked for being nearly one flat colour and for a camera
// standing inside a collider; a shot that lasts only a moment between two others is a flash.
namespace career {

// Arms the film for the next level played: its pictures and `film.json` go to the folder.
void StartFilm(const std::filesystem::path& folder);
bool Filming();
// Called as Continue is pressed, and then on every frame of the level.
void FilmContinued(Driver& game);
void FilmFrame(Driver& game);
// What the film found, and disarms it: the opening's length, the wait from its end to the good player's first move
// (the first time he stands 0.25 m from where the opening left him or has turned his view by 3 degrees), the
// pictures kept, those found flat or with the camera in a collider, and the flashes.
Answer TakeFilm();

}  // namespace career
