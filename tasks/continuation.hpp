#pragma once

#include <coroutine>

#include "tasks/action.hpp"

namespace Korvath::Tasks {

// Owns the frame of a suspended routine. The frame is freed, unresumed, when nothing can resume it any more, when the
// object whose method it is has been destroyed, and when the application quits.
class ContinuationWrapper {
public:
    // The action that resumes the frame. `owner` is empty for a routine that belongs to no object.
    static Action Get(std::coroutine_handle<> frame, engine::detail::Life owner);

    static void FreeOrphans();
    static void FreeAll();

private:
    static void Return(ContinuationWrapper* wrapper);
    static void FreeWhere(bool (*test)(const ContinuationWrapper&));
    bool IsOrphan() const { return owner_.slot && !owner_.Alive(); }
    void ExecuteContinuation();
    void Free();

    std::coroutine_handle<> frame_;
    engine::detail::Life owner_;
};

}  // namespace Korvath::Tasks
