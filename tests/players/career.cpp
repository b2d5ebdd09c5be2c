/*
 * Plays the career game from its menu to the end of a level. The Open functions start the game and
 * tap through the menus to a level, a test room or the heist, and throw DriverError when an
 * expected screen does not come. A Move is a function that is called again and again with the
 * hands until it returns true, and Script plays a list of them in order. Many moves keep timers
 * and progress in their captures, so a list is built afresh for each run. LevelSolutions maps
 * level names to the functions that build those lists, and PlaySolution plays the one for the
 * level that is up.
 */
#include "tests/players/career.hpp"

#include <chrono>
#include <filesystem>
#include <thread>

#include "career/core/detection.hpp"
#include "career/core/doors.hpp"
#include "career/core/locks.hpp"
#include "career/core/player/player_controller.hpp"
#include "career/frontend/episodes.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/hud/hud.hpp"
#include "career/level/level_end_screens.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "engine/platform/outside/chapter_store.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/career_film.hpp"
#include "tools/driver/command.hpp"

namespace career {

// Both callers run this before StartUp, so that the game finds these values already stored when it
// starts.
void MarkFirstRunDone() {
    PreferenceManager::SetIsGamePlayedFirstTime();
    PreferenceManager::IsObjectiveTutorialCleared.Set(true);
    Stored<int>{"boosterTutorial"}.Set(1);
    PreferenceManager::SetFirstTimeMysteryBoxShowing(false);
}

void OpenMenu(Driver& game) {
    MarkFirstRunDone();
    game.StartUp(Driver::Game::Career);
    if (Scenes::ActiveName() != "Menu") game.Open("Menu");
}

// Returns what the offers brought, as the balance after less the balance before: 500 coins at
// first and 700 at the end give 200.
int DismissMenuOffers(Driver& game) {
    const int coins = PreferenceManager::currentBalance();
    // The checks below look once and do not wait, so an offer that comes up later than this is
    // missed.
    game.Step(2.5f);
    if (game.CanTap("MysteryBox/Screen/Boxes/Box1")) {
        for (const char* box : {"Box1", "Box2", "Box3"}) game.Tap(box);
        game.TapWhenReady("MysteryBox/Screen/Claim/Panel/Body/Choices/NoThanks", 10);
        // The play button can be tapped again only when the boxes no longer cover it, so it tells
        // that they are gone.
        if (!game.StepUntil([&] { return game.CanTap("PlayButton"); }, 10)) throw DriverError("the boxes stayed up");
        game.Step(0.5f);  // the day's gift, which waited for the boxes
    }
    if (game.CanTap("DailyGifts/Popup/Panel/Close")) game.Tap("DailyGifts/Popup/Panel/Close");
    if (game.CanTap("SubscriberGift/Panel/Close")) game.Tap("SubscriberGift/Panel/Close");
    return PreferenceManager::currentBalance() - coins;
}

void FetchChapter(Driver& game, const std::string& card) {
    game.Tap(card + "/Download");
    // The transfer runs in real time, beside the game's clock, which stands still while a request is underway: the
    // frames that pass are the same however fast the store answers.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!game.CanTap("Body/Ok")) {
        // The limit has to be on the real clock: the game's own would never run out while a
        // request hangs. Between requests the game is stepped, so that it can take in the answer
        // and put up the button that ends the loop.
        if (std::chrono::steady_clock::now() > end) throw DriverError("the chapter did not come");
        if (outside::RequestsUnderway() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        else
            game.StepFrames(1);
    }
    game.Tap("Body/Ok");
}

// Looks once and returns false when no story is up, so callers need not know whether a level has
// one.
bool ReadTheStory(Driver& game) {
    if (!game.CanTap("StoryNext") && !game.CanTap("StoryDone")) return false;
    // The limit of 20 pages ends the loop even if the last button never shows; the tap below then
    // does the waiting.
    for (int page = 0; page < 20 && !game.CanTap("StoryDone"); ++page) {
        game.Tap("StoryNext");
        game.Step(0.5f);
    }
    game.TapWhenReady("StoryDone");
    return true;
}

void BringIntoView(Driver& game, const std::string& card) {
    const Vec2 size{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // A locked card or one still to download offers its own button.
    const auto inView = [&] {
        return game.CanTap(card) || game.CanTap(card + "/ByAdverts") || game.CanTap(card + "/Download");
    };
    // The chapters lie in a row wider than the screen: drag it along, one way and then the other.
    for (const float way : {-1.0f, 1.0f})
        for (int drag = 0; drag < 6 && !inView(); ++drag) {
            // On a screen 1000 wide, the first pass (way -1) drags from x 700 to x 300 and the
            // second from 300 to 700.
            game.Drag({size.x * (0.5f - way * 0.2f), size.y * 0.6f}, {size.x * (0.5f + way * 0.2f), size.y * 0.6f},
                      0.3f);
            // Lets the row come to rest before inView asks again.
            game.Step(0.6f);
        }
}

// Leaves the game on the objective screen, where BeginTheLevel takes over. The stored lock index
// is only ever raised here: opening level 2 when 5 has been reached leaves it at 5.
void OpenObjectiveScreen(Driver& game, int episode, int level) {
    OpenMenu(game);
    DismissMenuOffers(game);
    // A level that the player has not reached yet is opened as if the ones before had been won.
    if (PreferenceManager::getLevelLockingIndexEP(episode) < level)
        PreferenceManager::setLevelLockingIndexEP(episode, level);
    PickLevel(game, episode, level);
    ReadTheStory(game);
}

void OpenLevel(Driver& game, int episode, int level) {
    OpenObjectiveScreen(game, episode, level);
    BeginTheLevel(game);
}

// Needs the menu to be up and clear of offers, and returns once the GamePlay scene is active,
// which is before the level itself has begun.
void PickLevel(Driver& game, int episode, int level) {
    game.TapWhenReady("PlayButton");
    // An episode still locked is opened by watching its adverts to the end.
    const std::string card = fmt::format("Episode{}", episode);
    BringIntoView(game, card);
    // Each round watches one advert, then waits until the card opens or offers the next. The
    // result of that wait is dropped, because the loop's condition and the tap on the card further
    // down settle whether it worked.
    for (int advert = 0; advert < 5 && !game.CanTap(card) && game.CanTap(card + "/ByAdverts"); ++advert) {
        game.Tap(card + "/ByAdverts");
        std::ignore = game.StepUntil([&] { return game.CanTap(card) || game.CanTap(card + "/ByAdverts"); });
        game.Step(0.5f);
    }
    if (game.CanTap(card + "/Download")) FetchChapter(game, card);
    game.TapWhenReady(card);
    // Levels count from 1: in an episode of ten, both 0 and 11 are refused here, with a clearer
    // message than a wait for a button that never comes.
    if (level < 1 || level > EpisodeMetaManager::GetLevels(episode).Count())
        throw DriverError(fmt::format("episode {} has no level {}", episode, level));
    game.TapWhenReady(fmt::format("Level{}", level));
    if (!game.StepUntilScene("GamePlay", 60)) throw DriverError("the level did not load");
}

// Takes the game from the objective screen to running play. The first wait ends with whichever
// comes first of the lesson, the story and the continue button; the first two are then cleared if
// they are up, since the last is tapped only after them.
void BeginTheLevel(Driver& game) {
    // The objective screen's one-time lesson asks for its free coins first.
    const auto lesson = [&] { return game.Sees("A gift! Tap +200 for free coins."); };
    const auto story = [&] { return game.CanTap("StoryNext") || game.CanTap("StoryDone"); };
    if (!game.StepUntil([&] { return game.CanTap("Continue") || lesson() || story(); }, 40))
        throw DriverError("the objective screen did not come");
    if (lesson()) game.TapWhenReady("CoinsOffer");
    ReadTheStory(game);
    game.TapWhenReady("Continue", 40);
    FilmContinued(game);
    // A time scale above 0 marks the start of play. FilmFrame runs at each poll, so it is called
    // all through the wait and not just at its end.
    if (!game.StepUntil([&] {
            FilmFrame(game);
            return Time::Scale() > 0;
        }))
        throw DriverError("the level did not start");
}

// Borrows the place of a real level: its entry in the episode is overwritten with the room, the
// level is opened through the usual menus, and the entry is put back. The real objective is kept,
// and fields not named here take their defaults.
void OpenTestRoom(Driver& game, const std::string& room, int episodeNumber, int level) {
    MarkFirstRunDone();
    // OpenLevel starts the game as well, but the episode is looked up before that, so the game has
    // to be running by now.
    game.StartUp(Driver::Game::Career);
    const Ref<EpisodeMeta> episode = EpisodeMetaManager::GetEpisode(episodeNumber);
    if (!episode || !episode->epLevels.HasIndex(level - 1))
        throw DriverError("the career has no level to stand in for");
    LevelsList& entry = episode->epLevels[level - 1];
    // This has to be a copy: entry is a reference into the episode, and the next line overwrites
    // what it refers to.
    const LevelsList real = entry;
    entry = LevelsList{.name = room, .objective = real.objective, .levelNames = {room}};
    try {
        OpenLevel(game, episodeNumber, level);
    } catch (...) {
        // The episode outlives this call, so a failed opening must not leave the room in it for
        // whoever opens that level next.
        entry = real;
        throw;
    }
    entry = real;
}

void OpenHeist(Driver& game) {
    OpenMenu(game);
    DismissMenuOffers(game);
    game.TapWhenReady("HeistButton");
    if (!game.StepUntilScene(Constant::SCENE::MULTIPLAYER, 60)) throw DriverError("the heist did not load");
}

namespace {

bool InHeist() { return Scenes::ActiveName() == Constant::SCENE::MULTIPLAYER; }

// The heist's end screen of that name is up.
bool HeistEnded(const char* screen) {
    // The end screen may be in the scene but hidden, so finding it is not enough: it must be
    // active too.
    const Ref<GameObject> shown = InHeist() ? FindObject(screen) : nullptr;
    return shown && shown->IsActive();
}

}  // namespace

bool InLevel() { return (Scenes::ActiveName() == "GamePlay" || InHeist()) && GameManager::Instance; }

// Returns an empty string when the manager, its spawner or the level object is not there. The name
// is given as it stands, so it may still end in "(Clone)", which SolutionForCurrentLevel cuts off
// for itself.
std::string LevelBuilt() {
    const GameManager* hub = GameManager::Instance.Pointer();
    return hub && hub->levelSpawner && hub->levelSpawner->currentLevelObject
               ? hub->levelSpawner->currentLevelObject->Name()
               : "";
}

// A won and a lost level end in the same scene, so its name does not tell them apart; the
// component found there does. The heist stays in its own scene and is asked first.
bool AtLevelComplete() {
    if (HeistEnded("/GotAway")) return true;
    return Scenes::ActiveName() == Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail &&
           Find<LevelComplete>().Pointer() != nullptr;
}

bool AtLevelFail() {
    if (HeistEnded("/Caught")) return true;
    return Scenes::ActiveName() == Constant::SCENE::IntermediateToGameplay_ForLevelCompleteandLevelFail &&
           Find<LevelFail>().Pointer() != nullptr;
}

namespace {

// A target 10 degrees off moves the finger by 2.5 pixels in one call. Turn clamps the angle to 30
// degrees, so 7.5 pixels is the most along either axis.
constexpr float kLookPixelsPerDegree = 0.25f;

Ref<GameObject> Player() { return GameManager::Instance ? GameManager::Instance->player : nullptr; }

}  // namespace

// The path is worked out again on each call from where the player is now, so he finds his way back
// after being pushed aside. Height is checked apart from the distance on the ground: standing
// right under a point 3 higher does not count as reaching it. While there is no player the move
// just waits.
Move WalkTo(Vec3 point, float within) {
    // The player is a little wider than the robbers the mesh is made for: caught on a corner, he looks further along
    // the path for a while.
    return [point, within, last = Vec3(), still = 0.0f, lookingAhead = 0.0f, sidestep = 0.0f,
            side = 1.0f](Hands& hands) mutable {
        const Ref<GameObject> player = Player();
        if (!player) return false;
        const Vec3 at = player->transform->Position();
        if (Length(WithY(point - at, 0)) <= within && std::abs(point.y - at.y) < 1.2f) {
            hands.PushStick({0, 0});
            return true;
        }
        // The timers grow by one frame for each call, so they keep time only if the move is called
        // once a frame.
        constexpr float kFrame = 1.0f / Driver::kFramesPerSecond;
        // Less than 0.3 units a second counts as standing still; at 50 frames a second that would
        // be under 0.006 a frame. One faster frame sets the timer back to 0.
        still = Length(at - last) < 0.3f * kFrame ? still + kFrame : 0;
        last = at;
        // Held up by furniture a step short of the point, he takes it as reached.
        if (still > 1.5f && Length(WithY(point - at, 0)) <= within + 0.5f && std::abs(point.y - at.y) < 1.2f) {
            hands.PushStick({0, 0});
            return true;
        }
        // Set again on each call while he is stuck, so the longer look ahead lasts for 0.8 seconds
        // after he gets moving.
        if (still > 0.5f) lookingAhead = 0.8f;
        lookingAhead = std::max(0.0f, lookingAhead - kFrame);
        Vec3 aim = point;
        if (const auto corners = Navigation::CalculatePath(at, point)) {
            // Corners nearer than this are skipped, among them the start of the path. At 1.2, a
            // corner 0.9 away that he is caught on is passed over for the next one. When no corner
            // is far enough, or there is no path, he heads straight for the point.
            const float ahead = lookingAhead > 0 ? 1.2f : 0.25f;
            for (const Vec3& corner : *corners)
                if (Length(WithY(corner - at, 0)) > ahead || std::abs(corner.y - at.y) > 1.2f) {
                    aim = corner;
                    break;
                }
        }
        // Still stuck, he steps aside for a moment, to either side in turn.
        if (still > 1.2f && sidestep <= 0) {
            // The side starts at 1 and flips before use, so the first step goes to side -1, the
            // next to side 1.
            sidestep = 0.6f;
            side = -side;
        }
        if (sidestep > 0) {
            sidestep -= kFrame;
            // The tiny z keeps the vector from being zero when the aim is straight above or below
            // him, as a zero vector has no direction.
            const Vec3 ahead = Normalized(WithY(aim - at, 0) + Vec3(0, 0, 1e-3f));
            // A quarter turn from the heading, and a little back: heading (0, 0, 1) with side 1
            // gives (1, 0, -0.3).
            aim = at + Vec3(ahead.z, 0, -ahead.x) * side - ahead * 0.3f;
        }
        hands.Steer(aim - at);
        return false;
    };
}

// Ends by height alone, where `height` is the world y that the player must reach. There is no time
// limit here, so a missed ladder holds the script until its caller gives up.
Move ClimbUp(std::string ladder, float height) {
    return [ladder, height](Hands& hands) {
        const Ref<GameObject> player = Player();
        const Ref<GameObject> found = FindObject(ladder);
        if (!player || !found) return false;
        const Vec3 at = player->transform->Position();
        if (at.y >= height) {
            hands.PushStick({0, 0});
            return true;
        }
        // The far end of its rails: the end of its box along them, whether its foot or its middle is its origin.
        const Ref<BoxCollider> rails = found->Get<BoxCollider>();
        // With a box centred at z 1.5 and 3 long, the end is at local z 3. The height is dropped
        // when steering, because the stick only pushes him level against the ladder.
        const Vec3 top =
            found->transform->TransformPoint(rails ? rails->center + Vec3(0, 0, rails->size.z / 2) : Vec3(0, 0, 1));
        hands.Steer(WithY(top - at, 0));
        return false;
    };
}

// For a point where the controls may vanish before he gets there: a missing joystick counts as
// arrival, and it is checked first so that the walk is not run without one.
Move WalkInto(Vec3 point) {
    return [walk = WalkTo(point)](Hands& hands) { return !Find<Joystick>() || walk(hands); };
}

namespace {

// The middle of what the crosshair must rest on: an object's collider, else its origin.
Vec3 MiddleOf(const Ref<GameObject>& target) {
    // A collider's center is local to its object, so it has to be turned into a world position.
    // The target must not be null.
    const Ref<Collider> collider = target->Get<Collider>();
    return collider ? target->transform->TransformPoint(collider->center) : target->transform->Position();
}

// Turns the view towards a point; true once the crosshair is on it.
bool Turn(Hands& hands, Vec3 point, std::optional<Vec2>& grip) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return false;
    // In the camera's space z points ahead, so these are the angles still to turn: local (1, 0, 1)
    // gives a yaw of 45 and a pitch of 0.
    const Vec3 local = camera->transform->InverseTransformDirection(point - camera->transform->Position());
    const float yaw = glm::degrees(std::atan2(local.x, local.z));
    const float pitch = glm::degrees(std::atan2(local.y, Length(Vec2(local.x, local.z))));
    // Close enough that the crosshair lies within a centimetre or two of the point: small things stay hit.
    const float within =
        std::clamp(glm::degrees(std::atan2(0.015f, Length(point - camera->transform->Position()))), 0.4f, 1.5f);
    // The tolerance narrows with distance: 0.86 degrees at 1 unit, while 3 units would give 0.29
    // and is raised to 0.4, and half a unit would give 1.72 and is cut to 1.5.
    if (std::abs(yaw) < within && std::abs(pitch) < within) {
        hands.Release();
        grip.reset();
        return true;
    }
    const Vec2 home{0.62f * Screen::Width(), 0.45f * Screen::Height()};
    // The finger goes down at home first, and again once the drag has taken it over a fifth of the
    // screen's width away: 200 pixels on a screen 1000 wide. It is lifted in between, so that the
    // jump back is a new touch and not a drag that would swing the view.
    if (!grip || Distance(*grip, home) > 0.2f * Screen::Width()) {
        hands.Release();
        grip = home;
        hands.Hold(home);
        return false;
    }
    // The look turns about a degree for each pixel of drag, and follows with some delay: a small gain settles.
    const Vec2 step{std::clamp(yaw, -30.0f, 30.0f), -std::clamp(pitch, -30.0f, 30.0f)};
    *grip += step * kLookPixelsPerDegree;
    hands.Hold(*grip);
    return false;
}

}  // namespace

// The grip is kept in the move, so the finger stays down between calls; Turn lifts it when the aim
// is reached.
Move AimAt(Vec3 point) {
    return [point, grip = std::optional<Vec2>()](Hands& hands) mutable {
        hands.PushStick({0, 0});
        return Turn(hands, point, grip);
    };
}

// The object is looked up on each call, so the aim follows one that moves and waits for one that
// is not there yet.
Move AimAt(std::string object, Vec3 offset) {
    return [object, offset, grip = std::optional<Vec2>()](Hands& hands) mutable {
        hands.PushStick({0, 0});
        const Ref<GameObject> target = FindObject(object);
        if (!target) return false;
        return Turn(hands, MiddleOf(target) + offset, grip);
    };
}

namespace {

// A closed door of the house just ahead on the way to the point, other than those passed over.
Ref<DoorManual> ClosedDoorAhead(Vec3 at, Vec3 point, const List<Ref<DoorManual>>& passedOver) {
    // The heading is taken to the next corner of the path, not to the point, because the way out
    // of a room may lead through a door that faces elsewhere.
    Vec3 next = point;
    if (const auto corners = Navigation::CalculatePath(at, point))
        for (const Vec3& corner : *corners)
            if (Length(WithY(corner - at, 0)) > 0.25f) {
                next = corner;
                break;
            }
    const Vec3 heading = Normalized(WithY(next - at, 0));
    for (const Ref<DoorManual>& door : FindAll<DoorManual>()) {
        if (door->isOpen || passedOver.Contains(door)) continue;
        const Vec3 toDoor = door->transform->Position() - at;
        if (std::abs(toDoor.y) > 1.2f || Length(WithY(toDoor, 0)) > 1.5f) continue;
        // 0.6 is the cosine of about 53 degrees: a door further off the heading than that is
        // beside the way, not in it.
        if (Dot(Normalized(WithY(toDoor, 0)), heading) > 0.6f) return door;
    }
    return nullptr;
}

}  // namespace

// Walks as WalkTo does, but breaks off for closed doors. The state tells the phase: without a door
// he walks; with a door and `before` he goes to the spot in front of it; with a door alone he aims
// and presses. The walk picks up again once the door is dropped.
Move GoTo(Vec3 point, float within) {
    return [walk = WalkTo(point, within), point, door = Ref<DoorManual>(), passedOver = List<Ref<DoorManual>>(),
            trying = 0.0f, before = std::optional<Move>(), grip = std::optional<Vec2>()](Hands& hands) mutable {
        const Ref<GameObject> player = Player();
        if (!player) return false;
        if (!door) {
            door = ClosedDoorAhead(player->transform->Position(), point, passedOver);
            trying = 0;
            before.reset();
            if (door && std::getenv("CAREER_TRACE"))
                fmt::print(stderr, "door {} in the way to {:.1f}, {:.1f}, {:.1f}\n", door->object->Path(), point.x,
                           point.y, point.z);
            if (door) {
                // Squarely before the door, on the player's side of it, as a player opens one.
                const Vec3 at = door->transform->Position();
                const Vec3 normal = door->transform->Forward();
                // The sign tells his side of the door: if it faces +z and he stands 2 behind it,
                // the dot product is -2, so the spot lies 0.8 behind it too.
                const float side = Dot(player->transform->Position() - at, normal) < 0 ? -1.0f : 1.0f;
                before = WalkTo(at + normal * (0.8f * side), 0.3f);
            }
        }
        if (!door) return walk(hands);
        // Where something stands in the way of the spot before the door, the door is opened from where he got to.
        trying += 1.0f / Driver::kFramesPerSecond;
        // After 3 seconds the walk to the spot is given up. The timer then starts again from 0,
        // since the 2.5 seconds below are for opening the door alone.
        if (before && !(*before)(hands) && trying < 3) return false;
        if (before) trying = 0;
        before.reset();
        hands.PushStick({0, 0});
        // A door that stands ajar, or that the crosshair is not offered, is walked past.
        if (trying > 2.5f) passedOver.push_back(door);
        // Dropping the door hands control back to the walk on the next call. An open door is not
        // picked again because of isOpen, and one that was given up because it is in passedOver.
        // The finger is lifted so that it does not stay down while he walks.
        if (door->isOpen || trying > 2.5f) {
            door = nullptr;
            hands.Release();
            grip.reset();
            return false;
        }
        // Pressed as soon as the crosshair is on the door, even before it comes to rest at the door's middle.
        const bool aimed = Turn(hands, MiddleOf(door->object), grip);
        const GameManager* hub = GameManager::Instance.Pointer();
        const auto view = hub && hub->playerController ? hub->playerController->interactionWithView : nullptr;
        // The crosshair may rest on a part of the door, so the component is looked for up through
        // the parents.
        const bool onDoor = view && view->objectUnderView && view->objectUnderView->GetInParent<DoorManual>() == door;
        if ((aimed || onDoor) && HUD::Instance && HUD::Instance->isCrossHairFocused) hands.TryTap("InteractButton");
        return false;
    };
}

namespace {

constexpr float kEyeHeight = 1.6f;

// Whether the interaction ray from the eye to the object's middle meets the object first.
bool InView(const Ref<GameObject>& target, Vec3 eye) {
    // Takes the layers of the game's own interaction when it has them, so that the ray is stopped
    // here by the same things as there.
    const GameManager* hub = GameManager::Instance.Pointer();
    const LayerMask seen = hub && hub->playerController && hub->playerController->interactionWithView
                               ? LayerMask{hub->playerController->interactionWithView->layerContainingObjects}
                               : Physics::kRayLayers;
    const auto hit = Physics::Linecast(eye, MiddleOf(target), seen);
    // A part below the target in the hierarchy counts as the target. A ray that meets nothing
    // counts as not in view.
    return hit && (hit->collider->object == target || hit->object->transform->IsUnder(*target->transform));
}

// Where the player can stand to have the object in reach and in sight: about a step from it, on the side he comes
// from if he can, on its own floor, with nothing between his eyes and it.
std::optional<Vec3> SpotInView(const Ref<GameObject>& target, Vec3 from, const List<Vec3>& tried) {
    const Vec3 middle = MiddleOf(target);
    const Vec3 towards = Normalized(WithY(from - middle, 0) + Vec3(0, 0, 1e-3f));
    // The nearest reach is tried first, and within it the player's own side before the angles
    // further round. That makes at most 4 * 12 = 48 tries, and the first spot that fits is taken.
    for (const float reach : {0.8f, 1.1f, 1.5f, 2.0f})
        for (const float angle :
             {0.0f, 30.0f, -30.0f, 60.0f, -60.0f, 90.0f, -90.0f, 120.0f, -120.0f, 150.0f, -150.0f, 180.0f}) {
            const Vec3 around = middle + Euler(0, angle, 0) * towards * reach;
            const auto spot = Navigation::SamplePosition(around - Vec3(0, 0.6f, 0), 1.2f);
            // Keeps to the object's own floor: for a middle at y 1, the spot must lie between y
            // -1.2 and y 1.3.
            if (!spot || spot->y > middle.y + 0.3f || middle.y - spot->y > 2.2f) continue;
            // The mesh may answer with a point well to the side of the one asked for, which is
            // then no longer the reach and angle being tried.
            if (Length(WithY(*spot - around, 0)) > 0.5f) continue;
            if (std::ranges::any_of(tried, [&](Vec3 old) { return Length(old - *spot) < 0.4f; })) continue;
            if (InView(target, *spot + Vec3(0, kEyeHeight, 0))) return spot;
        }
    // With no spot in view, the nearest walkable point will do. It is not checked for sight or
    // against those tried, and may be empty.
    return Navigation::SamplePosition(middle, 2.5f);
}

}  // namespace

// The spot is chosen once and kept while he walks, and chosen again only when he arrives without
// seeing the object.
Move GoBeside(std::string object) {
    return [object, go = std::optional<Move>(), spot = Vec3(), tried = List<Vec3>()](Hands& hands) mutable {
        const Ref<GameObject> target = FindObject(object);
        const Ref<GameObject> player = Player();
        if (!target || !player) return false;
        if (!go) {
            const auto found = SpotInView(target, player->transform->Position(), tried);
            spot = found ? *found : MiddleOf(target);
            go = GoTo(spot, 0.3f);
        }
        if (!(*go)(hands)) return false;
        // Held up short of the spot with something in the way, he looks for another.
        const Ref<Camera> camera = Camera::Main();
        // Now checked from the real camera, where SpotInView had to assume an eye height. Up to
        // four spots are put aside this way; after that, arriving ends the move even without a
        // view.
        if (tried.size() < 4 && camera && !InView(target, camera->transform->Position())) {
            tried.push_back(spot);
            go.reset();
            return false;
        }
        return true;
    };
}

// Does not turn the view, so an AimAt must come before it. An open door ends it at once, and a
// missing one keeps it waiting until the caller's limit.
Move OpenDoor(int door) {
    return [door](Hands& hands) {
        hands.PushStick({0, 0});
        const Ref<GameObject> leaf = FindObject(fmt::format("/Doors/Door{}", door));
        const Ref<DoorManual> manual = leaf ? leaf->Get<DoorManual>() : nullptr;
        if (!manual) return false;
        if (manual->isOpen) return true;
        if (HUD::Instance && HUD::Instance->isCrossHairFocused) hands.TryTap("InteractButton");
        return false;
    };
}

Move ClimbIn(int window, Vec3 before, Vec3 after) {
    const std::string path = fmt::format("/Windows/Window{}", window);
    const Move open = [path](Hands& hands) {
        hands.PushStick({0, 0});
        const Ref<GameObject> found = FindObject(path);
        const Ref<InteractableDoor> casements = found ? found->Get<InteractableDoor>() : nullptr;
        if (!casements) return false;
        if (casements->isDoorOpen) return true;
        if (HUD::Instance && HUD::Instance->isCrossHairFocused) hands.TryTap("InteractButton");
        return false;
    };
    // Straight at the sill, jumping as it comes near, until he is through.
    const Move climb = [path, after, jumped = 0.0f](Hands& hands) mutable {
        const Ref<GameObject> player = Player(), found = FindObject(path);
        if (!player || !found) return false;
        const Vec3 at = player->transform->Position();
        // The height must match as well, or he would count as through while still in the air over
        // the spot.
        if (Length(WithY(after - at, 0)) <= 0.45f && std::abs(after.y - at.y) < 0.4f) {
            hands.PushStick({0, 0});
            return true;
        }
        hands.Steer(after - at);
        jumped = std::max(0.0f, jumped - 1.0f / Driver::kFramesPerSecond);
        // The tap comes last in the condition, so it is tried only near the window and with the
        // pause over. The 1.2 seconds start only when a tap went through.
        if (jumped <= 0 && Length(WithY(found->transform->Position() - at, 0)) < 1.3f && hands.TryTap("JumpButton"))
            jumped = 1.2f;
        return false;
    };
    // The four steps run as a script inside a single move. Copies of the move share that script
    // and its progress, so another climb needs a new ClimbIn.
    return [script = std::make_shared<Script>(List<Move>{WalkTo(before, 0.3f), AimAt(path), open, climb})](
               Hands& hands) { return script->Play(hands); };
}

// The first list is taken by value, so the caller's own is left as it was.
List<Move> Then(List<Move> first, const List<Move>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

List<Move> Through(int door, Vec3 before, Vec3 after) {
    return {WalkTo(before, 0.35f), AimAt(fmt::format("/Doors/Door{}", door)), OpenDoor(door), WalkTo(after, 0.35f)};
}

List<Move> Take(const std::string& item) { return {GoBeside(item), AimAt(item), Interact()}; }

// There is no walking here: the player must already stand where he can reach and see the spot.
List<Move> UseOn(int slot, const std::string& spot) { return {SelectSlot(slot), AimAt(spot), Interact()}; }

List<Move> AtTheFrontDoor() { return {WaitUntilFree(), WaitUntilSettled(), UnlockFromTheYard(27, kPorch)}; }

List<Move> InByTheFrontDoor() { return Then(AtTheFrontDoor(), Through(27, kPorch, kHall)); }

List<Move> ToTheBackOfTheVan() { return {GoTo({-6.5f, 0, 13.5f}), GoTo({-6.5f, 0, 24.6f}), GoTo({-2.5f, 0, 23.7f})}; }

// Passes the first two points of ToTheBackOfTheVan in the opposite order.
List<Move> UpTheDrive() { return {GoTo({-6.5f, 0, 24.6f}), GoTo({-6.5f, 0, 13.5f})}; }

List<Move> FetchThePrankItem() { return Then(AtTheFrontDoor(), Take("PrankItem")); }

// The moves are put together on the first call and not when the list is built, because only then
// are the door, its lock and the key looked up in the level. A door that needs no key leaves just
// the walk along `way` to `before`, or nothing if `way` is empty.
Move UnlockFromTheYard(int door, Vec3 before, List<Vec3> way) {
    return [door, before, way = std::move(way), script = std::shared_ptr<Script>()](Hands& hands) mutable {
        if (!script) {
            const Ref<GameObject> leaf = FindObject(fmt::format("/Doors/Door{}", door));
            const Ref<DoorManual> manual = leaf ? leaf->Get<DoorManual>() : nullptr;
            List<Move> moves;
            if (manual && manual->isLocked && manual->LockOnDoor && !manual->LockOnDoor->dependencyItems->empty()) {
                static const std::map<ItemName, std::string> kKeys{{ItemName::REDDOORKEY, "RedKeyYard"},
                                                                   {ItemName::GREENDOORKEY, "GreenKeyYard"},
                                                                   {ItemName::BLUEDOORKEY, "BlueKeyYard"}};
                // Only the first item the lock depends on is looked up. If it is not in the table
                // or not in the scene, the script stays empty, and an empty script is done at
                // once.
                const auto key = kKeys.find(manual->LockOnDoor->dependencyItems->front());
                const Ref<GameObject> found = key == kKeys.end() ? nullptr : FindObject(key->second);
                if (found) {
                    const Vec3 at = found->transform->Position();
                    // He stops short of the key on the side he comes from: with the key at the
                    // origin and him at (0, 0, -5), that is (0, 0, -0.9).
                    const Vec3 from = Player() ? WithY(Player()->transform->Position() - at, 0) : Vec3(0, 0, -1);
                    moves = {WalkTo(at + Normalized(from) * 0.9f), AimAt(key->second), Interact()};
                    for (const Vec3& point : way) moves.Add(WalkTo(point));
                    moves = Then(moves, {WalkTo(before), AimAt(manual->LockOnDoor->object->Path()), Interact()});
                }
            } else if (!way.empty()) {
                for (const Vec3& point : way) moves.Add(WalkTo(point));
                moves.Add(WalkTo(before));
            }
            script = std::make_shared<Script>(std::move(moves));
        }
        return script->Play(hands);
    };
}

Move WaitUntilFree() {
    return [](Hands& hands) {
        hands.PushStick({0, 0});
        return GameManager::Instance && GameManager::Instance->IsInputAllowed && hands.game.CanTap("PauseButton");
    };
}

Move Interact() {
    return [](Hands& hands) {
        hands.PushStick({0, 0});
        const GameManager* hub = GameManager::Instance.Pointer();
        const bool placing = hub && hub->playerController && hub->playerController->interactionWithView &&
                             hub->playerController->interactionWithView->IsPlacerMatched;
        const bool focused = HUD::Instance && HUD::Instance->isCrossHairFocused;
        // Either flag is enough, and no tap is tried before one is set. The move ends with the
        // first tap that goes through, whatever came of it.
        return (placing || focused) && hands.TryTap("InteractButton");
    };
}

// Takes two calls, one to put the finger down and one to lift it, so that the touch lasts into the
// next frame.
Move TapOn(std::string object) {
    return [object, down = false](Hands& hands) mutable {
        hands.PushStick({0, 0});
        if (down) {
            hands.Release();
            return true;
        }
        const Ref<GameObject> target = FindObject(object);
        if (!target) return false;
        hands.Hold(Hands::OnScreen(MiddleOf(target)));
        down = true;
        return false;
    };
}

Move Use() { return Press("ActionButton"); }

Move Press(std::string button) {
    return [button](Hands& hands) {
        hands.PushStick({0, 0});
        return hands.TryTap(button);
    };
}

Move Drop() {
    return [](Hands& hands) {
        hands.PushStick({0, 0});
        return hands.TryTap("DropButton");
    };
}

Move SelectSlot(int slot) {
    return [slot](Hands& hands) { return hands.TryTap(fmt::format("Slots/Slot{}", slot)); };
}

// Done when no active robber has walked for half a second on end, or when `most` seconds have
// passed. One robber on the move sets the half second back to 0.
Move WaitUntilSettled(float most) {
    return [most, waited = 0.0f, still = 0.0f](Hands& hands) mutable {
        hands.PushStick({0, 0});
        constexpr float kFrame = 1.0f / Driver::kFramesPerSecond;
        waited += kFrame;
        const GameManager* hub = GameManager::Instance.Pointer();
        if (!hub) return false;
        const bool walking = std::ranges::any_of(hub->neighbourController, [](const auto& robber) {
            return robber && robber->object->IsActive() && robber->NavAgent &&
                   Length(robber->NavAgent->Velocity()) > 0.2f;
        });
        still = walking ? 0 : still + kFrame;
        return still > 0.5f || waited > most;
    };
}

// Has no limit of its own: a robber who stays alert holds the script until its caller gives up.
// With no robbers it is done at once.
Move WaitUntilUnseen() {
    return [](Hands& hands) {
        hands.PushStick({0, 0});
        const GameManager* hub = GameManager::Instance.Pointer();
        if (!hub) return false;
        return std::ranges::none_of(hub->neighbourController,
                                    [](const auto& robber) { return robber && robber->isAlert; });
    };
}

namespace {

// `robber` is an index from 0 in the manager's list. Running out of time counts as done, not as
// failure, so the script goes on even if he never came; an index past the end waits out the same
// limit.
Move WaitForRobber(int robber, Vec3 spot, float within, float most, bool stopped) {
    return [robber, spot, within, most, stopped, waited = 0.0f](Hands& hands) mutable {
        hands.PushStick({0, 0});
        waited += 1.0f / Driver::kFramesPerSecond;
        const GameManager* hub = GameManager::Instance.Pointer();
        if (!hub || robber >= static_cast<int>(hub->neighbourController.size())) return waited > most;
        const Ref<NeighbourController>& who = hub->neighbourController[robber];
        // Only the distance on the ground counts, so a robber on the floor above the spot is there
        // too.
        const bool there = who && Length(WithY(who->object->transform->Position() - spot, 0)) <= within &&
                           (!stopped || !who->NavAgent || Length(who->NavAgent->Velocity()) < 0.2f);
        return there || waited > most;
    };
}

}  // namespace

Move WaitUntilAt(int robber, Vec3 spot, float within, float most) {
    return WaitForRobber(robber, spot, within, most, true);
}

// Passing by is enough here, while WaitUntilAt also wants him slower than 0.2, so this one suits a
// robber who does not stop at the spot.
Move WaitUntilBy(int robber, Vec3 spot, float within, float most) {
    return WaitForRobber(robber, spot, within, most, false);
}

Move RevealHints(int count) {
    constexpr const char* kReveal = "HintPanel/Panel/Body/Reveal";
    constexpr const char* kClose = "HintPanel/Panel/Close";
    // The player waits for each hint to come up; when the button stays off for a second and a half there is no more.
    constexpr int kPatience = Driver::kFramesPerSecond * 3 / 2;
    return [count, tapped = 0, opened = false, idle = 0](Hands& hands) mutable {
        hands.PushStick({0, 0});
        if (!opened) {
            opened = hands.TryTap("HintButton");
        } else if (tapped < count && idle < kPatience && hands.TryTap(kReveal)) {
            // Each hint sets the count back to 0, so the patience holds for each one and not for
            // all together.
            ++tapped;
            idle = 0;
        } else if (tapped < count ? idle < kPatience : idle < Driver::kFramesPerSecond) {
            // While more hints are wanted this waits for the button; after the last one it leaves
            // a second before closing. With a count of 2: tap, wait, tap, one second, close.
            ++idle;
        } else if (hands.game.CanTap(kClose)) {
            // The move does not end with this tap but on a later call, when the close button can
            // no longer be tapped and so the panel is gone.
            hands.TryTap(kClose);
        } else {
            return true;
        }
        return false;
    };
}

Move Wait(float seconds) {
    return [seconds, left = seconds](Hands& hands) mutable {
        hands.PushStick({0, 0});
        left -= 1.0f / Driver::kFramesPerSecond;
        // A negative time waits for ever, as the second condition never holds; 0 ends on the first
        // call.
        return left <= 0 && seconds >= 0;
    };
}

// Several moves can end in one call, since the next is started as soon as one returns true. The
// first to return false stops the loop and is called again next time. An empty script returns true
// at once.
bool Script::Play(Hands& hands) {
    while (next_ < moves_.Count() && moves_[next_](hands)) {
        ++next_;
        if (std::getenv("CAREER_TRACE")) {
            const Ref<GameObject> player = Player();
            const Vec3 at = player ? player->transform->Position() : Vec3();
            // next_ has already gone up, so moves are numbered from 1 here and in the picture
            // names.
            fmt::print(stderr, "move {} done at {:.1f}, {:.1f}, {:.1f} t={:.1f}\n", next_, at.x, at.y, at.z,
                       Time::Now());
        }
        // With CAREER_SHOTS naming a folder, the picture as each move ends is kept there, to look a level over.
        if (const char* shots = std::getenv("CAREER_SHOTS"))
            hands.game.Shot(std::filesystem::path(shots) / fmt::format("move-{:02}.png", next_));
    }
    if (std::getenv("CAREER_TRACE") && GameManager::Instance) {
        // Being static, this is shared by all scripts, so the positions come at most once in two
        // seconds even when one script runs inside another.
        static float lastSeen = 0;
        if (Time::Now() - lastSeen > 2) {
            lastSeen = Time::Now();
            const Ref<GameObject> player = Player();
            const Vec3 at = player ? player->transform->Position() : Vec3();
            fmt::print(stderr, "at t={:.0f}: player {:.1f}, {:.1f}, {:.1f}", Time::Now(), at.x, at.y, at.z);
            for (const auto& robber : GameManager::Instance->neighbourController)
                if (robber) {
                    const Vec3 p = robber->transform->Position();
                    fmt::print(stderr, " | {} {:.1f}, {:.1f}, {:.1f}{}", robber->object->name, p.x, p.y, p.z,
                               robber->isAlert ? " ALERT" : "");
                }
            fmt::print(stderr, "\n");
        }
    }
    return next_ >= moves_.Count();
}

// Returns false if the time runs out with moves left. The lambda holds the script and hands by
// reference, which works because both outlive the StepUntil call.
bool PlayMoves(Driver& game, List<Move> moves, float seconds) {
    Script script(std::move(moves));
    Hands hands(game);
    return game.StepUntil([&] { return script.Play(hands); }, seconds);
}

// The table is made on first use, so it can be filled from static initialisers in whatever order
// they run.
Solutions& LevelSolutions() {
    static Solutions solutions;
    return solutions;
}

bool PlaySolution(Driver& game, float seconds) {
    return PlaySolution(game, seconds, [] {});
}

// `watch` runs after each round of moves, the last one included. False means either that the level
// has no solution or that the time ran out.
bool PlaySolution(Driver& game, float seconds, const std::function<void()>& watch) {
    const std::unique_ptr<Script> script = SolutionForCurrentLevel();
    if (!script) return false;
    Hands hands(game);
    return game.StepUntil(
        [&] {
            const bool done = script->Play(hands);
            watch();
            return done;
        },
        seconds);
}

std::unique_ptr<Script> SolutionForCurrentLevel() {
    const GameManager* hub = GameManager::Instance.Pointer();
    if (!hub) return nullptr;
    // The heist has no level template: its solution goes by the scene's name.
    const bool levelBuilt = hub->levelSpawner && hub->levelSpawner->currentLevelObject;
    if (!levelBuilt && !InHeist()) return nullptr;
    std::string name = levelBuilt ? hub->levelSpawner->currentLevelObject->Name() : Scenes::ActiveName();
    // The suffix is 7 characters long, so "Yard(Clone)" is looked up as "Yard".
    if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
    const auto found = LevelSolutions().find(name);
    // Calling the stored function builds new moves for each run; used ones would start with their
    // old timers and progress.
    return found == LevelSolutions().end() ? nullptr : std::make_unique<Script>(found->second());
}

namespace {

const Command kCareer{"career EPISODE LEVEL", [](Driver& game, const Arguments& words, Answer&) {
                          OpenLevel(game, words.Whole(0), words.Whole(1));
                      }};
const Command kHeist{"heist", [](Driver& game, const Arguments&, Answer&) { OpenHeist(game); }};
// Gives only the room, so the default episode and level of OpenTestRoom are the ones it stands in
// for.
const Command kTestRoom{"room NAME",
                        [](Driver& game, const Arguments& words, Answer&) { OpenTestRoom(game, words[0]); }};

}  // namespace

}  // namespace career
