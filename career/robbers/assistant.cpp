#include "career/robbers/assistant.hpp"

#include "career/level/game_manager.hpp"
#include "career/level/level_data.hpp"
#include "career/level/level_spawner.hpp"
#include "career/robbers/neighbour_controller.hpp"
#include "career/robbers/tasks.hpp"
#include "career/robbers/way_point_movement.hpp"
#include "services/constants/constant.hpp"

namespace {

// The texts stand one to a line, as they are shown.
// clang-format off
const List<std::string> kInstructionEp1 = {
    "Enter the house, get the pin from the coat and place it over couch so that it pinch to Gorwen when she sits\n",
    "Get a mouse trap and put it over Gorwen side table while she is sleeping, so that it gets fixed to her hand\n",
    "You have to scare Gorwen.\nThrow the blanket out of the window but first you have to find a crowbar to open the window. ",
    "Put trap over the main door of the house and free the stranded cat which Gorwen has locked in the shed\n",
    "Put pink dye in Gorwen shampoo in washroom to tease her\n Do it before she comes",
    "Get the pictures  of Gorwen Foster children from the cupboard, whom she enforced alot of torture",
    "Gorwen is in the basement, first you need to pick box and place it near basement door and get her chocolate cake from the fridge and throw it on the kitchen floor",
    "Find the spray from the shed and vandalize the walls on 1st floor to annoy Gorwen\n",
    "Switch these two paintings and smash the clown which is in the living room to terrify Gorwen so that she thinks that house is haunted ",
    "Gorwen hide something in the basement.Expose her to find her hidden secret",
};
const List<std::string> kInstructionEp2 = {
    "You have to steal girl doll to annoy Gorwen which is on some Bed under this kind of blanket.So you have to find it.",
    "Gorwen like chocolates very much. So you have to steal these chocolates but first you have to find the key of this room on the first floor",
    "You have to make Gorwen feel horror.So first get the key of the shed door which is under the mat of the main door and then get a thing from the box and place it in the kitchen.",
    "you have to get the pictures of Gorwen as a child from this side table. But first you have to find the key of this room in these kind of cupboards on first floor",
    "This chandler is about to fall.So you have to take Gorwen near it just before it falls to scare her.You can do this by finding a cat outside the house and placing it over the sofa.",
};
const List<std::string> kInstructionEp3 = {
    "Gorwen is searching something in shed. Distract her by throwing that stone away , get key from shed and Enter the house",
    "Enter the house, get the Rubber Snake from the cupboard and place it over Sofa so that it Scared Gorwen when she sits",
    "Open the basement door and throw a stone there to distract Gorwen and then go and mix some vinegar in her food",
    "Knock the main door to distract Gorwen then go to the room and break her TV",
    "Gorwen is lying in bath tub. Go find her lipstick in bedroom. Paint mustaches on her picture on the wall. It will make her mad.",
    "Gorwen is dozing in study. You need to sneak into the room.Get her favourite horror story book. You need to burn it buy throwing it in fire place",
    "Gorwen is moving between kitchen and TV room. You need to sneak into basement and get a trap from there. And place that trap in bedroom. Attach it with Window",
    "Gorwen is making Pizza in the kitchen. Turn on radio to distract her. Go and increase the Temprature of Oven. So it will burn her Pizza as well as her Oven.",
    "Gorwen is preparing her clothes for Bath. First Grab the MatchStick from the Shelf and then throw a Pan on the floor to distract her. Now go to Bedroom and burn her clothes. She will cry.",
    "Steal Her bisicuits from kitchen.She will search for them. Now she is going to buy biscuits in her car. You will find a Spike Strip upstairs. Place them in front of her car.",
};
const List<std::string> kInstructionEp4 = {
    "Cut this Sheet in Ghost form and hang it on hanger near main door and collect stink bomb from upstairs and throw it in Suana bath near swimming pool while Gorwen is there.",
    "Gorwen is going to fill bath tub to take bath.You have to hide bath salt and place it in her bedroom's cupboard.\n And mix Jello in bath tub before she arrives.",
    "There is a key of Grading Room in Gorwen's Necklace, You have to get that key while she is sleeping.Mix sleeping potion in Gorwen's drink to make her sleep.",
    "You have the Key of Grading Room, Pick the Matchbox from Kitchen and burn all the papers in grading room.Do this before she comes there",
    "Gorwen is feeling hungry and she is making pizza.You have to pick chilli from garden and mix it in Gorwen's Pizza and Run before she comes there",
    "Gorwen's aunt left a Piano in House.Scare Gorwen by Playing Classical Music in Boombox and hide it behind Piano so that Gorwen scared that there is a Ghost who is playing Piano",
    "You want to leave something behind to remind her for your terror. So, decorate her house front door with Glittery paint somewhere in Garden. Do this before she comes there",
    "Gorwen loves her car and clean it daily. You have to pick car wax of green Color and polish her car with that color wax. Do this before she comes there",
};
// clang-format on

Ref<GameManager> Hub(const Ref<GameManager>& own) { return own ? own : GameManager::Instance; }
Ref<LevelData> CurrentLevel(const Ref<GameManager>& hub) {
    return hub && hub->levelSpawner ? hub->levelSpawner->currentLevelObject : Ref<LevelData>();
}

}  // namespace

