#pragma once

#include <string>

namespace engine {

enum class Reachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

namespace Network {

Reachability Status();
inline bool IsReachable() { return Status() != Reachability::NotReachable; }

}  // namespace Network

namespace Browser {

// Opens an http or https page. False for any other address, an empty one included, and when no browser could be
// started.
bool Open(const std::string& address);

// Opens a page that the game ships with its content, such as "Pages/Privacy". False when there is no such page or no
// browser could be started.
bool OpenShipped(std::string_view page);

}  // namespace Browser

namespace SystemToast {

// A short notice in the system's own style, above everything else, for `seconds` of real time.
void Show(const std::string& text, float seconds = 2);

}  // namespace SystemToast
}  // namespace engine
