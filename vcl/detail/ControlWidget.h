#pragma once
// The widget behind labels, panels and images: painted by its control, and
// keeping mouse clicks to itself as a control of its own.

#include <functional>

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "Controls.h"

namespace vcl::detail {

class ControlWidget final : public QWidget {
public:
    std::function<void(QPainter&)> paint;
    std::function<void(QMouseEvent*)> released;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!paint) return;
        QPainter p(this);
        paint(p);
    }
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        e->accept();
        if (released) released(e);
    }
};

// The control widget behind a label, panel or image.
inline ControlWidget* Painted(QWidget* w) { return static_cast<ControlWidget*>(w); }

// Where a line of text sits across its box.
inline Qt::Alignment HorizontalAlignment(TAlignment a)
{
    switch (a) {
    case taRightJustify: return Qt::AlignRight;
    case taCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

}  // namespace vcl::detail
