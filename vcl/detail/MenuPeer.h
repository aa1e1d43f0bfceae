#pragma once
// The Qt side of menus: an action per item, a submenu for an item with
// children, a menu bar per main menu.

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "Access.h"

namespace vcl::detail {

struct MenuItemPeer {
    QAction* action = nullptr;
    QMenu* menu = nullptr;         // made when the first child is added
    QWidget* container = nullptr;  // the menu bar, for the root of a main menu
};

struct MainMenuPeer {
    QMenuBar* bar = nullptr;
};

inline QAction* ActionOf(const TMenuItem& item) { return Access::Peer(item).action; }
inline QMenuBar* BarOf(const TMainMenu& menu) { return Access::Peer(menu).bar; }

}  // namespace vcl::detail
