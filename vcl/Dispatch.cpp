// The dispatch point of every event handler.

#include "detail/Dispatch.h"

#include <string>

#include <QCoreApplication>
#include <QTimer>

#include "Application.h"
#include "detail/ErrorBox.h"

namespace vcl::detail {

// The dispatch point's door to the application's message throttle.
struct ApplicationAccess {
    // The first ProcessMessages of a handler reads the clock.
    static void HandlerStarts() { Application->countdown_ = 1; }
};

namespace {
int g_paintDepth = 0;
}  // namespace

PaintGuard::PaintGuard() { ++g_paintDepth; }

PaintGuard::~PaintGuard() { --g_paintDepth; }

bool Dispatch(const std::function<void()>& fn) noexcept
{
    ApplicationAccess::HandlerStarts();
    try {
        fn();
        return true;
    } catch (...) {
        try {
            std::string message = CurrentExceptionMessage();
            if (g_paintDepth > 0) {
                // No modal loop inside a paint event: show it right after.
                QTimer::singleShot(0, qApp, [message] { ShowErrorBox(message); });
            } else {
                ShowErrorBox(message);
            }
        } catch (...) {
        }
        return false;
    }
}

}  // namespace vcl::detail
