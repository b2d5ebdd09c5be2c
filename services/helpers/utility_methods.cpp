#include "services/helpers/utility_methods.hpp"

#include "services/helpers/utility.hpp"

namespace Vantrel_5::UtilityMethods {

Routine TypeProceduralText(Ref<Text> text, std::string dataText, float time) {
    const List<std::string> letters = LettersOf(dataText);
    for (int i = 0; i + 1 < letters.Count(); ++i) {
        if (text) text->text += letters[i];
        co_yield RealSeconds(time / letters.Count());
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
