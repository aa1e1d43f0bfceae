/*
 * Builds menus as a tree of items, each driving one QAction, with a QMenu added once an item gets
 * children. Add and Remove keep three things in step: the parent's items_, the child's parent_ and
 * the Qt container's action list. A main menu is a hidden root item whose container is the menu
 * bar, so the same code fills bar and submenus. User clicks and Click() both reach OnClick through
 * the action's triggered signal and Triggered().
 */
#include "Menus.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "detail/Dispatch.h"
#include "detail/FormReader.h"
#include "detail/MenuPeer.h"
#include "detail/ReadContext.h"

using vcl::detail::PropValue;

namespace {
// Where an item's children go: its submenu, made on first use, or the menu bar.
QWidget* Container(vcl::detail::MenuItemPeer& peer)
{
    // Set only for a main menu's root, whose children go on the bar itself.
    if (peer.container) return peer.container;
    if (!peer.menu) {
        peer.menu = new QMenu;
        peer.menu->setTitle(peer.action->text());
        peer.action->setMenu(peer.menu);
    }
    return peer.menu;
}
}  // namespace

TMenuItem::TMenuItem(TComponent* Owner) : TComponent(Owner), peer_(std::make_unique<vcl::detail::MenuItemPeer>())
{
    peer_->action = new QAction;
    QObject::connect(peer_->action, &QAction::triggered, peer_->action, [this] { Triggered(); });
}

TMenuItem::~TMenuItem()
{
    // Leaves the parent first, while the action Remove needs still exists. Children are unlinked,
    // not deleted; clearing their parent_ keeps their own destructors from calling into this dead
    // item.
    if (parent_) parent_->Remove(this);
    for (TMenuItem* child : items_) child->parent_ = nullptr;
    items_.clear();
    delete peer_->menu;
    delete peer_->action;
}

void TMenuItem::Triggered()
{
    // Qt toggles a checkable action before it reports the trigger; put the
    // mark back so that only the handler decides.
    peer_->action->setChecked(checked_);
    vcl::detail::Fire(OnClick, this);
}

void TMenuItem::Click() { peer_->action->trigger(); }

void TMenuItem::SetCaption(const std::string& caption)
{
    // IsLine() reads caption_, so the field must be stored before the separator flag is set.
    caption_ = caption;
    peer_->action->setText(QString::fromStdString(caption));
    peer_->action->setSeparator(IsLine());
    if (peer_->menu) peer_->menu->setTitle(peer_->action->text());
}

void TMenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    // An unchecked item is not checkable either, so a click on it toggles nothing; a click on a
    // checked one is undone in Triggered.
    peer_->action->setCheckable(checked);
    peer_->action->setChecked(checked);
}

void TMenuItem::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    peer_->action->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible)
{
    visible_ = visible;
    peer_->action->setVisible(visible);
}

void TMenuItem::Add(TMenuItem* item)
{
    if (!item || item == this) throw Exception("Cannot add a menu item to itself");
    // Walks up to the root to refuse cycles: if A holds B, B.Add(A) finds A as B's parent and
    // throws before anything changes.
    for (TMenuItem* p = this; p; p = p->parent_)
        if (p == item) throw Exception("Cannot add a menu item to itself");
    // An item has one parent at most. Adding it again to the same parent moves it to the end.
    if (item->parent_) item->parent_->Remove(item);
    items_.push_back(item);
    item->parent_ = this;
    Container(*peer_)->addAction(item->peer_->action);
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    Container(*peer_)->removeAction(item->peer_->action);
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    // A null parent fails both casts and ends in the exception.
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
    else if (auto* menu = dynamic_cast<TMainMenu*>(parent))
        menu->Items()->Add(this);
    else
        throw Exception("Menu item '" + Name() + "' must be inside a menu");
}

void TMenuItem::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameText(name, "Caption"))
        SetCaption(value.AsString());
    else if (SameText(name, "Checked"))
        SetChecked(value.AsBool());
    else if (SameText(name, "Enabled"))
        SetEnabled(value.AsBool());
    else if (SameText(name, "Visible"))
        SetVisible(value.AsBool());
    else if (SameText(name, "OnClick"))
        OnClick = context.NotifyHandler(value);
    else
        TComponent::ReadProperty(name, value, context);
}

// ---------------------------------------------------------------------------
TMainMenu::TMainMenu(TComponent* Owner)
    : TComponent(Owner), root_(new TMenuItem(nullptr)), peer_(std::make_unique<vcl::detail::MainMenuPeer>())
{
    peer_->bar = new QMenuBar;
    peer_->bar->setNativeMenuBar(false);
    // Must be set before the first child is added, or Container would make the root a submenu.
    root_->peer_->container = peer_->bar;
}

TMainMenu::~TMainMenu()
{
    // Runs while the bar still exists; the exchange empties the stored callback first, so it
    // cannot run twice.
    if (auto detach = std::exchange(peer_->detach, nullptr)) detach();
    delete root_;
    delete peer_->bar;
}
