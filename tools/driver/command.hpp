#pragma once

#include <iosfwd>
#include <nlohmann/json.hpp>

#include "tools/driver/driver.hpp"

// The words after a command's name. Asking for what a word is not is a DriverError.
class Arguments {
public:
    explicit Arguments(List<std::string> words) : words_(std::move(words)) {}

    int Count() const { return words_.Count(); }
    const std::string& operator[](int index) const { return words_[index]; }
    int Whole(int index) const;
    float Number(int index) const;
    // Not negative, and at most a day.
    float Duration(int index) const;
    // The words from there on, as one text.
    std::string Rest(int index = 0) const;

private:
    List<std::string> words_;
};

using Answer = nlohmann::ordered_json;

// Adds a command to the driver. Write it at namespace scope, in any file that is linked in:
//     const Command kPractice{"practice GAME", [](Driver& game, const Arguments& words, Answer& answer) { ... }};
// The usage is also the check. Its leading plain words are the name; `a|b` must be one of those, `WORD` is any word,
// `WORD...` is one or more, and a group in `[]` at the end is given whole or left out.
struct Command {
    using Handler = std::function<void(Driver&, const Arguments&, Answer&)>;
    Command(std::string usage, Handler handler);
};

// Runs one line. The answer has "ok", and an "error" if that is false.
Answer RunCommand(Driver& game, std::string_view line);

// Answers every line of `in` on `out`, then quits the game. True if all succeeded and no fault was counted.
bool RunScript(Driver& game, std::istream& in, std::ostream& out);
