/*
 * Answers modal Qt windows while test code is blocked in them. A QTimer in ModalWatcher::State
 * polls for the active modal widget, records and presses message boxes, and hands other windows to
 * a callback. With no watcher alive, the guard timer from InstallModalGuard reports a modal window
 * as a failure and dismisses it; the count of live watchers keeps it quiet otherwise. Both timers
 * need a running event loop, which a modal exec or WaitUntil supplies.
 */
#include "ModalWatcher.h"

#include <chrono>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include "Forms.h"
#include "detail/Peers.h"

namespace vcl::testing {

namespace {
using Clock = std::chrono::steady_clock;
int g_liveWatchers = 0;

// Takes OK if present, otherwise the first button in the box's list; a box with no button is
// closed.
void PressDefault(QMessageBox* box)
{
    QAbstractButton* b = box->button(QMessageBox::Ok);
    if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
    if (b)
        b->click();
    else
        box->close();
}

BoxIcon IconOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information: return BoxIcon::Information;
    case QMessageBox::Warning: return BoxIcon::Warning;
    case QMessageBox::Critical: return BoxIcon::Critical;
    case QMessageBox::Question: return BoxIcon::Question;
    default: return BoxIcon::None;
    }
}
}  // namespace

class ModalWatcher::State final : public QObject {
public:
    State(std::function<void(TForm*)> onWindow, int timeoutMs) : onWindow_(std::move(onWindow)), timeout_(timeoutMs)
    {
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { Poll(); });
        timer_.start(2);
    }
    ~State() override
    {
        timer_.stop();
        // A QPointer turns null when its widget is deleted, so the filter is removed from a live
        // window only.
        if (current_) current_->removeEventFilter(this);
    }

    std::function<bool()> ready;
    std::vector<SeenBox> boxes;
    int windows = 0;

protected:
    // Forgets the window it watches once that is hidden, so that the same
    // window shown again is answered again.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && o == current_) current_ = nullptr;
        // False lets the window handle the event as usual.
        return false;
    }

private:
    void Poll()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) {
            current_ = nullptr;
            return;
        }
        const Clock::time_point now = Clock::now();
        if (w != current_) {
            if (current_) current_->removeEventFilter(this);
            current_ = w;
            w->installEventFilter(this);
            since_ = now;
            answered_ = false;
        }
        // Time runs from the first sight of the window, answered or not, so one that ignores its
        // answer also fails the test. Hiding a modal dialog ends its exec loop and lets the test
        // go on.
        if (now - since_ > timeout_) {
            ADD_FAILURE() << "a modal window stayed open for " << timeout_.count()
                          << " ms: " << w->windowTitle().toStdString();
            current_ = nullptr;
            w->hide();
            return;
        }
        // Until ready() returns true the window stays unanswered and is looked at again on the
        // next tick, with the timeout still running.
        if (answered_ || (ready && !ready())) return;
        answered_ = true;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            SeenBox seen;
            seen.caption = box->windowTitle().toStdString();
            seen.text = box->text().toStdString();
            seen.icon = IconOf(box->icon());
            for (QAbstractButton* b : box->buttons()) seen.buttons.push_back(b->text().toStdString());
            boxes.push_back(seen);
            PressDefault(box);
            return;
        }
        ++windows;
        TForm* form = vcl::testing::FormOfWindow(w);
        // The callback may destroy the window, which turns this pointer null. It also receives a
        // null form when the window has none; such a window is closed here, while one with a form
        // is left to the callback.
        QPointer<QWidget> alive(w);
        if (onWindow_) onWindow_(form);
        if (alive && (!onWindow_ || !form)) w->close();
    }

    std::function<void(TForm*)> onWindow_;
    std::chrono::milliseconds timeout_;
    QTimer timer_;
    QPointer<QWidget> current_;
    Clock::time_point since_{};
    bool answered_ = false;
};

ModalWatcher::ModalWatcher(std::function<void(TForm*)> onWindow, int timeoutMs)
    : state_(std::make_unique<State>(std::move(onWindow), timeoutMs))
{
    ++g_liveWatchers;
}

ModalWatcher::~ModalWatcher() { --g_liveWatchers; }

void ModalWatcher::AnswerWhen(std::function<bool()> ready) { state_->ready = std::move(ready); }

const std::vector<SeenBox>& ModalWatcher::Boxes() const { return state_->boxes; }

int ModalWatcher::WindowsSeen() const { return state_->windows; }

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        // The condition is asked before the clock, so one met during the last slice of events
        // still counts.
        if (Clock::now() > end) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void InstallModalGuard()
{
    // The application object owns the timer, so a QApplication must exist before this call.
    auto* guard = new QTimer(qApp);
    QObject::connect(guard, &QTimer::timeout, [] {
        if (g_liveWatchers > 0) return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        std::string what = w->windowTitle().toStdString();
        if (auto* box = qobject_cast<QMessageBox*>(w)) what += ": " + box->text().toStdString();
        ADD_FAILURE() << "unexpected modal window (" << what << ")";
        if (auto* box = qobject_cast<QMessageBox*>(w))
            PressDefault(box);
        else
            w->hide();
    });
    guard->start(20);
}

}  // namespace vcl::testing
