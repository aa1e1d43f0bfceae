#pragma once
// The Qt widget behind each control.

#include <memory>

#include <QWidget>

#include "Access.h"

namespace vcl::detail {

struct ControlPeer {
    explicit ControlPeer(QWidget* w) : widget(w), client(w) {}
    QWidget* widget;   // owned by the control; for a form, its top-level window
    QWidget* client;   // where child controls sit: the widget, or a form's client area
};

inline std::unique_ptr<ControlPeer> MakePeer(QWidget* widget) { return std::make_unique<ControlPeer>(widget); }

inline QWidget* WidgetOf(const TControl& c) { return Access::Peer(c).widget; }
inline QWidget* ClientWidgetOf(const TControl& c) { return Access::Peer(c).client; }
template <class W>
W* WidgetAs(const TControl& c)
{
    return static_cast<W*>(WidgetOf(c));
}

}  // namespace vcl::detail
