#pragma once

#include <string>

#include "engine/core/event.hpp"

namespace engine {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The privacy-consent service. Every callback gets an error text, which is empty when all went well.
namespace Consent {

using Done = Callback<std::string>;

// The status is Unknown until the first update of a run; Obtained means that the form was answered, either way.
void Update(Done done);
ConsentStatus Status();
bool CanRequestAdverts();
// The player's actual answer: false while it is unknown, and once refused or withdrawn.
bool IsGiven();

bool IsFormAvailable();
void LoadForm(Done done);
void ShowForm(Done dismissed);
void ShowFormIfRequired(Done dismissed);
// Lets the player change an earlier answer.
void ShowPrivacyOptions(Done dismissed);
bool IsFormShowing();

}  // namespace Consent
}  // namespace engine
