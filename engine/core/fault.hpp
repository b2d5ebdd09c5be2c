#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Object;

// A mistake in game code or content. Throwing one ends the running callback; the game goes on.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace Faults {
// Logs and counts a fault without ending the callback.
void Report(std::string_view what, const Object* where = nullptr);
int Count();
// The count so far, which is then forgotten: for tests that provoke faults on purpose.
int Take();
}  // namespace Faults

// Runs one callback of game code. Whatever it throws is reported as a fault of `where`.
template <class F>
void Guard(const Object* where, F&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Faults::Report(error.what(), where);
    }
}

}  // namespace engine
