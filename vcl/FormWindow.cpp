/*
 * Turns Qt's window and widget events into calls on a form's event interface, and keeps a centred
 * window centred while its frame is still settling. The outer window reports moves, resizes,
 * hiding and close requests; the client area inside it reports painting and the mouse. Both hold a
 * plain pointer named events that may be null, and then they report nothing.
 */
#include "detail/FormWindow.h"

#include <cstdint>

#include <QByteArray>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

namespace vcl::detail {

namespace {

// Qt leaves the released button out of buttons(), so a left press includes ssLeft but its release
// does not.
TShiftState ShiftFrom(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons)
{
    TShiftState s;
    if (mods & Qt::ShiftModifier) s.Include(ssShift);
    if (mods & Qt::AltModifier) s.Include(ssAlt);
    if (mods & Qt::ControlModifier) s.Include(ssCtrl);
    if (buttons & Qt::LeftButton) s.Include(ssLeft);
    if (buttons & Qt::RightButton) s.Include(ssRight);
    if (buttons & Qt::MiddleButton) s.Include(ssMiddle);
    return s;
}

// On false, out is left unset and must not be read.
bool ButtonFrom(Qt::MouseButton b, TMouseButton& out)
{
    switch (b) {
    case Qt::LeftButton: out = mbLeft; return true;
    case Qt::RightButton: out = mbRight; return true;
    case Qt::MiddleButton: out = mbMiddle; return true;
    default: return false;
    }
}

// Qt names a window's icon for the desktop in _NET_WM_ICON_NAME only; X11
// keeps the older WM_ICON_NAME beside it, which task bars may read instead.
void ShowX11IconName(QWidget& window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;   // offscreen may answer as X11 too
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    // internalWinId() is 0 until a native window exists and, unlike winId(), does not create one.
    if (connection == nullptr || window.internalWinId() == 0 || window.windowIconText().isEmpty()) return;
    // The STRING type is Latin-1, so characters outside it are lost.
    const QByteArray name = window.windowIconText().toLatin1();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window.internalWinId()), XCB_ATOM_WM_ICON_NAME,
                        XCB_ATOM_STRING, 8, std::uint32_t(name.size()), name.constData());
    xcb_flush(connection);
}

}  // namespace

QMargins FormWindow::Frame() const
{
    const QRect outer = frameGeometry(), inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void FormWindow::CentreIn(const QRect& area)
{
    // The area and frame are stored before move(), because the resulting moveEvent calls
    // KeepCentred() again; finding the frame unchanged, it stops there.
    centreIn_ = area;
    centredWith_ = Frame();
    // The frame counts too: 400x300 with a 30 pixel title bar in a 1920x1080 area at 0,0 goes to
    // 760,375.
    const QSize outer = size().grownBy(centredWith_);
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void FormWindow::KeepCentred()
{
    // Only a changed frame recentres, so a window the user drags stays where it is put.
    if (centreIn_.isValid() && isVisible() && Frame() != centredWith_) CentreIn(centreIn_);
}

void FormWindow::resizeEvent(QResizeEvent*)
{
    if (events) events->WindowResized();
    KeepCentred();
}

void FormWindow::moveEvent(QMoveEvent*)
{
    if (events) events->WindowMoved();
    KeepCentred();
}

void FormWindow::showEvent(QShowEvent*)
{
    ShowX11IconName(*this);
    KeepCentred();
}

void FormWindow::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::IconTextChange) ShowX11IconName(*this);
    QWidget::changeEvent(e);
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // An accepted close would hide the window at once; the form decides instead.
    e->ignore();
    if (events) events->CloseRequested();
}

void FormWindow::hideEvent(QHideEvent* e)
{
    StopCentring();
    if (events && !e->spontaneous()) events->WindowHidden();
}

ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    // Qt no longer clears the background, so PaintClient() has to cover the whole area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void ClientArea::paintEvent(QPaintEvent*)
{
    if (events) events->PaintClient();
}

void ClientArea::resizeEvent(QResizeEvent*)
{
    if (events) events->ClientResized();
}

void ClientArea::mousePressEvent(QMouseEvent* e) { Mouse(true, e); }

void ClientArea::mouseReleaseEvent(QMouseEvent* e) { Mouse(false, e); }

void ClientArea::Mouse(bool down, QMouseEvent* e)
{
    e->accept();
    TMouseButton b;
    if (!events || !ButtonFrom(e->button(), b)) return;
    const QPoint p = e->position().toPoint();
    events->ClientMouse(down, b, ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

}  // namespace vcl::detail
