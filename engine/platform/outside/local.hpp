#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// What the local forms of the outside services share, and how the driver steers them.
namespace engine::outside {

enum class AdvertBehaviour {
    Reward,   // plays to its end, unless the player closes it
    Abandon,  // is closed early
    Fail,     // loads, but cannot be presented
    None,     // there is none to be had
};

enum class ConsentBehaviour {
    Ask,          // the form is required until it is answered
    NotRequired,  // a region that asks for none
    Fail,         // every request ends in an error
    Silent,       // no request is ever answered
};

struct Surroundings {
    // Whether the machine's own network and browser are used.
    bool real = false;
    bool networkOn = true;
    AdvertBehaviour adverts = AdvertBehaviour::Reward;
    ConsentBehaviour consent = ConsentBehaviour::Ask;
    std::filesystem::path remoteFile;

    // Gets every analytics event as its line of JSON.
    std::function<void(const std::string&)> onAnalytics;
    std::vector<std::string> openedPages;
};

inline Surroundings surroundings;

// Runs `answer` at the start of a later frame, once that much real time has passed. Answers keep their order.
void Later(std::function<void()> answer, float seconds = 0);

// Stores an answer to the consent form, as if the player had given it.
void AnswerConsent(bool given);
bool IsConsentAnswered();

}  // namespace engine::outside
