#pragma once
// The dispatch point of every event handler: an exception escaping a handler
// ends that handler and is shown in the error box, and goes no further.

#include <functional>
#include <utility>

namespace vcl::detail {

// Runs fn; an exception escaping it is shown in the error box. Returns false
// when fn threw.
bool Dispatch(const std::function<void()>& fn) noexcept;

// Calls the event through Dispatch when it is assigned.
template <class Event, class... Args>
bool Fire(const Event& event, Args&&... args)
{
    if (!event) return true;
    return Dispatch([&] { event(std::forward<Args>(args)...); });
}

// While one lives a paint event runs, in which no modal loop may start: an
// error in it is shown once control is back in the message loop.
class PaintGuard {
public:
    PaintGuard();
    ~PaintGuard();
    PaintGuard(const PaintGuard&) = delete;
    PaintGuard& operator=(const PaintGuard&) = delete;
};

}  // namespace vcl::detail
