#include "ModalWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace vcl::testing {

namespace {
int g_liveWatchers = 0;

void PressDefault(QMessageBox* box)
{
    QAbstractButton* b = box->button(QMessageBox::Ok);
    if (!b && !box->buttons().isEmpty()) b = box->buttons().first();
    if (b)
        b->click();
    else
        box->close();
}
}  // namespace

// Forgets the window it watches once that is hidden, so that the same window
// shown again is answered again.
class ModalWatcher::HideFilter final : public QObject {
public:
    explicit HideFilter(ModalWatcher& w) : watcher_(w) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && o == watcher_.current_) watcher_.current_ = nullptr;
        return false;
    }

private:
    ModalWatcher& watcher_;
};

ModalWatcher::ModalWatcher(std::function<void(QWidget*)> onWindow, int timeoutMs)
    : onWindow_(std::move(onWindow)), timeoutMs_(timeoutMs), hideFilter_(std::make_unique<HideFilter>(*this))
{
    ++g_liveWatchers;
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start(2);
}

ModalWatcher::~ModalWatcher()
{
    timer_.stop();
    if (current_) current_->removeEventFilter(hideFilter_.get());
    --g_liveWatchers;
}

void ModalWatcher::Poll()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) {
        current_ = nullptr;
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (w != current_) {
        if (current_) current_->removeEventFilter(hideFilter_.get());
        current_ = w;
        w->installEventFilter(hideFilter_.get());
        since_ = now;
        answered_ = false;
    }
    if (now - since_ > timeoutMs_) {
        ADD_FAILURE() << "a modal window stayed open for " << timeoutMs_ << " ms: "
                      << w->windowTitle().toStdString();
        current_ = nullptr;
        w->hide();
        return;
    }
    if (answered_ || (ready_ && !ready_())) return;
    answered_ = true;
    if (auto* box = qobject_cast<QMessageBox*>(w)) {
        SeenBox seen;
        seen.caption = box->windowTitle().toStdString();
        seen.text = box->text().toStdString();
        seen.icon = box->icon();
        for (QAbstractButton* b : box->buttons()) seen.buttons.push_back(b->text().toStdString());
        boxes_.push_back(seen);
        PressDefault(box);
        return;
    }
    ++windows_;
    if (onWindow_)
        onWindow_(w);
    else
        w->close();
}

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

void InstallModalGuard()
{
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
