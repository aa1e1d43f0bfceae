#include "Application.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include <QApplication>
#include <QByteArray>
#include <QEventLoop>
#include <QMessageBox>
#include <QWidget>

#include "Controls.h"
#include "detail/ControlPeer.h"
#include "detail/ErrorBox.h"

using vcl::detail::CurrentExceptionMessage;
using vcl::detail::ShowErrorBox;

namespace {

// The command line the toolkit gets: the program's own, or only its name.
int g_argc = 1;
char** g_argv = nullptr;
std::vector<char> g_programName;
char* g_nameOnly[2] = {nullptr, nullptr};

char** ProgramArgv()
{
    if (g_argv) return g_argv;
    if (g_nameOnly[0] == nullptr) {   // the name the process was started with
        g_programName.assign(program_invocation_name, program_invocation_name + std::strlen(program_invocation_name) + 1);
        g_nameOnly[0] = g_programName.data();
    }
    return g_nameOnly;
}

std::string ProgramName()
{
    const std::string path = ProgramArgv()[0];
    return path.substr(path.find_last_of('/') + 1);
}

// The display the window system was asked for, as a user names it.
std::string DisplayName()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const char* variable = platform.startsWith("wayland") ? "WAYLAND_DISPLAY" : "DISPLAY";
    const char* display = std::getenv(variable);
    if (display == nullptr || *display == '\0') return std::string("(") + variable + " is not set)";
    return std::string("\"") + display + "\"";
}

// The toolkit's messages while it starts, held back so that a failure to open
// the display is told in one line of the program's own; once it has started
// they go on to the handler that was there before.
struct HeldMessage {
    QtMsgType type;
    std::string file, function, category;
    int line;
    QString text;
};
std::mutex g_heldLock;
std::vector<HeldMessage> g_held;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // The toolkit cannot go on without a window system, and would abort.
        std::fprintf(stderr, "%s: cannot open display %s\n", ProgramName().c_str(), DisplayName().c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard<std::mutex> lock(g_heldLock);
    g_held.push_back({type, context.file ? context.file : "", context.function ? context.function : "",
                      context.category ? context.category : "", context.line, text});
}

void StartToolkit()
{
    const QtMessageHandler previous = qInstallMessageHandler(HoldMessage);
    new QApplication(g_argc, ProgramArgv());
    qInstallMessageHandler(previous);
    std::vector<HeldMessage> held;
    {
        const std::lock_guard<std::mutex> lock(g_heldLock);
        held.swap(g_held);
    }
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(m.file.empty() ? nullptr : m.file.c_str(), m.line,
                                         m.function.empty() ? nullptr : m.function.c_str(),
                                         m.category.empty() ? nullptr : m.category.c_str());
        previous(m.type, context, m.text);
    }
}

std::string ErrorText(const std::string& message)
{
    std::string text = message;
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

}  // namespace

TApplication* const Application = new TApplication;

TApplication::TApplication() : TComponent(nullptr) {}

void TApplication::Initialize()
{
    if (initialized_ && QCoreApplication::instance()) return;
    if (!QCoreApplication::instance()) {
        StartToolkit();
        ownsQt_ = true;
    }
    initialized_ = true;
    QApplication::setQuitOnLastWindowClosed(false);  // closing the main form ends Run, not the last window
    if (title_.empty()) title_ = ProgramName();
}

void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    ShowTitle();
}

void TApplication::SetMainForm(TForm* form, TControl* window)
{
    mainForm_ = form;
    mainWindow_ = window;
    ShowTitle();
}

void TApplication::ShowTitle()
{
    if (mainWindow_) vcl::detail::WidgetOf(*mainWindow_)->setWindowIconText(QString::fromStdString(title_));
}

void TApplication::Run()
{
    Initialize();
    if (mainWindow_ && !terminated_) mainWindow_->Show();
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

void vcl::detail::ShowErrorBox(const std::string& message)
{
    Application->Initialize();
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(Application->Title()),
                    QString::fromStdString(ErrorText(message)), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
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
    if (mainForm_ != form) return;
    mainForm_ = nullptr;
    mainWindow_ = nullptr;
}

void TApplication::Shutdown()
{
    DestroyComponents();
    mainForm_ = nullptr;
    mainWindow_ = nullptr;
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
