#pragma once
// The Qt windows of a form: the top-level window (an optional menu bar over
// the client area) and the client area, which paints through OnPaint and
// reports the mouse.

#include <QEventLoop>
#include <QMargins>
#include <QRect>
#include <QWidget>

class TForm;

namespace vcl::detail {

class FormWindow final : public QWidget {
public:
    FormWindow();
    TForm* form = nullptr;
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

private:
    QMargins Frame() const;
    QRect centreIn_;
    QMargins centredWith_;
};

class ClientArea final : public QWidget {
public:
    explicit ClientArea(QWidget* parent);
    TForm* form = nullptr;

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

// The form whose window this is; null for any other widget.
inline TForm* FormOfWindow(const QWidget* w)
{
    const auto* fw = dynamic_cast<const FormWindow*>(w);
    return fw ? fw->form : nullptr;
}

}  // namespace vcl::detail
