#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

// A scene that loads over a few frames. Progress rests at 0.9 while activation is not allowed.
struct SceneLoad {
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
    Event<> completed;
};

// Scene names match in any case; build indexes are listed in Settings/Scenes. A change takes effect at the end of the
// frame, where the last request wins. Asking for an unknown scene is a fault.
namespace Scenes {

enum class Mode { Single, Additive };

void Load(std::string_view name, Mode mode = Mode::Single);
void Load(int buildIndex, Mode mode = Mode::Single);
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, Mode mode = Mode::Single);
std::shared_ptr<SceneLoad> LoadAsync(int buildIndex, Mode mode = Mode::Single);
void Reload();
bool Exists(std::string_view name);

const std::string& ActiveName();  // empty before the first scene
// Goes up by one each time a scene replaces the last.
int Serial();
int ActiveIndex();  // -1 when it has none
// The objects without a parent, kept ones included.
const List<Ref<Transform>>& Roots();
float LastLoadMilliseconds();

// What content, meshes and animation were read for a scene is kept over this many scene changes in which nothing uses
// it, so that going back and forth between a menu and the screens and levels it opens does not read them all anew,
// while what a level alone needs is not kept for the rest of the run.
inline constexpr int kKeptOver = 4;

// Raised with the scene's name after its objects are created and before they start.
inline Event<const std::string&> loaded;

}  // namespace Scenes
}  // namespace engine
