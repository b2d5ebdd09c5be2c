/*
 * Turns a line of text into a call on the driver and a JSON answer. Command objects register a
 * usage with a handler; RunCommand splits the line into words, Dispatch runs the handler of the
 * first usage that fits, and an exception on the way becomes an error answer. RunScript does this
 * for a stream, line by line, and quits the game at the end.
 */
#include "tools/driver/command.hpp"

#include <iomanip>
#include <sstream>

namespace {

constexpr float kLongestSeconds = 24 * 60 * 60;

// By usage, so that `help` is sorted.
std::map<std::string, Command::Handler>& Commands() {
    // Commands in different files register during static initialisation, in no set order between
    // files. A local static is built at the first call, whichever file makes it.
    static std::map<std::string, Command::Handler> commands;
    return commands;
}

// Quotes keep a word together; inside them a backslash takes the next character as it is.
List<std::string> WordsOf(std::string_view line) {
    List<std::string> words;
    std::istringstream stream{std::string(line)};
    // Skipping blanks up to the end of the line sets the end flag, so trailing blanks add no empty
    // word, while a quoted "" does.
    while ((stream >> std::ws).good()) {
        if (!(stream >> std::quoted(words.emplace_back()))) throw DriverError("a quotation is not closed");
    }
    return words;
}

bool IsPlain(const std::string& usageWord) {
    return std::ranges::all_of(usageWord, [](char c) { return c >= 'a' && c <= 'z'; });
}

bool Fits(const List<std::string>& usage, const List<std::string>& words) {
    for (int i = 0; i < usage.Count(); ++i) {
        const bool optional = usage[i].starts_with('[');
        // With the usage `x [A B]`, the line `x` stops at `[A` and fits, but `x 1` stops at `B]`
        // and does not.
        if (i == words.Count()) return optional;

        std::string wanted = usage[i];
        std::erase_if(wanted, [](char c) { return c == '[' || c == ']'; });
        if (wanted.ends_with("...")) return true;
        // A usage word with a capital in it takes any word; one without must match an alternative
        // exactly, case included.
        if (wanted == ToLower(wanted) && !Split(wanted, '|').Contains(words[i])) return false;
    }
    return words.Count() == usage.Count();
}

void Dispatch(Driver& game, const List<std::string>& words, Answer& answer) {
    if (words.empty()) throw DriverError("expected a command");

    std::string expected;
    List<std::string> names;
    for (const auto& [text, handler] : Commands()) {
        const List<std::string> usage = Split(text, ' ');
        if (Fits(usage, words)) {
            // Fits has matched each plain word, so there are at least this many words. An `a|b` is
            // not plain, so the word chosen there reaches the handler as an argument.
            const auto nameLength = std::ranges::find_if_not(usage, IsPlain) - usage.begin();
            return handler(game, Arguments({words.begin() + nameLength, words.end()}), answer);
        }
        if (usage[0] == words[0]) expected += (expected.empty() ? "expected: " : "; or: ") + text;
        names.Add(usage[0]);
    }
    if (!expected.empty()) throw DriverError(expected);
    throw DriverError(fmt::format("unknown command '{}'{}", words[0], SuggestName(words[0], names)));
}

void Help(Driver&, const Arguments&, Answer& answer) {
    for (const auto& command : Commands()) answer["commands"].push_back(command.first);
}
const Command kHelp{"help", Help};

}  // namespace

int Arguments::Whole(int index) const {
    if (const std::optional<int> number = ParseInt(words_[index])) return *number;
    throw DriverError(fmt::format("expected a whole number, not '{}'", words_[index]));
}

float Arguments::Number(int index) const {
    if (const std::optional<float> number = ParseFloat(words_[index])) return *number;
    throw DriverError(fmt::format("expected a number, not '{}'", words_[index]));
}

float Arguments::Duration(int index) const {
    // NaN fails both comparisons and so ends in the error as well.
    if (const float seconds = Number(index); seconds >= 0 && seconds <= kLongestSeconds) return seconds;
    throw DriverError(fmt::format("expected seconds from 0 to {}, not '{}'", kLongestSeconds, words_[index]));
}

std::string Arguments::Rest(int index) const {
    return fmt::format("{}", fmt::join(words_.begin() + index, words_.end(), " "));
}

Command::Command(std::string usage, Handler handler) { Commands().emplace(std::move(usage), std::move(handler)); }

Answer RunCommand(Driver& game, std::string_view line) {
    try {
        Answer answer{{"ok", true}};
        Dispatch(game, WordsOf(line), answer);
        // Reached only if the handler did not throw; otherwise its half-filled answer is dropped,
        // though what it did to the game stays.
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

bool RunScript(Driver& game, std::istream& in, std::ostream& out) {
    bool allSucceeded = true;
    for (std::string line; std::getline(in, line);) {
        if (Trim(line).empty() || Trim(line).starts_with('#')) continue;
        const Answer answer = RunCommand(game, line);
        allSucceeded = allSucceeded && answer["ok"] == true;
        // Without the replacement, text that is not valid UTF-8 would make dump throw. The flush
        // lets a program at the other end of a pipe read each answer before it sends the next
        // line.
        out << answer.dump(-1, ' ', false, Answer::error_handler_t::replace) << std::endl;
    }
    // Quitting comes before the count, so that faults raised on the way out also fail the script.
    game.Quit();
    return allSucceeded && Faults::Count() == 0;
}
