#pragma once
// Answers modal windows during a test so that it never hangs on one.
//
//   vcl::testing::ModalWatcher watcher;   // presses OK on every message box
//   ShowMessage("Hello");
//   ASSERT_EQ(watcher.Boxes().size(), 1u);
//   EXPECT_EQ(watcher.Boxes()[0].text, "Hello");

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TForm;

namespace vcl::testing {

enum class BoxIcon { None, Information, Warning, Critical, Question };

struct SeenBox {
    std::string caption;
    std::string text;
    BoxIcon icon = BoxIcon::None;
    std::vector<std::string> buttons;
};

class ModalWatcher {
public:
    // A modal window that is no message box is handed to onWindow: the form
    // whose window it is (ShowModal), which the callback should close, for
    // instance by clicking its OK button; when no callback is given the form
    // is closed as by the window's close button. A modal window of no form
    // is passed as nullptr and closed. A modal window still open after
    // timeoutMs (a monotonic clock) fails the test and is hidden.
    explicit ModalWatcher(std::function<void(TForm*)> onWindow = {}, int timeoutMs = 5000);
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    // Answer only once this holds (checked at every poll, about every 2 ms).
    void AnswerWhen(std::function<bool()> ready);

    // The message boxes answered so far, in order.
    const std::vector<SeenBox>& Boxes() const;
    // How many modal windows that were no message box were handed on.
    int WindowsSeen() const;

private:
    class State;
    std::unique_ptr<State> state_;
};

// Handles events until done() holds or the time runs out; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// Fails the test for any modal window that opens while no watcher is alive,
// and closes it. Installed by the test main.
void InstallModalGuard();

}  // namespace vcl::testing
