/*
 * Small text helpers for names and settings. Parsing trims first and reports failure as nullopt,
 * while SuggestName ranks known names by edit distance, ignoring case.
 */
#include "engine/core/text.hpp"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is removed; "+-5" keeps its plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Refuses overflow, leftovers as in "12abc", and the "inf" and "nan" that from_chars accepts
    // for floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Keeps a single row of the distance table, with diagonal holding the value that row[j - 1] had
// before this letter. "cat" and "cart" give 1, for one insertion.
int EditDistance(const std::string& a, const std::string& b) {
    std::vector<int> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (char letter : a) {
        int diagonal = row[0]++;
        for (std::size_t j = 1; j < row.size(); ++j)
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (letter != b[j - 1])}));
    }
    return row.back();
}

}  // namespace

List<std::string> Split(std::string_view text, char separator) {
    List<std::string> parts(1);
    for (char letter : text) {
        if (letter == separator)
            parts.emplace_back();
        else
            parts.back() += letter;
    }
    return parts;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    // Changes ASCII letters only, whatever the locale; the bytes of other UTF-8 characters pass
    // unchanged.
    for (char& letter : result)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    for (char& letter : result)
        if (letter >= 'a' && letter <= 'z') letter -= 'a' - 'A';
    return result;
}

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::string SuggestName(std::string_view name, const std::vector<std::string>& known) {
    if (known.empty()) return {};
    const auto distance = [wanted = ToLower(name)](const std::string& other) {
        return EditDistance(wanted, ToLower(other));
    };
    // The first of equally near names wins.
    return fmt::format(" (did you mean '{}'?)", std::ranges::min(known, {}, distance));
}

}  // namespace engine
