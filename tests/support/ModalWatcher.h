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

#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace vcl::testing {

struct SeenBox {
    std::string caption;
    std::string text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::vector<std::string> buttons;
};

class ModalWatcher {
public:
    // A modal window that is no message box is handed to onWindow, which
    // should close it; when none is given it is closed. A modal window still
    // open after timeoutMs fails the test and is closed.
    explicit ModalWatcher(std::function<void(QWidget*)> onWindow = {}, int timeoutMs = 5000);
    ~ModalWatcher();
    ModalWatcher(const ModalWatcher&) = delete;
    ModalWatcher& operator=(const ModalWatcher&) = delete;

    // Answer only once this holds (checked at every poll).
    void AnswerWhen(std::function<bool()> ready) { ready_ = std::move(ready); }

    const std::vector<SeenBox>& Boxes() const { return boxes_; }
    int WindowsSeen() const { return windows_; }

private:
    void Poll();

    std::function<void(QWidget*)> onWindow_;
    std::function<bool()> ready_;
    int timeoutMs_;
    QTimer timer_;
    class HideFilter;
    std::unique_ptr<HideFilter> hideFilter_;
    QPointer<QWidget> current_;
    qint64 since_ = 0;
    bool answered_ = false;
    std::vector<SeenBox> boxes_;
    int windows_ = 0;
};

// Handles events until done() holds or the time runs out; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 3000);

// Fails the test for any modal window that opens while no watcher is alive,
// and closes it. Installed by the test main.
void InstallModalGuard();

}  // namespace vcl::testing
