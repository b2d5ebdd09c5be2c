/*
 * Answers consent requests from a stored preference and from the consent behaviour in
 * `surroundings`. Requests go through `Request`, which delays them, fails them or drops them.
 * Those that show a form end in `Present`, and the form's `Answer` then stores the choice and
 * reports the dismissal. `Status` stays Unknown until an `Update` has been answered in this run,
 * even when an answer is already stored, and the checks for adverts and for an available form
 * build on it.
 */
#include "engine/platform/outside/consent.hpp"

#include "engine/content/declare.hpp"
#include "engine/platform/outside/local.hpp"
#include "engine/platform/outside/overlay.hpp"
#include "engine/platform/preferences.hpp"

namespace engine {

class ConsentForm : public Component {
public:
    Consent::Done dismissed;

    void Answer(bool given) {
        outside::AnswerConsent(given);
        // The callback moves into the closure, so it no longer depends on the form, which is told
        // to go before the callback runs in a later frame.
        outside::Later([done = std::exchange(dismissed, nullptr)] { done(""); });
        SetActive(false);
        Destroy(object);
    }
};
COMPONENT(ConsentForm, Component, ACTIONS(Answer));

namespace {

using outside::ConsentBehaviour;
using outside::surroundings;

constexpr const char* kAnswerKey = "outside.consent";
constexpr float kAnswerSeconds = 0.1f;

bool updated = false;

// Does `work` when the service gets round to the request, unless the service is out of order.
void Request(Consent::Done done, std::function<void(Consent::Done)> work) {
    // The callback is dropped here, so a caller that does nothing but wait for it waits for ever.
    if (surroundings.consent == ConsentBehaviour::Silent) return;
    const bool fails = surroundings.consent == ConsentBehaviour::Fail;
    // Whether the request fails is settled when it is made, while `work` sees the state at the
    // time of the answer.
    outside::Later([=] { fails ? done("The consent service did not answer") : work(done); }, kAnswerSeconds);
}

void Present(Consent::Done dismissed) {
    // Checked when the request is answered, so of two made together the second gets the error.
    if (Consent::IsFormShowing()) return dismissed("A consent form is already showing");
    outside::ShowOverlay<ConsentForm>("Outside/ConsentForm")->dismissed = dismissed;
}

}  // namespace

void outside::AnswerConsent(bool given) { Preferences::SetInt(kAnswerKey, given); }

bool outside::IsConsentAnswered() { return Preferences::Has(kAnswerKey); }

void Consent::Update(Done done) {
    Request(done, [](Done answer) {
        updated = true;
        answer("");
    });
}

ConsentStatus Consent::Status() {
    if (!updated) return ConsentStatus::Unknown;
    // A stored answer outranks the behaviour: it reads as Obtained even where no form is required.
    if (outside::IsConsentAnswered()) return ConsentStatus::Obtained;
    return surroundings.consent == ConsentBehaviour::NotRequired ? ConsentStatus::NotRequired : ConsentStatus::Required;
}

bool Consent::CanRequestAdverts() {
    return Status() == ConsentStatus::NotRequired || Status() == ConsentStatus::Obtained;
}

// Needs no update first, so an answer from an earlier run counts at once. A refusal is stored as
// 0, which is also what a missing answer reads as.
bool Consent::IsGiven() { return Preferences::GetInt(kAnswerKey) == 1; }

bool Consent::IsFormAvailable() { return Status() == ConsentStatus::Required || Status() == ConsentStatus::Obtained; }

void Consent::LoadForm(Done done) {
    Request(done, [](Done answer) { answer(IsFormAvailable() ? "" : "There is no consent form"); });
}

void Consent::ShowForm(Done dismissed) { Request(dismissed, Present); }

void Consent::ShowFormIfRequired(Done dismissed) {
    Request(dismissed, [](Done answer) { Status() == ConsentStatus::Required ? Present(answer) : answer(""); });
}

void Consent::ShowPrivacyOptions(Done dismissed) { ShowForm(dismissed); }

bool Consent::IsFormShowing() { return static_cast<bool>(Find<ConsentForm>()); }

}  // namespace engine
