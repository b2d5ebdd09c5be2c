/*
 * Turns a string with inline tags into positioned letters inside a box. Spell resolves tags into a
 * flat list in which each letter carries its own size and colour, and the later steps work on that
 * list alone. ScaleThatFits tries BreakLines and Extent at several scales, and Typeset then breaks
 * the lines once more at the chosen scale, so both must measure the same way. Widths and line
 * sizes stay unscaled until Typeset places the letters.
 */
#include "engine/ui/paint/typesetter.hpp"

#include <algorithm>
#include <charconv>
#include <span>

namespace engine::ui {
namespace {

// The floor of the search, returned untested when no tried scale fits. Seven halvings of the range
// from 0.15 to 1 leave a step of about 0.007.
constexpr float kSmallestScale = 0.15f;
constexpr int kFitSteps = 7;

// The styles that open tags have put in force, innermost last.
struct Markup {
    // Percentages are of this size and not of the enclosing tag's: with 20, "150%" gives 30 and a
    // "50%" nested in it gives 10.
    float baseSize = 0;
    std::vector<Color> colors{};
    std::vector<float> sizes{};
    int bold = 0;

    // Takes a tag from the front of the text. Anything that is no known tag is left to be shown as it stands.
    bool Take(std::string_view& text) {
        size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (close == std::string_view::npos || !Apply(text.substr(1, close - 1))) return false;
        text.remove_prefix(close + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        if (tag.starts_with("color=")) return OpenColor(tag.substr(6));
        if (tag.starts_with("size=")) return OpenSize(tag.substr(5));
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            // A closing tag with nothing open is still taken from the text, but changes nothing.
            bold = std::max(bold - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (tag == "/size") {
            if (!sizes.empty()) sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }

    bool OpenColor(std::string_view value) {
        if (value.size() > 2 && value.front() == '"') value = value.substr(1, value.size() - 2);
        std::optional<Color> color = Color::Parse(value);
        if (color) colors.push_back(*color);
        return color.has_value();
    }

    bool OpenSize(std::string_view value) {
        int number = 0;
        // Parsing stops at the first character that is no digit, which lets "150%" through as 150.
        if (std::from_chars(value.data(), value.data() + value.size(), number).ec != std::errc() || number <= 0) {
            return false;
        }
        sizes.push_back(value.ends_with('%') ? baseSize * float(number) / 100 : float(number));
        return true;
    }
};

// Reads one UTF-8 character; the text must not be empty. The bytes C3 A9 give 3 from the lead,
// then 3 << 6 | 0x29, which is 0xE9.
char32_t TakeCodePoint(std::string_view& text) {
    auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0) return '?';
    int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> following);
    for (; following > 0; --following) {
        // The byte that broke the sequence stays in the text and is read next as a character of
        // its own.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::vector<Letter> Spell(std::string_view text, const TextFrame& frame) {
    std::vector<Letter> letters;
    Markup markup{frame.size};
    while (!text.empty()) {
        if (frame.rich && markup.Take(text)) continue;
        Letter letter;
        letter.glyph = {TakeCodePoint(text), markup.bold > 0};
        letter.size = markup.sizes.empty() ? frame.size : markup.sizes.back();
        if (!markup.colors.empty()) letter.color = markup.colors.back();
        if (letter.glyph.code == '\t') letter.glyph.code = ' ';
        // Dropping the carriage return makes "\r\n" break a line just once.
        if (letter.glyph.code != '\r') letters.push_back(letter);
    }
    return letters;
}

float Width(const Letter& letter) { return font::Advance(letter.glyph) * letter.size; }

// Covers the letters from begin up to, but not including, end. The size is that of its largest
// letter.
struct Line {
    size_t begin = 0, end = 0;
    float width = 0, size = 0;
};

// Lines break at newlines and, when wrapping, at spaces. A word is never split.
std::vector<Line> BreakLines(std::span<const Letter> letters, const TextFrame& frame, float room) {
    std::vector<Line> lines;
    Line line;
    std::optional<Line> atLastSpace;
    auto finish = [&](Line done) {
        if (done.size == 0) done.size = frame.size;
        lines.push_back(done);
        // Skips the newline or space that ended the line, so that neither is drawn nor measured.
        line = {done.end + 1, done.end + 1};
        atLastSpace.reset();
    };
    while (line.end < letters.size()) {
        const Letter& letter = letters[line.end];
        if (letter.glyph.code == '\n') {
            finish(line);
            continue;
        }
        // Saved before the space is added, so a line broken here has no trailing space in its
        // width.
        if (letter.glyph.code == ' ') atLastSpace = line;
        // Breaking goes back to the last space, and the letters after it are read again for the
        // next line. A word wider than the room has no space to go back to and runs over.
        if (frame.wrap && atLastSpace && line.width + Width(letter) > room + 0.01f) {
            finish(*atLastSpace);
            continue;
        }
        line = {line.begin, line.end + 1, line.width + Width(letter), std::max(line.size, letter.size)};
    }
    // Runs for empty text too, so there is at least one line and callers may use front().
    finish(line);
    return lines;
}

Vec2 Extent(std::span<const Line> lines, const TextFrame& frame) {
    // The first line counts its bare size, the others their size times the line height: two lines
    // of 20 at 1.5 start from -10 and reach 50.
    Vec2 extent(0, lines.front().size * (1 - frame.lineHeight));
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.size * frame.lineHeight};
    return extent;
}

float ScaleThatFits(std::span<const Letter> letters, const TextFrame& frame) {
    auto fits = [&](float scale) {
        // The room is widened instead of the letters shrunk: at scale 0.5 a box of 100 offers 200.
        // Wrapping can therefore differ from one scale to the next.
        Vec2 extent = Extent(BreakLines(letters, frame, frame.box.x / scale), frame) * scale;
        return extent.x <= frame.box.x + 0.02f && extent.y <= frame.box.y + 0.02f;
    };
    if (!frame.fit || fits(1)) return 1;
    float low = kSmallestScale, high = 1;
    for (int step = 0; step < kFitSteps; ++step) {
        float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

}  // namespace

SetText Typeset(std::string_view text, const TextFrame& frame) {
    std::vector<Letter> letters = Spell(text, frame);
    SetText set;
    set.scale = ScaleThatFits(letters, frame);
    std::vector<Line> lines = BreakLines(letters, frame, frame.box.x / set.scale);
    set.extent = Extent(lines, frame) * set.scale;
    set.lines = static_cast<int>(lines.size());

    // Capitals are centred in their line: the font's own ascent would seat a button's label too high.
    float top = (frame.box.y - set.extent.y) * frame.align.y + set.extent.y;
    for (const Line& line : lines) {
        float size = line.size * set.scale;
        if (&line != &lines.front()) top -= size * (frame.lineHeight - 1);
        // With capitals 0.7 high and a size of 20, the baseline lies 17 below the top, leaving 3
        // above and 3 below the capitals.
        set.end = {(frame.box.x - line.width * set.scale) * frame.align.x,
                   top - size * (1 + font::CapitalHeight()) / 2};
        for (Letter letter : std::span(letters).subspan(line.begin, line.end - line.begin)) {
            // Scaled before Width is asked, so that the pen advances in the box's units.
            letter.size *= set.scale;
            letter.pen = set.end;
            set.end.x += Width(letter);
            if (letter.glyph.code != ' ') set.letters.push_back(letter);
        }
        top -= size;
    }
    return set;
}

// Copies byte by byte, which keeps multi-byte characters whole. The markup's sizes are not read
// here, so its base size can stay 0.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    Markup markup;
    while (!text.empty()) {
        if (markup.Take(text)) continue;
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

}  // namespace engine::ui
