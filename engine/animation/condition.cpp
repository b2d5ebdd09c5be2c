/*
 * Parses a condition into alternatives, split at `or`, each a list of tests, split at `and`. Names
 * become indices into a list that the caller shares between conditions, so the values passed to
 * Met and Trigger must follow the order of that list. Met returns the first alternative that
 * passes whole, and Trigger looks for a pending trigger in that one alone.
 */
#include "engine/animation/condition.hpp"

#include "engine/core/text.hpp"

namespace engine::animation {

int Declare(List<std::string>& parameters, const std::string& name) {
    if (!parameters.Contains(name)) parameters.Add(name);
    return parameters.IndexOf(name);
}

Condition::Condition(const content::Node& node, List<std::string>& parameters) {
    if (node.IsNull()) return;
    const List<std::string> words = Split(node.AsText(), ' ').Where([](const auto& word) { return !word.empty(); });
    const List<std::string> comparisons{"<", "<=", "==", "!=", ">=", ">"};
    const auto fail = [&] { node.FailExpected("a condition like 'Jump', 'not Grounded' or 'Speed > 0.1 and Run'"); };
    int next = 0;
    const auto peek = [&] { return words.HasIndex(next) ? words[next] : ""; };
    // Moves on when the word matches. Past the end peek gives an empty word, which ends both
    // loops.
    const auto take = [&](std::string_view word) { return peek() == word && ++next; };

    do {
        Tests& tests = alternatives_.emplace_back();
        do {
            const bool negated = take("not");
            if (peek().empty() || peek().find_first_of("<>=!") != std::string::npos) fail();
            // A bare name passes on either side of 0, a negated one at 0 itself.
            Test test{Declare(parameters, words[next++]), !negated, negated, !negated, 0};
            if (const std::string sign = peek(); !negated && comparisons.Contains(sign)) {
                ++next;
                const auto value = ParseFloat(peek());
                if (!value) fail();
                ++next;
                const bool differs = sign == "!=";
                // `<=` passes below and equal, `!=` below and above, `==` equal alone.
                test = {test.parameter, differs || sign[0] == '<', !differs && sign.ends_with('='),
                        differs || sign[0] == '>', *value};
            }
            tests.push_back(test);
        } while (take("and"));
    } while (take("or"));
    // Words left over are refused, among them the sign in `not Speed > 1`, which the test above
    // leaves unread after a `not`.
    if (next < words.Count()) fail();
}

const Condition::Tests* Condition::Met(const std::vector<Parameter>& parameters) const {
    const auto passes = [&](const Test& test) {
        const float value = parameters[test.parameter].value;
        return value < test.value ? test.below : value > test.value ? test.above : test.equal;
    };
    for (const Tests& tests : alternatives_)
        if (std::ranges::all_of(tests, passes)) return &tests;
    return nullptr;
}

Parameter* Condition::Trigger(std::vector<Parameter>& parameters) const {
    if (const Tests* tests = Met(parameters))
        for (const Test& test : *tests)
            if (parameters[test.parameter].trigger) return &parameters[test.parameter];
    return nullptr;
}

}  // namespace engine::animation
