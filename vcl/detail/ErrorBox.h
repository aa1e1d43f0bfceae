#pragma once
// The error box that the dispatch point shows for an exception escaping a handler.

#include <string>

namespace vcl::detail {

// The message of the exception being handled; call it inside a catch block.
std::string CurrentExceptionMessage();

// The message (a full stop added when its last character comes after '.'),
// a stop icon, an OK button and the application's title as caption.
void ShowErrorBox(const std::string& message);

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
