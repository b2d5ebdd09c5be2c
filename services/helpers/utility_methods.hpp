#pragma once

#include "services/constants/career_names.hpp"

namespace Vantrel_5::UtilityMethods {

// Types `dataText` after whatever the text shows, over `time` real seconds; in the end it shows `dataText` alone.
Routine TypeProceduralText(Ref<Text> text, std::string dataText, float time);

// Each angle from [0, 360) to (-180, 180].
Vec3 ClampedEulerAngles(Vec3 angles);
inline int GetItemValue(ItemName item) { return static_cast<int>(item); }

}  // namespace Vantrel_5::UtilityMethods

// UTF-8 text, cut between its letters.
List<std::string> LettersOf(std::string_view text);