const List<std::string>& AssistantText::InstructionEp1() { return kInstructionEp1; }
const List<std::string>& AssistantText::InstructionEp2() { return kInstructionEp2; }
const List<std::string>& AssistantText::InstructionEp3() { return kInstructionEp3; }
const List<std::string>& AssistantText::InstructionEp4() { return kInstructionEp4; }

void Assistant::OnStart() {
    if (CentralVariables::GAME_TYPE == CentralVariables::gType::single)
        Invoke(&Assistant::CheckCinematicSkipButtonStatus, skipCinematicWaitTime);
}

// The first four episodes have a text for each of their levels, looked up by the episode being played; a later one,
// or a level beyond the table, keeps the panel's own text. A panel with no text stays shut.
void Assistant::ShowAssistant() {
    SetActive(true);
    const List<std::string>* texts[] = {&AssistantText::InstructionEp1(), &AssistantText::InstructionEp2(),
                                        &AssistantText::InstructionEp3(), &AssistantText::InstructionEp4()};
    const int episode = Constant::currentEpisode;
    if (instruction && episode >= 1 && episode <= 4) {
        const auto& table = *texts[episode - 1];
        if (table.HasIndex(LevelSpawner::currentLevel - 1)) instruction->text = table[LevelSpawner::currentLevel - 1];
    }
    if (Panel) Panel->SetActive(!instruction || !instruction->text.empty());
}

void Assistant::CheckCinematicSkipButtonStatus() {
    const auto hub = Hub(gameManager);
    const auto level = CurrentLevel(hub);
    if (!hub || !level || !skipBtn) return;
    if (Constant::CurrLevel == 1 && level->IsTutorialLevel) return;
    const int plays = hub->enemyAI.empty() || !hub->enemyAI[0] ? 0 : hub->enemyAI[0]->PlaysOfCurrentLevel();
    skipBtn->SetActive(plays > 1 && level->canSkipeCinematic);
}

void Assistant::SkipCinematic() {
    const auto hub = Hub(gameManager);
    if (const auto level = CurrentLevel(hub)) {
        const auto& robbers = hub->neighbourController;
        const int index = level->StartCinematicNeighborIndex;
        const auto mover = robbers.HasIndex(index) && robbers[index] ? robbers[index]->wayPointMovement : nullptr;
        // An opening that is over, ended by its own time or by an earlier skip, has nothing left to skip.
        if (mover && mover->isCameraEnlarged) {
            level->ImmediateObjectManipulation();
            mover->ReduceCamera();
        }
    }
    if (skipBtn) skipBtn->SetActive(false);
}

void Assistant::EnableDisableSkipCinematicButton(bool shown) {
    if (skipBtn) skipBtn->SetActive(shown);
}

void Assistant::showPanel() {
    if (Panel) Panel->SetActive(true);
}

void OpeningCut::End() {
    if (const auto hub = GameManager::Instance; hub && hub->assistant) hub->assistant->SkipCinematic();
    SetActive(false);
}

COMPONENT(Assistant, Component,
          FIELDS(gameManager, instruction, Panel, hudItems, skipBtn, skipCinematicWaitTime, CineCam, startMovement),
          ACTIONS(ShowAssistant, CheckCinematicSkipButtonStatus, SkipCinematic, showPanel));
COMPONENT(OpeningCut, Component, FIELDS(length));
