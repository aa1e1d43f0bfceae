#pragma once
// The application object: start-up, the message loop and ProcessMessages.

#include <chrono>
#include <exception>
#include <functional>
#include <string>

#include "Classes.h"

class TControl;
class TForm;

namespace vcl::detail {
struct ApplicationAccess;
}  // namespace vcl::detail

class TApplication : public TComponent {
public:
    TApplication();

    // Creates the Qt application when there is none yet; safe to call again.
    // Without a display to open it prints one line saying so and ends the
    // process with status 1.
    void Initialize();
    // The program's name on the desktop: the main form's icon name, which task
    // bars and window lists show, and the caption of message boxes and of the
    // error box. The program's file name until set.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    // Creates a form owned by the application; the first one created is the
    // main form, and closing it ends Run.
    template <class F>
    void CreateForm(F*& reference)
    {
        Initialize();
        reference = new F(this);
        if (!mainForm_) SetMainForm(reference, reference);
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and handles messages until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The error box: the message (a full stop added when its last character
    // comes after '.'), a stop icon, an OK button and the title as caption.
    void ShowException(const std::exception& e);

    // Handles the waiting messages. Cheap enough to call at every leaf of a
    // search: the clock is read about every 20 us of calls and at most every
    // 4096th call, and the queue is pumped at most once per millisecond.
    void ProcessMessages()
    {
        if (--countdown_ <= 0) CheckMessages();
    }

private:
    friend class TForm;
    friend struct vcl::detail::ApplicationAccess;
    friend int RunGuarded(int argc, char** argv, const std::function<void()>& startUp);
    void CheckMessages();
    // The main form, and the same form as the control that Run shows.
    void SetMainForm(TForm* form, TControl* window);
    void ShowTitle();
    void FormDestroyed(TForm* form);
    void Shutdown();

    using Clock = std::chrono::steady_clock;
    int countdown_ = 1;
    int stride_ = 1;
    Clock::time_point lastCheck_{};
    Clock::time_point lastPump_{};
    std::string title_;
    TForm* mainForm_ = nullptr;
    TControl* mainWindow_ = nullptr;
    bool terminated_ = false;
    bool running_ = false;
    bool ownsQt_ = false;
    bool initialized_ = false;
};

// The one application object; it lives as long as the process.
extern TApplication* const Application;

// What main() runs: initialises with the command line (none gives the toolkit
// only the program's name), runs startUp (Initialize, SetTitle, CreateForm...,
// Run), shows an exception escaping it in the error box, destroys the forms
// and returns 0.
int RunGuarded(int argc, char** argv, const std::function<void()>& startUp);
