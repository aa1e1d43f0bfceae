#pragma once
// The Qt widget behind each control.

#include <memory>

#include <QWidget>

#include "Controls.h"

namespace vcl::detail {

struct ControlPeer {
    explicit ControlPeer(QWidget* w) : widget(w), client(w) {}
    QWidget* widget;   // owned by the control; for a form, its top-level window
    QWidget* client;   // where child controls sit: the widget, or a form's client area
};

// The layer's door to the peer a control keeps private.
struct ControlAccess {
    static ControlPeer& Peer(const TControl& c) { return *c.peer_; }
};

inline std::unique_ptr<ControlPeer> MakePeer(QWidget* widget) { return std::make_unique<ControlPeer>(widget); }

inline QWidget* WidgetOf(const TControl& c) { return ControlAccess::Peer(c).widget; }
template <class W>
W* WidgetAs(const TControl& c)
{
    return static_cast<W*>(WidgetOf(c));
}

}  // namespace vcl::detail
