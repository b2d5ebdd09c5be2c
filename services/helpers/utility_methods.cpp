#include "services/helpers/utility_methods.hpp"

#include "services/helpers/utility.hpp"

namespace Vantrel_5::UtilityMethods {

// Letter i is due time / letters × i seconds in by the real clock, and the whole text one letter's time after the
// last but one: a frame that comes late shows every letter due, so the text keeps its time at any frame rate.
Routine TypeProceduralText(Ref<Text> text, std::string dataText, float time) {
    const List<std::string> letters = LettersOf(dataText);
    const int count = letters.Count();
    const float perLetter = count > 0 ? time / count : 0;
    const float start = Time::RealNow();
    for (int shown = 0;;) {
        const int due = perLetter > 0 ? std::min(count, int((Time::RealNow() - start) / perLetter) + 1) : count;
        if (due >= count) break;
        for (; shown < due; ++shown)
            if (text) text->text += letters[shown];
        co_yield NextFrame();
    }
    if (text) text->text = dataText;
    co_yield NextFrame();
}

Vec3 ClampedEulerAngles(Vec3 angles) {
    return {Utility::ConvertAngle(angles.x), Utility::ConvertAngle(angles.y), Utility::ConvertAngle(angles.z)};
}

}  // namespace Vantrel_5::UtilityMethods

List<std::string> LettersOf(std::string_view text) {
    List<std::string> letters;
    for (char byte : text) {
        const bool continuesLetter = (byte & 0xC0) == 0x80 && !letters.empty();
        if (!continuesLetter) letters.emplace_back();
        letters.back() += byte;
    }
    return letters;
}
