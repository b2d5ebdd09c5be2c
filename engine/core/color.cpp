/*
 * Converts colours to and from text and blends them. Parse strips shade and alpha suffixes from
 * the right by calling itself on what stands before them, until only a palette name or a hex code
 * is left for ParseHex. Unreadable text gives nullopt, which passes up through those calls.
 */
#include "engine/core/color.hpp"

#include <fmt/core.h>

#include <charconv>

#include "engine/content/library.hpp"
#include "engine/core/math.hpp"
#include "engine/core/text.hpp"

namespace engine {
namespace {

// Takes 3, 6 or 8 digits: "#f80" is doubled to "ff8800", then gets "ff" as an opaque alpha.
// from_chars stops at the first character that is no hex digit, so an end short of the text means
// bad input.
std::optional<Color> ParseHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    std::string digits(text.substr(1));
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    const auto channel = [bits](int shift) { return static_cast<float>((bits >> shift) & 255) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

constinit const Color Color::kWhite{1, 1, 1}, Color::kBlack{0, 0, 0}, Color::kClear{0, 0, 0, 0},
    Color::kGray{0.5f, 0.5f, 0.5f}, Color::kRed{1, 0, 0}, Color::kGreen{0, 1, 0}, Color::kBlue{0, 0, 1},
    Color::kYellow{1, 0.92f, 0.02f};

Color Color::Shaded(float amount) const {
    if (amount >= 0) return Lerp(*this, kWhite.WithAlpha(a), amount);
    // Shades gain saturation and lean to violet, so that they stay lively.
    const auto shade = [amount](float channel, float floor) {
        // The exponent above 1 lowers weak channels more than strong ones, and -1 lands exactly on
        // the floors. For red 0.5 at -0.2: 0.5^1.2 is about 0.435, then a fifth of the way to 0.06
        // gives about 0.36.
        return Lerp(std::pow(channel, 1 - amount), floor, -amount);
    };
    return {shade(r, 0.06f), shade(g, 0.02f), shade(b, 0.14f), a};
}

std::string Color::Hex() const {
    // Without the clamp, a channel above 1 could print three digits and break the fixed width.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(r), byte(g), byte(b), byte(a));
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (const auto mark = text.find_last_of("@+-"); mark != text.npos) {
        const bool isAlpha = text[mark] == '@';
        const auto base = Parse(text.substr(0, mark));
        // Skips the "@" but keeps a sign as part of the number: "-20" becomes Shaded(-0.2).
        const auto number = ParseFloat(text.substr(mark + isAlpha));
        if (!base || !number) return std::nullopt;
        return isAlpha ? base->WithAlpha(*number) : base->Shaded(*number / 100);
    }
    // Loaded once, by the first call that gets here, and kept because `named` points into it.
    static const content::Node palette = content::LoadNode("Settings/Colors");
    const content::Node* named = palette.Find(ToLower(text));
    // A palette entry goes straight to ParseHex, so it cannot name another entry or carry a shade.
    return ParseHex(named ? named->AsText() : text);
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

}  // namespace engine
