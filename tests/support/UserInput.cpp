/*
 * Turns client coordinates, buttons and keys into Qt test events sent to a top-level window, and
 * reads back pixels and screen rectangles. The input functions share one path: find the widget,
 * get its window from ShownWindow, return early if there is none, and map the point into the
 * top-level widget before sending it. Failures are recorded with ADD_FAILURE, so the calling test
 * runs on after a failed call.
 */
#include "UserInput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include "Forms.h"
#include "detail/ControlPeer.h"
#include "detail/Peers.h"
#include "detail/QtGraphics.h"

namespace vcl::testing {

namespace {

Qt::MouseButton QtButton(TMouseButton b)
{
    switch (b) {
    case mbRight: return Qt::RightButton;
    case mbMiddle: return Qt::MiddleButton;
    default: return Qt::LeftButton;
    }
}

Qt::KeyboardModifiers QtModifiers(TShiftState s)
{
    Qt::KeyboardModifiers m;
    if (s.Contains(ssShift)) m |= Qt::ShiftModifier;
    if (s.Contains(ssCtrl)) m |= Qt::ControlModifier;
    if (s.Contains(ssAlt)) m |= Qt::AltModifier;
    return m;
}

// The switch has no default, so a compiler with switch warnings on can point out a Key added
// without a case. The return after it covers values outside the enumeration.
Qt::Key QtKey(Key k)
{
    switch (k) {
    case Key::Left: return Qt::Key_Left;
    case Key::Right: return Qt::Key_Right;
    case Key::Up: return Qt::Key_Up;
    case Key::Down: return Qt::Key_Down;
    case Key::Home: return Qt::Key_Home;
    case Key::End: return Qt::Key_End;
    case Key::PageUp: return Qt::Key_PageUp;
    case Key::PageDown: return Qt::Key_PageDown;
    case Key::Space: return Qt::Key_Space;
    case Key::Return: return Qt::Key_Return;
    case Key::Escape: return Qt::Key_Escape;
    case Key::Tab: return Qt::Key_Tab;
    }
    return Qt::Key_unknown;
}

// The widget a control's coordinates refer to: a form's client area, any
// other control's own widget.
QWidget* LocalWidget(const TControl& c)
{
    return dynamic_cast<const TForm*>(&c) ? vcl::testing::ClientWidgetOf(c) : vcl::detail::WidgetOf(c);
}

// The window that takes the events for the widget; null (and a failure) when it is not on screen.
QWindow* ShownWindow(const QWidget* w, const TControl& c)
{
    // Visibility is tested first because a hidden widget can still have a window handle. The
    // handle is taken from window(), since child widgets normally have none of their own.
    QWindow* win = w->isVisible() ? w->window()->windowHandle() : nullptr;
    if (!win) ADD_FAILURE() << "'" << c.Name() << "' is not showing";
    return win;
}

// A point of the client area that no control covers, or (-1, -1).
QPoint FreePoint(const QWidget* client)
{
    const QPoint centre = client->rect().center();
    if (client->rect().contains(centre) && !client->childAt(centre)) return centre;
    // Probes every fourth pixel, row by row from the top left; a client area 10 wide is tried at x
    // = 0, 4 and 8.
    for (int y = 0; y < client->height(); y += 4)
        for (int x = 0; x < client->width(); x += 4)
            if (!client->childAt(x, y)) return QPoint(x, y);
    return QPoint(-1, -1);
}

}  // namespace

void MouseUpAt(TForm& form, int x, int y, TMouseButton button, TShiftState shift)
{
    QWidget* client = vcl::testing::ClientWidgetOf(form);
    QWindow* win = ShownWindow(client, form);
    if (!win) return;
    QWidget* top = client->window();
    const QPoint at = client->mapTo(top, QPoint(x, y));
    // A press inside the client area makes Qt send the matching release there too, wherever it
    // lands. On a bare 200 x 100 client area, MouseUpAt(250, 20) presses at the centre (99, 49)
    // and releases at (250, 20).
    QPoint press = at;
    if (!client->rect().contains(x, y)) {
        const QPoint free = FreePoint(client);
        if (free.x() < 0) {
            ADD_FAILURE() << "controls cover all of the client area of '" << form.Name() << "'";
            return;
        }
        press = client->mapTo(top, free);
    }
    QTest::mousePress(win, QtButton(button), QtModifiers(shift), press);
    QTest::mouseRelease(win, QtButton(button), QtModifiers(shift), at);
}

void ClickControl(TControl& control, int x, int y, TMouseButton button)
{
    QWidget* w = LocalWidget(control);
    QWindow* win = ShownWindow(w, control);
    if (!win) return;
    const QPoint at = w->mapTo(w->window(), QPoint(x, y));
    QTest::mouseClick(win, QtButton(button), {}, at);
}

void PressKey(TControl& control, Key key)
{
    QWidget* w = LocalWidget(control);
    QWindow* win = ShownWindow(w, control);
    if (!win) return;
    w->setFocus(Qt::OtherFocusReason);
    // Asks the window for its focus widget instead of calling hasFocus(), which would also need
    // the window to be the active one.
    if (w->window()->focusWidget() != w) {
        ADD_FAILURE() << "'" << control.Name() << "' cannot take the focus";
        return;
    }
    QTest::keyClick(win, QtKey(key));
}

void GrabClient(TForm& form, TBitmap& out)
{
    QWidget* client = vcl::testing::ClientWidgetOf(form);
    vcl::detail::SetImage(out, client->grab().toImage());
}

TRect WindowFrame(const TForm& form)
{
    const QRect r = vcl::detail::WidgetOf(form)->frameGeometry();
    // Adds width and height because QRect::right() is one less than the exclusive edge: left 10
    // and width 100 give 109 there, but 110 here.
    return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

TRect DesktopArea()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    if (!s) return TRect{};
    const QRect r = s->availableGeometry();
    return Rect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

}  // namespace vcl::testing
