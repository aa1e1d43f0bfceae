#pragma once
// The Qt windows of a form: the top-level window (an optional menu bar over
// the client area) and the client area, which paints through OnPaint and
// reports the mouse. Both report to their form through FormEvents.

#include <QEventLoop>
#include <QMargins>
#include <QRect>
#include <QWidget>

#include "Classes.h"

class TForm;

namespace vcl::detail {

// What the windows of a form tell it.
class FormEvents {
public:
    virtual TForm* Form() = 0;
    // The top-level window: its size or place changed, its close box was
    // pressed, or the program hid it.
    virtual void WindowResized() = 0;
    virtual void WindowMoved() = 0;
    virtual void CloseRequested() = 0;
    virtual void WindowHidden() = 0;
    // The client area: a paint is due, its size changed, a mouse button went
    // down or up at client (x, y).
    virtual void PaintClient() = 0;
    virtual void ClientResized() = 0;
    virtual void ClientMouse(bool down, TMouseButton button, TShiftState shift, int x, int y) = 0;

protected:
    ~FormEvents() = default;
};

class FormWindow final : public QWidget {
public:
    FormEvents* events = nullptr;
    QEventLoop* modalLoop = nullptr;   // while ShowModal runs

    // Centres the window with its frame in the area, and again whenever the
    // frame turns out other than it was (a window manager adds it only once
    // the window is mapped), until StopCentring.
    void CentreIn(const QRect& area);
    void StopCentring() { centreIn_ = QRect(); }
    void KeepCentred();

protected:
    void resizeEvent(QResizeEvent*) override;
    void moveEvent(QMoveEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void showEvent(QShowEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    QMargins Frame() const;
    QRect centreIn_;
    QMargins centredWith_;
};

class ClientArea final : public QWidget {
public:
    explicit ClientArea(QWidget* parent);
    FormEvents* events = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // The form draws no focus, so taking or losing it repaints nothing.
    void focusInEvent(QFocusEvent*) override {}
    void focusOutEvent(QFocusEvent*) override {}

private:
    void Mouse(bool down, QMouseEvent* e);
};

}  // namespace vcl::detail
