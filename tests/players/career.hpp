#pragma once

#include "tests/players/hands.hpp"

// The career as a scripted player plays it: from the start-up through the career menu to a level, and the moves
// that a level's solution is made of. All of them act only through touches and keys.
namespace career {

// Plays the start-up with the career's first-run tutorials marked done, picks the career, and opens that level from
// the career menu through its objective screen and Continue.
void OpenLevel(Driver& game, int episode, int level);
// The same road, stopping at the level's objective screen with its story read.
void OpenObjectiveScreen(Driver& game, int episode, int level);
// At the career menu: presses Play, brings the episode's card into view and opens it (watching its adverts while it is
// locked, fetching its chapter while it is not loaded), presses the level's button and waits for the level's scene.
void PickLevel(Driver& game, int episode, int level);
// At the objective screen: takes the free coins its first-run lesson offers, reads the episode's story if it is up,
// presses Continue and waits until the level runs.
void BeginTheLevel(Driver& game);
// When an episode's story is up over the objective screen, pages through it with Next and closes it; false when
// there is none.
bool ReadTheStory(Driver& game);
// Opens a test room of the house: a level template that only the tests have ("Levels/<room>" under the tests'
// content), by the same road as a real level. It stands in for a level of the episode (level 3 of the first unless
// said) while the road is travelled.
void OpenTestRoom(Driver& game, const std::string& room, int episode = 1, int level = 3);
// At the level selection: drags the row of chapters until the episode's card is in view.
void BringIntoView(Driver& game, const std::string& card);
// At the level selection: fetches a chapter from its episode card's download button, waits for it to come, and
// closes its success screen.
void FetchChapter(Driver& game, const std::string& card);
// Marks the first-run story and the menu's and objective screen's lessons as seen. The lessons of a level's first
// play are the level's own: the player is led through them.
void MarkFirstRunDone();
// Plays the start-up with the first run marked done, and waits at the career menu's title.
void OpenMenu(Driver& game);
// At the career menu, answers what it offered by itself as it opened: turns the first visit's free mystery boxes and
// takes them without an advert, and closes the day's gift unclaimed. Returns the coins that the boxes paid.
int DismissMenuOffers(Driver& game);

// Plays the start-up like `OpenMenu`, presses the career menu's heist button and waits for the gift-box heist.
void OpenHeist(Driver& game);

// Whether a career level or the heist is being played, and how it ended: at its level-complete or level-fail screen,
// or the heist's own.
bool InLevel();
// The name of the level template that the level spawner built, or nothing.
std::string LevelBuilt();
bool AtLevelComplete();
bool AtLevelFail();

// One frame of a move; true once it is done.
using Move = std::function<bool(Hands&)>;

// Walks along the navigation mesh until the player stands within `within` of the point.
Move WalkTo(Vec3 point, float within = 0.45f);
// Walks towards the point until the level takes the stick away, as a staged look does, or the player is there.
Move WalkInto(Vec3 point);
// Walks straight at the top of a ladder that stands there (or of the rose trellis), off the navigation mesh, until the
// player's feet are at that height.
Move ClimbUp(std::string ladder, float height);
// Walks there like `WalkTo`, and opens each closed door of the house that stands in the way.
Move GoTo(Vec3 point, float within = 0.45f);
// Walks to the floor beside an object: the spot of the navigation mesh nearest to it, doors opened on the way.
Move GoBeside(std::string object);
// Turns the view by dragging on the look area until the crosshair points at the point, or at an object.
Move AimAt(Vec3 point);
Move AimAt(std::string object, Vec3 offset = {});
// Presses the interact button as soon as a player could.
Move Interact();
// Taps the screen where the object shows: the tap-to-collect scripts take what is tapped.
Move TapOn(std::string object);
// Presses the button of the house's older fittings as soon as it shows.
Move Use();
// Presses a button of the level's own, by its name, as soon as it shows.
Move Press(std::string button);
// Presses the drop button: a ladder is put down where the player stands, leaning away; anything else is thrown.
Move Drop();
// Presses the interact button at the house's door of that number until it stands open.
Move OpenDoor(int door);
// From `before`, on one side of the house's window of that number, opens its casements if need be and climbs
// through: walks at the sill with a jump until the player stands at `after`, on the other side.
Move ClimbIn(int window, Vec3 before, Vec3 after);
// When the house's door of that number is locked, fetches the yard's key of its colour and unlocks it from `before`.
// With a `way`, walks to `before` by its points in turn (round the house, where the straight way runs through it),
// the key fetched first if the door is locked.
Move UnlockFromTheYard(int door, Vec3 before, List<Vec3> way = {});
// Waits until the opening is over and the player may move.
Move WaitUntilFree();
// Picks a slot of the tray, counted from 0.
Move SelectSlot(int slot);
// Waits until neither robber is chasing or searching.
Move WaitUntilUnseen();
// Waits, watching his small view, until the robber of that index (0 Parvo, 1 Dunsk) has stopped within `within` of the
// spot, for at most `most` seconds.
Move WaitUntilAt(int robber, Vec3 spot, float within = 1, float most = 60);
// The same, but for the robber to come by the spot on his way, walking or not: to slip in behind his back.
Move WaitUntilBy(int robber, Vec3 spot, float within = 1, float most = 60);
// Waits until every robber in the house has stopped walking and got down to his task, for at most `most` seconds.
Move WaitUntilSettled(float most = 20);
// Opens the hint panel by the HUD's bulb, taps its reveal button up to `count` times, each as soon as it can be
// tapped again, and closes the panel once the last hint has come up or the button stays off.
Move RevealHints(int count);
Move Wait(float seconds);

// Moves put together, for the solutions.
// The moves of `first` and then those of `more`.
List<Move> Then(List<Move> first, const List<Move>& more);
// Opens the house's door of that number from where the player stands before it, and steps through.
List<Move> Through(int door, Vec3 before, Vec3 after);
// Walks beside the object, aims at it and presses the hand button: takes it, or works it (a valve, a lock).
List<Move> Take(const std::string& item);
// Chooses the tray's slot and uses what it holds on the object in reach.
List<Move> UseOn(int slot, const std::string& spot);
// The porch before the front door, and the hall inside it.
inline constexpr Vec3 kPorch{8.6f, 0, 12.6f}, kHall{8.6f, 0.3f, 16.2f};
// Once the robbers are at their first tasks, unlocks the front door if it is locked (its key fetched from the yard).
List<Move> AtTheFrontDoor();
// The same, then in through the front door to the hall.
List<Move> InByTheFrontDoor();
// Down the drive past the carport to the open back of the van, where its crate stands.
List<Move> ToTheBackOfTheVan();
// From there back up the drive to the front lawn.
List<Move> UpTheDrive();
// At the front door, then takes the level's prank item.
List<Move> FetchThePrankItem();

// A level's solution: its moves in turn.
class Script {
public:
    explicit Script(List<Move> moves) : moves_(std::move(moves)) {}
    // One frame; true once every move is done.
    bool Play(Hands& hands);

private:
    List<Move> moves_;
    int next_ = 0;
};

// Plays the moves in turn, a frame at a time; true once all are done within `seconds`.
bool PlayMoves(Driver& game, List<Move> moves, float seconds);
// Plays the running level's solution (a test room's too) the same way.
bool PlaySolution(Driver& game, float seconds);
// The same, calling `watch` after each frame, for what happens only on the way.
bool PlaySolution(Driver& game, float seconds, const std::function<void()>& watch);

// The solutions, by the name of the level's template.
using Solutions = std::map<std::string, List<Move> (*)()>;
Solutions& LevelSolutions();
// The running level's solution, if it has one.
std::unique_ptr<Script> SolutionForCurrentLevel();

// At namespace scope: `const SolutionOf kMovieNight{"MovieNightLevel", [] { return List<Move>{...}; }};`
struct SolutionOf {
    SolutionOf(std::string level, List<Move> (*moves)()) { LevelSolutions()[std::move(level)] = moves; }
};

}  // namespace career
