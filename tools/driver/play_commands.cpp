/*
 * Carries out the script commands that act: touches, keys, loading, waiting, drawing, and changes
 * to the world around the game, such as adverts, consent and the calendar. Each table entry pairs
 * a pattern with a handler, which gets the game, the command's arguments and an answer to fill. A
 * handler reports a mistake by throwing. Raw touches and keys run no frames of their own after
 * booting, so a script must step for the game to react.
 */
#include "engine/input/feed.hpp"
#include "engine/navigation/ground_keeping.hpp"
#include "engine/platform/host/run_flags.hpp"
#include "tools/driver/command.hpp"

namespace {

using outside::surroundings;
using Words = const Arguments&;

template <class T>
T Choose(const std::string& word, const std::map<std::string, T>& meanings) {
    // Throws std::out_of_range for a word that is not in the table.
    return meanings.at(word);
}

void TouchAt(Driver& game, Words words, Answer&) {
    game.Boot();
    const auto feed = words[0] == "down" ? input::FingerDown : words[0] == "move" ? input::FingerMove : input::FingerUp;
    // Without a fourth argument this is finger 0, not the one that Driver::Tap uses, so a script
    // can hold it down while it taps elsewhere.
    feed(words.Count() > 3 ? words.Whole(3) : 0, {words.Number(1), words.Number(2)});
}

void DragBetween(Driver& game, Words words, Answer&) {
    game.Drag({words.Number(0), words.Number(1)}, {words.Number(2), words.Number(3)}, words.Duration(4));
}

void MoveKey(Driver& game, Words words, Answer&) {
    const std::optional<Key> key = input::KeyNamed(words[0]);
    if (!key) throw DriverError(fmt::format("there is no key '{}'", words[0]));
    game.Boot();
    words[1] == "down" ? input::KeyDown(*key) : input::KeyUp(*key);
}

// For "wait text GAME OVER" the first argument is "text" and the rest, spaces included, is the
// name. Each kind waits for up to the Driver's default limit.
void WaitFor(Driver& game, Words words, Answer& answer) {
    const std::string wanted = words.Rest(1);
    const bool came = words[0] == "scene"  ? game.StepUntilScene(wanted)
                      : words[0] == "text" ? game.StepUntilSeen(wanted)
                                           : game.StepUntil([&] { return game.CanTap(wanted); });
    if (!came) throw DriverError(fmt::format("no {} '{}' came", words[0], wanted));
    // The time since the game began, not the length of the wait.
    answer["seconds"] = game.Elapsed();
}

void Spawn(Driver& game, Words words, Answer& answer) {
    const Ref<GameObject> original = Resources::Load(words[0]);
    game.Boot();
    // The path is taken before the frame runs, as the new object may rename, move or destroy
    // itself in it.
    answer["path"] = Instantiate(original, words.Count() > 1 ? game.ObjectAt(words[1])->transform : nullptr)->Path();
    game.StepFrames();
}

void SteerAdverts(Driver&, Words words, Answer&) {
    using enum outside::AdvertBehaviour;
    surroundings.adverts = Choose<outside::AdvertBehaviour>(
        words[0], {{"reward", Reward}, {"abandon", Abandon}, {"fail", Fail}, {"none", None}});
}

void SteerConsent(Driver&, Words words, Answer&) {
    using enum outside::ConsentBehaviour;
    // These two words answer the consent question itself and leave the behaviour in `surroundings`
    // alone; the other words set that behaviour.
    if (words[0] == "given" || words[0] == "refused") return outside::AnswerConsent(words[0] == "given");
    surroundings.consent = Choose<outside::ConsentBehaviour>(
        words[0], {{"ask", Ask}, {"unneeded", NotRequired}, {"fail", Fail}, {"silent", Silent}});
}

void ShiftClock(Driver&, Words words, Answer&) {
    constexpr double kCenturySeconds = 100 * 365.25 * DateTime::kDay;
    // Checked first, so that a rejected shift leaves the calendar where it was.
    if (std::abs(words.Number(0)) > kCenturySeconds) throw DriverError("expected at most a century, in seconds");
    // A float holds whole seconds exactly only up to 16,777,216, about 194 days, so the word is
    // parsed again as a double.
    Calendar::Shift(std::stod(words[0]));  // a float would lose seconds within a year
}

void DescribeDevice(Driver&, Words words, Answer&) {
    Device::Describe(
        {.memoryMegabytes = words.Whole(0), .processorCount = words.Whole(1), .processorMegahertz = words.Whole(2)});
}

void ResizeTo(Driver& game, Words words, Answer&) {
    const auto size = platform::ParseSize(words[0]);
    if (!size) throw DriverError(platform::SizeMistake(words[0]));
    game.Resize(size->first, size->second);
}

void DrawFrames(Driver& game, Words words, Answer&) {
    using enum Driver::Drawing;
    game.DrawEveryFrame(words[0] == "on" ? On : words[0] == "count" ? CountOnly : Off);
}

// Fixed words are not passed on, but a chosen alternative is: "world advert fail" gives its
// handler just "fail", and "touch down 10 20" gives "down", "10" and "20". A handler's indexes
// therefore depend on its pattern, and the two must change together. Square brackets mark an
// optional argument, and dots one that takes the rest of the line.
const Command kCommands[] = {
    {"step S", [](Driver& game, Words words, Answer&) { game.Step(words.Duration(0)); }},
    {"wait scene|text|control NAME...", WaitFor},
    {"load SCENE", [](Driver& game, Words words, Answer&) { game.Load(words[0]); }},
    {"open SCENE", [](Driver& game, Words words, Answer&) { game.Open(words[0]); }},
    {"spawn TEMPLATE [PARENT]", Spawn},
    {"tap PATH...", [](Driver& game, Words words, Answer&) { game.Tap(words.Rest()); }},
    {"touch down|move|up X Y [FINGER]", TouchAt},
    {"drag X Y X Y S", DragBetween},
    {"key NAME down|up", MoveKey},
    {"type TEXT...", [](Driver&, Words words, Answer&) { input::Type(words.Rest()); }},
    {"world advert reward|abandon|fail|none", SteerAdverts},
    {"world consent ask|given|refused|unneeded|fail|silent", SteerConsent},
    {"world network on|off", [](Driver&, Words words, Answer&) { surroundings.networkOn = words[0] == "on"; }},
    {"world clock S", ShiftClock},
    {"world app pause|resume", [](Driver& game, Words words, Answer&) { game.SetPaused(words[0] == "pause"); }},
    {"world device MEGABYTES CORES MEGAHERTZ", DescribeDevice},
    {"world memory low", [](Driver&, Words, Answer&) { Device::lowMemory(); }},
    {"size WxH", ResizeTo},
    {"shot FILE...", [](Driver& game, Words words, Answer&) { game.Shot(words.Rest()); }},
    {"draw on|off|count", DrawFrames},
    {"ground keep FOLDER...", [](Driver&, Words words, Answer&) { Navigation::UseGroundStore(words.Rest(), true); }},
};

}  // namespace
