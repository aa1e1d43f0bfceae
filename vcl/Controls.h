#pragma once
// Controls: the visible components. Every control keeps its own state and
// a toolkit widget that mirrors it; a windowed control (TWinControl) holds
// child controls and aligns them.

#include <memory>
#include <string>
#include <vector>

#include "Classes.h"
#include "Graphics.h"

class TWinControl;

namespace vcl::detail {
struct ControlAccess;
struct ControlPeer;
}  // namespace vcl::detail

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TControl : public TComponent {
public:
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    // Place within the parent's client area; a form's place is on the screen.
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Rect(left_, top_, left_ + width_, top_ + height_); }

    virtual int ClientWidth() const { return width_; }
    virtual int ClientHeight() const { return height_; }
    virtual void SetClientWidth(int v) { SetWidth(v); }
    virtual void SetClientHeight(int v) { SetHeight(v); }
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);

    // A control with ParentFont (the default) shows its parent's font, and
    // follows it when the parent's font changes. Setting a font clears ParentFont.
    const TFont& Font() const { return font_; }
    void SetFont(const TFont& font);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

    // Focus order among the controls of one parent: lower first.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int order);
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);

    // Repaints at once (a visible control only).
    void Refresh() { Repaint(); }
    virtual void Repaint();
    // Asks for a repaint at the next pass of the message loop.
    virtual void Invalidate();

    // On screen: the control and every parent are shown (for a form, its window).
    bool Showing() const;
    // The control is the one its window sends key presses to.
    bool Focused() const;
    // Gives the control the focus; throws "Cannot focus a disabled or
    // invisible window" for one that cannot take it or is not showing.
    void SetFocus();

protected:
    // Takes ownership of the toolkit widget, which must have no parent.
    TControl(TComponent* Owner, std::unique_ptr<vcl::detail::ControlPeer> peer);

    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void SetParentComponent(TComponent* parent) override;
    void Loaded() override;

    virtual void CaptionChanged() {}
    virtual void FontChanged();
    virtual void ColorChanged() {}
    // Called after the bounds changed (not for a form, whose window reports them).
    virtual void BoundsChanged() {}
    // The natural size of an auto-sized control; false when it has none.
    virtual bool AutoSizeExtent(int& width, int& height) const;
    // An Alignment property's value: taLeftJustify, taRightJustify or taCenter.
    static TAlignment ReadAlignment(const vcl::detail::PropValue& value);
    void AdjustSize();
    bool autoSize_ = false;
    // Buttons, boxes and sliders take the focus; they call this once.
    void MakeFocusable();

    // For forms: the window moved or was resized by the window system.
    void StoreBounds(int left, int top, int width, int height);
    void StoreVisible(bool visible) { visible_ = visible; }
    void ApplyVisibility();

private:
    friend class TWinControl;
    friend struct vcl::detail::ControlAccess;
    void ApplyGeometry();

    TWinControl* parent_ = nullptr;
    std::unique_ptr<vcl::detail::ControlPeer> peer_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    TFont font_;
    bool parentFont_ = true;
    TColor color_ = clBtnFace;
    bool parentColor_ = false;
    int tabOrder_ = -1;
    bool tabStop_ = false;
    bool focusable_ = false;
};

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return int(controls_.size()); }
    TControl* Controls(int index) const { return controls_.at(std::size_t(index)); }

    // Lays the aligned children out again: alTop, alBottom, alLeft, alRight
    // take their strips of what is left in that order, alClient fills the rest.
    void Realign();

protected:
    TWinControl(TComponent* Owner, std::unique_ptr<vcl::detail::ControlPeer> peer);

    void FontChanged() override;
    void ColorChanged() override;
    void BoundsChanged() override { Realign(); }
    void Loaded() override;
    // The area the aligned children share; a panel leaves out its bevels.
    virtual TRect AlignRect() const { return ClientRect(); }
    // Links the focusable controls below this one in tab order.
    void UpdateTabOrder();

private:
    friend class TControl;
    void InsertControl(TControl* c);
    void RemoveControl(TControl* c);
    void CollectTabStops(std::vector<const TControl*>& out) const;

    std::vector<TControl*> controls_;
    bool aligning_ = false;
};
