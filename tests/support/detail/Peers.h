#pragma once
// The Qt side of the layer's objects, for the tests that look at it. Those
// tests link vcl_private; this header, unlike the others here, includes Qt.

#include <QAction>
#include <QColor>
#include <QPainter>
#include <QWidget>

#include "Forms.h"
#include "detail/ControlPeer.h"
#include "detail/FormWindow.h"
#include "detail/MenuPeer.h"
#include "detail/QtGraphics.h"

namespace vcl::testing {

// Where a control's children sit: a form's client area, or the control's widget.
inline QWidget* ClientWidgetOf(const TControl& c) { return vcl::detail::ControlAccess::Peer(c).client; }

inline QAction* ActionOf(const TMenuItem& item) { return vcl::detail::MenuAccess::Peer(item).action; }

// The painter a canvas draws on now, or null.
inline QPainter* PainterOf(const TCanvas& canvas)
{
    const vcl::detail::CanvasTarget* t = vcl::detail::GraphicsAccess::Target(canvas);
    return t ? &t->Painter() : nullptr;
}

inline TColor QColorToColor(const QColor& color)   // alpha is dropped
{
    return RGB(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()));
}

// The form whose window this is; null for any other widget.
inline TForm* FormOfWindow(const QWidget* w)
{
    const auto* fw = dynamic_cast<const vcl::detail::FormWindow*>(w);
    return fw && fw->events ? fw->events->Form() : nullptr;
}

}  // namespace vcl::testing
