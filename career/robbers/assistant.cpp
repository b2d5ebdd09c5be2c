/*
 * Fills the level's instruction panel from fixed tables and controls the skipping of the opening
 * cinematic. Some seconds after a single-player level starts, a check decides whether the skip
 * button is offered. The button and a timed OpeningCut both end the opening through SkipCinematic,
 * which finishes the level's opening changes and gives the camera back. The camera state of the
 * robber who stars in the opening tells whether there is still something to end, so the two ways
 * may come in either order.
 */
#include "career/robbers/assistant.hpp"

#include "career/level/game_manager.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/tasks.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"

namespace {

// Each says what to take, where it goes, and whom it will catch. Entries for level numbers an episode does not have
// stay empty, and a panel with no text stays shut.
// clang-format off
const List<std::string> kInstructionEp1 = {
    "Take the push pins from the hall console and leave them on Parvo's armchair in the living room, before he sits down to his film.",
    "The red key in the mailbox opens the front door. Hide the chattering teeth and a battery in the kitchen's cookie jar: Parvo has a sweet tooth.",
    "Take the floor wax and the mop from the utility room, and wax the tiles by the kitchen window seat. Parvo will slide right out of the window.",
    "Take the chilli paste from the kitchen and swap it for Parvo's toothpaste in the bathroom upstairs, before he brushes his teeth.",
    "Take the salt from the larder and the dish soap from the kitchen sink, and stir them into Parvo's soup on the stove.",
    "Free the larder's chock with the blue key by the garden gnome, and slip the kitchen's cheese into Parvo's jacket on the coat stand.",
    "Hide the party popper from the basement in Parvo's birthday cake in the kitchen, then chalk arrows on the hall floor to lead him to it.",
    "The key under the porch mat opens the craft drawer in the hobby room. Put its super glue on Parvo's chair at the dining table.",
    "Swap the pictures in the dark hall, wire the battery and jump leads from the carport to the chime box, and ring the doorbell for Parvo.",
    "Take the dry ice from the utility room's freezer, turn the boiler in the basement up to full, and put the ice in the master bedroom's radiator tray for Parvo.",
};
// The place in the list is the level: the first string is level 1's. This list has five, so level
// 5 is index 4, and a level 6 would fall outside it and leave the panel's text as it was.
// Inserting a string moves the ones after it to the next level.
const List<std::string> kInstructionEp2 = {
    "Dress the dummy in the landing's window in the fur coat from the guest room and the kids' wolf mask, then turn on the radio. Dunsk will come to see who howls.",
    "Pack the boxing glove and the spring from the basement into the present in the hobby room, and leave it under the living room's Christmas tree for Parvo.",
    "Catch the live turkey in the chicken run, climb in by the kitchen's back window and swap it for the roast turkey under the cloche. Dunsk is carving tonight.",
    "Take the talc and the hairdryer from the bathroom, set the dryer on the master bedroom's dressing table and tip the talc into it. Parvo never misses his hair.",
    "Take the doze drops from the bathroom and the sugar bowl from the kitchen, and leave them by Dunsk's mug on the study desk. He takes three sugars.",
};
const List<std::string> kInstructionEp3 = {
    "Cut the pool cover's ties with the scissors from the hobby room, and leave the kids' glass gem on the loose cover. Dunsk cannot resist a jewel.",
    "Stuff the firecracker from the garden shed into a sausage by the barbecue on the patio, and lay it on the grill for Parvo.",
    "Wear the kitchen's rubber gloves to pick the itchy leaf by the compost heap, rub it into the fresh towel from the linen closet, and hang it in the bathroom. Dunsk is due his shower.",
    "Mix the quick cement from the basement in a bucket under the yard tap, and fill Parvo's wellies on the back hall's boot rack with it.",
    "Swap the jewels in the secret chamber's jewellery box for the kids' cymbal monkey, and wind it up with the key from the study. Dunsk loves his jewels.",
    "",
    "",
    "",
    "",
    "",
};
const List<std::string> kInstructionEp4 = {
    "Swap the candle on the dining table for the road flare behind the getaway van. When Parvo lights it, he and Dunsk will be at war.",
    "Slip Dunsk's love letter from the guest room into Parvo's envelope on the hall console, and Parvo's from the study into Dunsk's. Parvo will not like it.",
    "Fill the squirting rose from the hobby room with the kitchen's beet juice, and stand it in the vase at the living room's front window. Parvo will sniff it.",
    "Grease the runners of the sled from the garden shed, set it on the bank in the back yard, and drag the straw bale off the foot of the run. Parvo and Dunsk are going sledding.",
    "Pull the chock of the kids' toy cupboard with the green key from the study, and spill its marbles before the secret chamber. Parvo and Dunsk are after its clock.",
    "Free the drone from the larder with the blue key under the garden gnome, and set it on the balcony's pad with the back yard's bucket of snow. Dunsk will come out on the front path to see what buzzes.",
    "",
    "",
};
// clang-format on

Ref<GameManager> Hub(const Ref<GameManager>& own) { return own ? own : GameManager::Instance; }
// Turns a missing hub, a missing spawner and a missing level into the same empty Ref, so that
// callers need one test.
Ref<LevelData> CurrentLevel(const Ref<GameManager>& hub) {
    return hub && hub->levelSpawner ? hub->levelSpawner->currentLevelObject : Ref<LevelData>();
}

}  // namespace

