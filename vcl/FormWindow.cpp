#include "detail/FormWindow.h"

#include <QCloseEvent>
#include <QMouseEvent>

#include "Forms.h"

namespace vcl::detail {

namespace {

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

bool ButtonFrom(Qt::MouseButton b, TMouseButton& out)
{
    switch (b) {
    case Qt::LeftButton: out = mbLeft; return true;
    case Qt::RightButton: out = mbRight; return true;
    case Qt::MiddleButton: out = mbMiddle; return true;
    default: return false;
    }
}

}  // namespace

FormWindow::FormWindow()
{
    Application->Initialize();
}

QMargins FormWindow::Frame() const
{
    const QRect outer = frameGeometry(), inner = geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

void FormWindow::CentreIn(const QRect& area)
{
    centreIn_ = area;
    centredWith_ = Frame();
    const QSize outer = size().grownBy(centredWith_);
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void FormWindow::KeepCentred()
{
    if (centreIn_.isValid() && isVisible() && Frame() != centredWith_) CentreIn(centreIn_);
}

void FormWindow::resizeEvent(QResizeEvent*)
{
    if (form) form->LayoutWindow();
    KeepCentred();
}

void FormWindow::moveEvent(QMoveEvent*)
{
    if (form) form->StoreBounds(pos().x(), pos().y(), width(), height());
    KeepCentred();
}

void FormWindow::showEvent(QShowEvent*) { KeepCentred(); }

void FormWindow::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (form) Dispatch([this] { form->Close(); });
}

void FormWindow::hideEvent(QHideEvent* e)
{
    StopCentring();
    if (form && !e->spontaneous()) form->WindowHidden();
}

ClientArea::ClientArea(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void ClientArea::paintEvent(QPaintEvent*)
{
    if (form) form->PaintClient();
}

void ClientArea::resizeEvent(QResizeEvent*)
{
    if (form) form->ClientResized();
}

void ClientArea::mousePressEvent(QMouseEvent* e) { Mouse(true, e); }

void ClientArea::mouseReleaseEvent(QMouseEvent* e) { Mouse(false, e); }

void ClientArea::Mouse(bool down, QMouseEvent* e)
{
    e->accept();
    TMouseButton b;
    if (!form || !ButtonFrom(e->button(), b)) return;
    const QPoint p = e->position().toPoint();
    form->MouseEvent(down, b, ShiftFrom(e->modifiers(), e->buttons()), p.x(), p.y());
}

}  // namespace vcl::detail
