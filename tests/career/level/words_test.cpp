#include <gtest/gtest.h>

#include <regex>

#include "career/frontend/episodes.hpp"
#include "career/level/game_manager.hpp"
#include "career/level/guides.hpp"
#include "career/level/hud/instructions.hpp"
#include "career/level/loading_screen.hpp"
#include "tests/players/career.hpp"

namespace {

// What a level's prank is: the robbers its words may name, the one it catches first (named in the assistant's
// bubble), and the things and places the player is sent for. The first of them is named by the level's first line.
struct Prank {
    int episode, level;
    const char* victim;
    const char* others;  // the other robber, where he takes part; else empty
    std::vector<std::string> words;
};

// What the player reads of a level, as he opens it from the menu: the objective screen, the assistant's bubble over
// the opening (empty where the panel stays shut), the instruction line as it stands once the opening is typed, every
// line the level goes on to, and the hints of each.
struct Read {
    std::string listed, objective, bubble, firstLine;  // `listed`: the objective in the episode's catalogue
    List<std::string> lines, hints;
};

Read ReadTheLevel(int episode, int level) {
    Driver game;
    career::OpenObjectiveScreen(game, episode, level);
    game.Step(Vantrel_5::LoadingScreen::instance->typingDuration + 0.5f);
    Read read;
    read.objective = Vantrel_5::LoadingScreen::instance->objectiveText->text;
    read.listed = EpisodeMetaManager::GetLevelObjective(episode, level);
    game.TapWhenReady("Continue");
    game.Step(2.5f);
    const Ref<GameObject> panel = game.ObjectAt("/HUD/AssistantPanel/Panel");
    if (panel->ActiveSelf()) read.bubble = game.ObjectAt("/HUD/AssistantPanel/Panel/Line")->Get<Text>()->text;
    read.firstLine = InstructionsManager::instance->instructionsText->text;
    read.lines = InstructionsManager::instance->instructions;
    for (const ContextualHints& group : GameManager::Instance->hintManager->contexualHints)
        for (const Hint& hint : group.hints) read.hints.Add(hint.hint);
    if (GameManager::Instance->hintManager->contexualHints.Count() != read.lines.Count())
        ADD_FAILURE() << "the level has " << read.lines.Count() << " lines but hints for "
                      << GameManager::Instance->hintManager->contexualHints.Count();
    return read;
}

bool Says(const std::string& text, const std::string& word) {
    return std::regex_search(text, std::regex("\\b" + word + "\\b", std::regex::icase));
}

class CareerLevelWords : public testing::TestWithParam<Prank> {};

// The four texts agree on one prank: none speaks of someone who is not in the house or of a robber the prank leaves
// out, the bubble names its victim and its things, and the level's lines and hints send the player for them too.
TEST_P(CareerLevelWords, TheObjectiveTheBubbleTheLinesAndTheHintsTellOfOnePrank) {
    const Prank& prank = GetParam();
    const Read read = ReadTheLevel(prank.episode, prank.level);

    EXPECT_EQ(read.objective, read.listed);
    ASSERT_FALSE(read.lines.empty());
    EXPECT_EQ(read.firstLine, read.lines[0]);
    EXPECT_TRUE(Says(read.firstLine, prank.words[0])) << read.firstLine;

    // The assistant has a text for the first ten levels of the first episode and every level of the next three.
    const bool bubbled = prank.episode <= 4 && !(prank.episode == 1 && prank.level > 10);
    EXPECT_EQ(!read.bubble.empty(), bubbled) << read.bubble;
    if (bubbled) EXPECT_TRUE(Says(read.bubble, prank.victim)) << read.bubble;

    const std::string told = fmt::format("{}\n{}", fmt::join(read.lines, "\n"), fmt::join(read.hints, "\n"));
    for (const std::string& word : prank.words) {
        if (bubbled) EXPECT_TRUE(Says(read.bubble, word)) << word << " not in: " << read.bubble;
        EXPECT_TRUE(Says(told, word)) << word << " not in the lines or hints:\n" << told;
    }

    List<std::string> all = {read.objective, read.bubble};
    all.insert(all.end(), read.lines.begin(), read.lines.end());
    all.insert(all.end(), read.hints.begin(), read.hints.end());
    const std::string left = std::string(prank.victim) == "Parvo" ? "Dunsk" : "Parvo";
    for (const std::string& text : all) {
        for (const char* stranger : {"Gorwen", "she", "her", "hers", "herself"})
            EXPECT_FALSE(Says(text, stranger)) << stranger << " in: " << text;
        if (left != prank.others) EXPECT_FALSE(Says(text, left)) << left << " in: " << text;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(, CareerLevelWords, testing::Values(
    Prank{1, 1, "Parvo", "", {"push pins", "hall console", "armchair", "living room"}},
    Prank{1, 2, "Parvo", "", {"red key", "mailbox", "chattering teeth", "battery", "cookie jar", "kitchen"}},
    Prank{1, 3, "Parvo", "", {"floor wax", "mop", "window seat"}},
    Prank{1, 4, "Parvo", "", {"chilli paste", "toothpaste", "bathroom"}},
    Prank{1, 5, "Parvo", "", {"salt", "larder", "dish soap", "soup", "stove"}},
    Prank{1, 6, "Parvo", "", {"blue key", "gnome", "larder", "cheese", "jacket", "coat stand"}},
    Prank{1, 7, "Parvo", "", {"party popper", "basement", "cake", "chalk", "hall floor"}},
    Prank{1, 8, "Parvo", "", {"key", "mat", "craft drawer", "hobby room", "super glue", "chair", "dining table"}},
    Prank{1, 9, "Parvo", "", {"battery", "jump leads", "carport", "pictures", "doorbell"}},
    Prank{1, 10, "Parvo", "Dunsk", {"freezer", "dry ice", "boiler", "radiator tray", "master bedroom"}},
    Prank{1, 11, "Parvo", "", {"work gloves", "shed", "bee box", "loot sack"}},
    Prank{1, 12, "Parvo", "", {"wallpaper paste", "hobby room", "bath", "hot tap"}},
    Prank{1, 13, "Parvo", "", {"weight labels", "light dumbbells", "basement"}},
    Prank{1, 14, "Parvo", "", {"spider", "remote", "popcorn bowl"}},
    Prank{2, 1, "Dunsk", "Parvo", {"fur coat", "wolf mask", "dummy", "landing", "radio"}},
    Prank{2, 2, "Parvo", "", {"boxing glove", "spring", "basement", "present", "Christmas tree"}},
    Prank{2, 3, "Dunsk", "", {"turkey", "chicken run", "back window", "cloche"}},
    Prank{2, 4, "Parvo", "", {"talc", "hairdryer", "bathroom", "dressing table"}},
    Prank{2, 5, "Dunsk", "", {"doze drops", "sugar bowl", "mug", "study"}},
    Prank{3, 1, "Dunsk", "", {"scissors", "hobby room", "glass gem", "pool cover"}},
    Prank{3, 2, "Parvo", "", {"firecracker", "shed", "sausage", "grill"}},
    Prank{3, 3, "Dunsk", "", {"gloves", "itchy leaf", "compost heap", "fresh towel", "linen closet", "bathroom"}},
    Prank{3, 4, "Parvo", "", {"quick cement", "basement", "bucket", "yard tap", "wellies"}},
    Prank{3, 5, "Dunsk", "", {"cymbal monkey", "key", "study", "jewels", "jewellery box", "secret chamber"}},
    Prank{4, 1, "Parvo", "Dunsk", {"road flare", "van", "candle", "dining table"}},
    Prank{4, 2, "Parvo", "Dunsk", {"love letter", "study", "guest room", "envelope", "hall console"}},
    Prank{4, 3, "Parvo", "", {"squirting rose", "hobby room", "beet juice", "vase", "window"}},
    Prank{4, 4, "Parvo", "Dunsk", {"grease", "sled", "shed", "bank", "straw bale"}},
    Prank{4, 5, "Parvo", "Dunsk", {"green key", "study", "toy cupboard", "marbles", "secret chamber"}},
    Prank{4, 6, "Dunsk", "", {"blue key", "gnome", "larder", "drone", "snow", "balcony"}},
    Prank{5, 1, "Parvo", "Dunsk", {"spanner", "basement", "short ladder", "dish", "carport"}},
    Prank{5, 2, "Parvo", "Dunsk", {"window", "skateboard", "log"}},
    Prank{5, 3, "Parvo", "", {"east window", "honey", "larder", "bird seed", "shed", "trough"}},
    Prank{5, 4, "Parvo", "Dunsk", {"rake", "shed", "tunnel"}},
    Prank{5, 5, "Parvo", "Dunsk", {"green hair dye", "hair tonic", "glow powder", "magic wand", "mantelpiece"}},
    Prank{5, 6, "Parvo", "Dunsk", {"green key", "shed", "front door", "larder", "chilli", "hot sauce", "pizza"}},
    Prank{6, 1, "Parvo", "Dunsk", {"polish", "telescope", "balcony"}},
    Prank{6, 2, "Parvo", "Dunsk", {"magnet", "chess", "study"}},
    Prank{6, 3, "Parvo", "", {"window", "clown box", "crank", "wardrobe"}},
    Prank{6, 4, "Dunsk", "", {"rag doll", "washing machine", "hair", "sock"}}),
    [](const auto& info) { return fmt::format("Episode{}Level{}", info.param.episode, info.param.level); });
// clang-format on

}  // namespace