// The accessors hand out references to tables that live as long as the program, so a caller may
// keep one. The tables are built during static initialisation, so another file's static
// initialiser must not read them.
const List<std::string>& AssistantText::InstructionEp1() { return kInstructionEp1; }
const List<std::string>& AssistantText::InstructionEp2() { return kInstructionEp2; }
const List<std::string>& AssistantText::InstructionEp3() { return kInstructionEp3; }
const List<std::string>& AssistantText::InstructionEp4() { return kInstructionEp4; }

void Assistant::OnStart() {
    // The check needs the level object and the robbers, and gives up without a retry when the
    // level is not there. The delay, 2 seconds by default, gives them time to appear.
    if (CentralVariables::GAME_TYPE == CentralVariables::gType::single)
        Invoke(&Assistant::CheckCinematicSkipButtonStatus, skipCinematicWaitTime);
}

// The first four episodes have a text for each of their levels, looked up by the episode being played; a later one,
// or a level beyond the table, keeps the panel's own text. A panel with no text stays shut.
void Assistant::ShowAssistant() {
    SetActive(true);
    // Pointers, so choosing a table copies no strings. Episodes count from 1 and the array from 0.
    const List<std::string>* texts[] = {&AssistantText::InstructionEp1(), &AssistantText::InstructionEp2(),
                                        &AssistantText::InstructionEp3(), &AssistantText::InstructionEp4()};
    const int episode = Constant::currentEpisode;
    if (instruction && episode >= 1 && episode <= 4) {
        const auto& table = *texts[episode - 1];
        // Episode 2, level 5 reads texts[1] at index 4. Level 6 of that episode asks for index 5,
        // which HasIndex refuses, so the text stays.
        if (table.HasIndex(LevelSpawner::currentLevel - 1)) instruction->text = table[LevelSpawner::currentLevel - 1];
    }
    // This sets the panel both ways: one left open from before is shut when there is no text.
    // Without an instruction object there is no text to judge by, and the panel is opened.
    if (Panel) Panel->SetActive(!instruction || !instruction->text.empty());
}

// The early returns leave the button as it was; the last line sets it on or off.
void Assistant::CheckCinematicSkipButtonStatus() {
    const auto hub = Hub(gameManager);
    const auto level = CurrentLevel(hub);
    if (!hub || !level || !skipBtn) return;
    if (Constant::CurrLevel == 1 && level->IsTutorialLevel) return;
    // The count comes from the first robber in the hub's list and is 0 when there is none, which
    // keeps the button hidden.
    const int plays = hub->enemyAI.empty() || !hub->enemyAI[0] ? 0 : hub->enemyAI[0]->PlaysOfCurrentLevel();
    // A count of 1 hides the button and 2 shows it, provided the level allows skipping.
    skipBtn->SetActive(plays > 1 && level->canSkipeCinematic);
}

void Assistant::SkipCinematic() {
    const auto hub = Hub(gameManager);
    if (const auto level = CurrentLevel(hub)) {
        const auto& robbers = hub->neighbourController;
        const int index = level->StartCinematicNeighborIndex;
        // An index outside the list or an empty slot gives no mover, and then the opening is left
        // alone.
        const auto mover = robbers.HasIndex(index) && robbers[index] ? robbers[index]->wayPointMovement : nullptr;
        // An opening that is over, ended by its own time or by an earlier skip, has nothing left to skip.
        if (mover && mover->isCameraEnlarged) {
            // Skipping must leave the level as the opening would have, so its object changes are
            // applied at once before the camera is given back.
            level->ImmediateObjectManipulation();
            mover->ReduceCamera();
        }
    }
    // Outside the checks above, so the button goes even when there was no level or nothing to end.
    if (skipBtn) skipBtn->SetActive(false);
}

void Assistant::EnableDisableSkipCinematicButton(bool shown) {
    if (skipBtn) skipBtn->SetActive(shown);
}

void Assistant::showPanel() {
    if (Panel) Panel->SetActive(true);
}

// Reached by the timer that OnEnable sets. Switching the object off runs OnDisable, which cancels
// any pending call, so a cut switched off early does not end the opening later.
void OpeningCut::End() {
    if (const auto hub = GameManager::Instance; hub && hub->assistant) hub->assistant->SkipCinematic();
    SetActive(false);
}

// The names given here are what content can refer to, so renaming a field or an action also
// affects the data that uses it.
COMPONENT(Assistant, Component,
          FIELDS(gameManager, instruction, Panel, hudItems, skipBtn, skipCinematicWaitTime, CineCam, startMovement),
          ACTIONS(ShowAssistant, CheckCinematicSkipButtonStatus, SkipCinematic, showPanel));
COMPONENT(OpeningCut, Component, FIELDS(length));
