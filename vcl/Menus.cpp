#include "Menus.h"

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "FormReader.h"
#include "Forms.h"

using vcl::detail::PropValue;
using vcl::detail::SameIdent;

TMenuItem::TMenuItem(TComponent* Owner) : TComponent(Owner), action_(new QAction)
{
    QObject::connect(action_, &QAction::triggered, action_, [this] { Triggered(); });
}

TMenuItem::~TMenuItem()
{
    if (parent_) parent_->Remove(this);
    for (TMenuItem* child : items_) child->parent_ = nullptr;
    items_.clear();
    delete menu_;
    delete action_;
}

void TMenuItem::Triggered()
{
    // Qt toggles a checkable action before it reports the trigger; put the
    // mark back so that only the handler decides.
    action_->setChecked(checked_);
    vcl::detail::Fire(OnClick, this);
}

void TMenuItem::Click() { action_->trigger(); }

void TMenuItem::SetCaption(const std::string& caption)
{
    caption_ = caption;
    action_->setText(QString::fromStdString(caption));
    action_->setSeparator(IsLine());
    if (menu_) menu_->setTitle(action_->text());
}

void TMenuItem::SetChecked(bool checked)
{
    checked_ = checked;
    action_->setCheckable(checked);
    action_->setChecked(checked);
}

void TMenuItem::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void TMenuItem::SetVisible(bool visible)
{
    visible_ = visible;
    action_->setVisible(visible);
}

QWidget* TMenuItem::Container()
{
    if (container_) return container_;
    if (!menu_) {
        menu_ = new QMenu;
        menu_->setTitle(action_->text());
        action_->setMenu(menu_);
    }
    return menu_;
}

void TMenuItem::Add(TMenuItem* item)
{
    if (!item || item == this) throw Exception("Cannot add a menu item to itself");
    for (TMenuItem* p = this; p; p = p->parent_)
        if (p == item) throw Exception("Cannot add a menu item to itself");
    if (item->parent_) item->parent_->Remove(item);
    items_.push_back(item);
    item->parent_ = this;
    Container()->addAction(item->action_);
}

void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    items_.erase(it);
    item->parent_ = nullptr;
    Container()->removeAction(item->action_);
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    if (auto* item = dynamic_cast<TMenuItem*>(parent))
        item->Add(this);
    else if (auto* menu = dynamic_cast<TMainMenu*>(parent))
        menu->Items()->Add(this);
    else
        throw Exception("Menu item '" + Name() + "' must be inside a menu");
}

void TMenuItem::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameIdent(name, "Caption"))
        SetCaption(value.AsString());
    else if (SameIdent(name, "Checked"))
        SetChecked(value.AsBool());
    else if (SameIdent(name, "Enabled"))
        SetEnabled(value.AsBool());
    else if (SameIdent(name, "Visible"))
        SetVisible(value.AsBool());
    else if (SameIdent(name, "OnClick"))
        OnClick = context.NotifyHandler(value);
    else
        TComponent::ReadProperty(name, value, context);
}

// ---------------------------------------------------------------------------
TMainMenu::TMainMenu(TComponent* Owner) : TComponent(Owner), root_(new TMenuItem(nullptr)), bar_(new QMenuBar)
{
    bar_->setNativeMenuBar(false);
    root_->container_ = bar_;
}

TMainMenu::~TMainMenu()
{
    if (form_) form_->SetMenu(nullptr);
    delete root_;
    delete bar_;
}

QMenuBar* TMainMenu::Bar() const { return bar_; }
