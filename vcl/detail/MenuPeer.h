#pragma once
// The Qt side of menus: an action per item, a submenu for an item with
// children, a menu bar per main menu.

#include <functional>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "Menus.h"

namespace vcl::detail {

struct MenuItemPeer {
    QAction* action = nullptr;
    QMenu* menu = nullptr;         // made when the first child is added
    QWidget* container = nullptr;  // the menu bar, for the root of a main menu
};

struct MainMenuPeer {
    QMenuBar* bar = nullptr;
    // Set by the form that shows the bar: takes the menu off that form.
    std::function<void()> detach;
};

// The layer's door to the peers that menus keep private.
struct MenuAccess {
    static MenuItemPeer& Peer(const TMenuItem& m) { return *m.peer_; }
    static MainMenuPeer& Peer(const TMainMenu& m) { return *m.peer_; }
};

inline QMenuBar* BarOf(const TMainMenu& menu) { return MenuAccess::Peer(menu).bar; }

}  // namespace vcl::detail
