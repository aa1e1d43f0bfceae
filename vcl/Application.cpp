#include "Application.h"

#include <algorithm>

#include <QApplication>
#include <QEventLoop>

#include "Forms.h"
#include "detail/ErrorBox.h"

using vcl::detail::CurrentExceptionMessage;
using vcl::detail::ShowErrorBox;

namespace {
int g_argc = 1;
char g_arg0[] = "draughts";
char* g_defaultArgv[] = {g_arg0, nullptr};
char** g_argv = g_defaultArgv;
}  // namespace

TApplication* const Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::Initialize()
{
    if (initialized_ && QCoreApplication::instance()) return;
    if (!QCoreApplication::instance()) {
        new QApplication(g_argc, g_argv);
        ownsQt_ = true;
    }
    initialized_ = true;
    QApplication::setQuitOnLastWindowClosed(false);  // closing the main form ends Run, not the last window
    if (title_.empty() && g_argv && g_argv[0]) {
        std::string name = g_argv[0];
        name = name.substr(name.find_last_of('/') + 1);
        title_ = name;
    }
}

void TApplication::Run()
{
    Initialize();
    if (mainForm_ && !terminated_) mainForm_->Show();
    if (terminated_) return;
    running_ = true;
    QApplication::exec();
    running_ = false;
}

void TApplication::Terminate()
{
    terminated_ = true;
    if (running_) QCoreApplication::exit(0);
}

void TApplication::ShowException(const std::exception& e)
{
    const auto* ve = dynamic_cast<const Exception*>(&e);
    ShowErrorBox(ve ? ve->Message() : std::string(e.what()));
}

namespace {
// A search calls ProcessMessages every few nanoseconds; reading the clock costs
// about 20 ns, so it must come only every thousand calls or so.
constexpr std::int64_t kMaxStride = 4096;
}  // namespace

void TApplication::CheckMessages()
{
    using namespace std::chrono;
    const Clock::time_point now = Clock::now();
    // Aim at one clock reading every ~20 us of calls, but at least every kMaxStride calls.
    const auto gap = duration_cast<nanoseconds>(now - lastCheck_).count();
    if (gap <= 0) {
        stride_ = kMaxStride;
    } else {
        std::int64_t s = std::int64_t(stride_) * 20000 / gap;
        stride_ = int(std::clamp<std::int64_t>(s, 1, kMaxStride));
    }
    countdown_ = stride_;
    lastCheck_ = now;
    if (now - lastPump_ < milliseconds(1) || !QCoreApplication::instance()) return;
    lastPump_ = now;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    lastCheck_ = Clock::now();
}

void TApplication::FormDestroyed(TForm* form)
{
    if (mainForm_ == form) mainForm_ = nullptr;
}

void TApplication::Shutdown()
{
    DestroyComponents();
    mainForm_ = nullptr;
    if (ownsQt_) {
        delete QCoreApplication::instance();
        ownsQt_ = false;
    }
    initialized_ = false;
}

int RunGuarded(int argc, char** argv, const std::function<void()>& startUp)
{
    if (argc > 0 && argv && argv[0]) {
        g_argc = argc;
        g_argv = argv;
    }
    try {
        startUp();
    } catch (...) {
        try {
            ShowErrorBox(CurrentExceptionMessage());
        } catch (...) {
        }
    }
    Application->Shutdown();
    return 0;
}
