#pragma once
// Main menus and their items.

#include <memory>
#include <string>
#include <vector>

#include "Classes.h"

class TMainMenu;

namespace vcl::detail {
struct MenuAccess;
struct MenuItemPeer;
struct MainMenuPeer;
}  // namespace vcl::detail

// A menu item. '&' in the caption marks the access letter; the caption "-"
// makes a separator line. An item with children opens a submenu; one without
// is a command, also on the menu bar itself. Checked shows a check mark; a
// click does not change it (the OnClick handler does that if it wants to).
class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* Owner);
    ~TMenuItem() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool IsLine() const { return caption_ == "-"; }

    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int index) const { return items_.at(std::size_t(index)); }
    TMenuItem* Parent() const { return parent_; }
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);

    // As a click on the item: OnClick through the dispatch point.
    void Click();

    TNotifyEvent OnClick;

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TMainMenu;
    friend struct vcl::detail::MenuAccess;
    void Triggered();

    std::string caption_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    std::unique_ptr<vcl::detail::MenuItemPeer> peer_;
    TMenuItem* parent_ = nullptr;
    std::vector<TMenuItem*> items_;
};

// The menu bar of a form (the form's Menu property shows it).
class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* Owner);
    ~TMainMenu() override;

    // The invisible root item; its children are the menu bar's entries.
    TMenuItem* Items() const { return root_; }

private:
    friend struct vcl::detail::MenuAccess;
    TMenuItem* root_;
    std::unique_ptr<vcl::detail::MainMenuPeer> peer_;
};
