#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// sRGB, 0 to 1, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Towards white for an amount above 0, towards a deep shade of the same colour below; -1 to 1.
    Color Shaded(float amount) const;
    std::string Hex() const;  // "#rrggbbaa"
    bool operator==(const Color&) const = default;

    // "#rgb", "#rrggbb", "#rrggbbaa" or a name of the palette (Settings/Colors) in any case, then optionally a shade in
    // percent and an alpha: "mint-20", "mint+30@0.5".
    static std::optional<Color> Parse(std::string_view text);
    static const Color kWhite, kBlack, kClear, kGray, kRed, kGreen, kBlue, kYellow;
};

Color Lerp(Color from, Color to, float t);

}  // namespace engine
