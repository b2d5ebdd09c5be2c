#include <fstream>

#include "career/frontend/episodes.hpp"
#include "services/prefs/preference_manager.hpp"
#include "tests/players/autoplay.hpp"
#include "tests/players/career.hpp"
#include "tools/driver/command.hpp"
#include "tools/driver/frame_stats.hpp"

// The whole career as a new player goes through it, by touch from a fresh data folder: the story, then every level of
// every episode in order with the good player, the chapter fetched from its card on the way, every level-complete
// screen passed by its own buttons. It answers each level's outcome and what the game paid and took, the balances
// that came of it, and the resident memory as each episode ended.
namespace {

// The last one is the chapter, whose levels are known once it has come.
constexpr int kEpisodes = 6;

struct Purse {
    long coins = 0, stars = 0;
};

// What the analytics say was paid (a source) and spent (a sink) since the last call.
Purse Paid(Driver& game) {
    Purse paid;
    for (const std::string& line : game.TakeEvents()) {
        const Answer event = Answer::parse(line);
        if (event.value("kind", "") != "resource") continue;
        const long amount = std::lround(event.value("amount", 0.0)) * (event.value("flow", "") == "Sink" ? -1 : 1);
        (event.value("currency", "") == "Stars" ? paid.stars : paid.coins) += amount;
    }
    return paid;
}

Purse Balances() { return {PreferenceManager::currentBalance(), PreferenceManager::CurrentStarsBalance.Get()}; }

// From the first-run story to the objective screen of the first level.
void ThroughTheStory(Driver& game) {
    const auto story = [&] { return game.CanTap("StoryBoard/Skip"); };
    const auto menu = [&] { return game.CanTap("PlayButton"); };
    if (!game.StepUntil([&] { return story() || menu(); }, 20))
        throw DriverError("neither the story nor the menu came");
    if (menu()) game.Tap("PlayButton");
    // The story plays to its end, which leads into the first level.
    if (!game.StepUntil([&] { return Scenes::ActiveName() == "GamePlay" || !story(); }, 120))
        game.Tap("StoryBoard/Skip");
    if (!game.StepUntilScene("GamePlay", 60)) {
        game.TapWhenReady("Episode1");
        game.TapWhenReady("Level1");
        if (!game.StepUntilScene("GamePlay", 60)) throw DriverError("the first level did not load");
    }
}

// From a level-complete or level-fail screen to the next level's objective screen: by Next (Skip after a loss) when
// the screen offers it, else by Home and the menu's episode card and level button, as from one episode to the next.
void OnToTheNext(Driver& game, int episode, int level, bool won) {
    const bool last = level == EpisodeMetaManager::GetLevels(episode).Count();
    const std::string onward = won ? "Next" : "Skip";
    // The end screen may ask first for a rating, which the player leaves for later.
    for (int asked = 0; asked < 3; ++asked) {
        if (!game.StepUntil([&] { return game.CanTap("Home") || game.CanTap("Later"); }, 20)) {
            std::string offered;
            for (const ui::Control& control : ui::Controls()) offered += " " + control.object->Path();
            throw DriverError(fmt::format("the end screen of {}-{} offered no way on but{}", episode, level, offered));
        }
        if (!game.CanTap("Later")) break;
        game.Tap("Later");
    }
    if (!last && game.CanTap(onward)) {
        game.TapWhenReady(onward, 20);
        if (!game.StepUntilScene("GamePlay", 60)) throw DriverError("the next level did not load");
        return;
    }
    game.TapWhenReady("Home", 20);
    if (!game.StepUntilScene("Menu", 60)) throw DriverError("the menu did not come");
    career::DismissMenuOffers(game);
    career::PickLevel(game, last ? episode + 1 : episode, last ? 1 : level + 1);
}

void PlayThrough(Driver& game, const Arguments&, Answer& answer) {
    game.StartUp(Driver::Game::Career);
    const Purse start = Balances();
    Purse paid = Paid(game);
    ThroughTheStory(game);
    answer["levels"] = Answer::array();
    answer["residentKilobytes"] = Answer::array();
    for (int episode = 1; episode <= kEpisodes; ++episode) {
        for (int level = 1; level <= EpisodeMetaManager::GetLevels(episode).Count(); ++level) {
            career::BeginTheLevel(game);
            const std::string built = career::LevelBuilt();
            const Played played = Autoplay(game, Style::Win, 400);
            // The driver logs each frame's time, which this run does not read: let it go with each level, or the log
            // of the whole run would count as the game's memory.
            game.TakeStats();
            const Purse now = Paid(game);
            paid.coins += now.coins;
            paid.stars += now.stars;
            answer["levels"].push_back({{"level", fmt::format("{}-{}", episode, level)},
                                        {"template", built},
                                        {"outcome", ToLower(EnumName(played.outcome))},
                                        {"seconds", std::round(played.seconds * 10) / 10},
                                        {"coins", now.coins},
                                        {"stars", now.stars},
                                        {"coinBalance", Balances().coins},
                                        {"starBalance", Balances().stars}});
            if (played.outcome == Outcome::None)
                throw DriverError(fmt::format("level {}-{} did not end", episode, level));
            const bool last = level == EpisodeMetaManager::GetLevels(episode).Count();
            // As each episode ends, at its last level's end screen.
            if (last) answer["residentKilobytes"].push_back(ResidentKilobytes());
            if (episode < kEpisodes || !last) OnToTheNext(game, episode, level, played.outcome == Outcome::Win);
        }
    }
    const Purse paidLate = Paid(game);
    paid.coins += paidLate.coins;
    paid.stars += paidLate.stars;
    const Purse end = Balances();
    answer["start"] = {{"coins", start.coins}, {"stars", start.stars}};
    answer["paid"] = {{"coins", paid.coins}, {"stars", paid.stars}};
    answer["end"] = {{"coins", end.coins}, {"stars", end.stars}};
    answer["digest"] = game.Digest();
}

const Command kPlayThrough{"playthrough", PlayThrough};

}  // namespace
