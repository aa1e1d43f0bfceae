// Controls: place, alignment, font and colour inheritance, focus order; and
// the readers of the properties they take from a form resource.

#include "Controls.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include <QPalette>
#include <QWidget>

#include "detail/ControlPeer.h"
#include "detail/PropertyReaders.h"
#include "detail/QtGraphics.h"
#include "detail/ReadContext.h"

using vcl::detail::PropValue;

namespace {

using vcl::detail::ThrowBadValue;
using vcl::detail::ValueKind;

// A colour identifier (clBtnFace) or a 32-bit number, signed or not.
TColor ReadColor(const PropValue& value)
{
    // Signed and unsigned spellings of the same 32 bits give the same colour: -2147483633 and
    // 2147483663 both become 0x8000000F before ColorToRGB.
    if (value.kind == ValueKind::Integer) {
        if (value.integer < INT32_MIN || value.integer > std::int64_t(UINT32_MAX))
            ThrowBadValue("a colour of 32 bits", value);
        return ColorToRGB(TColor(std::uint32_t(value.integer)));
    }
    TColor c = 0;
    if (value.kind == ValueKind::Ident && ColorFromIdent(value.text, c)) return c;
    ThrowBadValue("a colour", value);
}

// "Font.Height" -> true with sub = "Height" when name starts with prefix and a dot.
bool SubProperty(std::string_view name, std::string_view prefix, std::string_view& sub)
{
    // Something must follow the dot, so "Font." alone does not match. sub points into name and is
    // valid only as long as name's text is.
    if (name.size() <= prefix.size() + 1 || name[prefix.size()] != '.') return false;
    if (!SameText(name.substr(0, prefix.size()), prefix)) return false;
    sub = name.substr(prefix.size() + 1);
    return true;
}

// Sets one Font.* sub-property (Name, Height, Size, Style, Color, Charset);
// false when the name is none of them.
bool ReadFontProperty(TFont& font, std::string_view sub, const PropValue& value)
{
    if (SameText(sub, "Name")) {
        font.Name = value.AsString();
    } else if (SameText(sub, "Height")) {
        int h = value.AsInt();
        // A value out of range throws before font is changed.
        if (h < -1000 || h > 1000) ThrowBadValue("a font height from -1000 to 1000", value);
        font.Height = h;
    } else if (SameText(sub, "Size")) {
        int s = value.AsInt();
        if (s < -1000 || s > 1000) ThrowBadValue("a font size from -1000 to 1000", value);
        font.SetSize(s);
    } else if (SameText(sub, "Color")) {
        font.Color = ReadColor(value);
    } else if (SameText(sub, "Style")) {
        TFontStyles styles;
        for (const std::string& id : value.AsSet()) {
            // Wraps each set element as an identifier value so that AsEnum can do the lookup. The
            // style is assigned after the loop, so an element that throws leaves the old style in
            // place.
            PropValue v;
            v.kind = ValueKind::Ident;
            v.text = id;
            styles.Include(v.AsEnum<TFontStyle>(
                {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}}));
        }
        font.Style = styles;
    } else if (SameText(sub, "Charset")) {
        // The charset may be given as a number or as one of the identifiers below.
        if (value.kind == ValueKind::Integer) {
            if (value.integer < 0 || value.integer > 255) ThrowBadValue("a charset from 0 to 255", value);
            font.Charset = TFontCharset(value.integer);
        } else {
            font.Charset = value.AsEnum<TFontCharset>({{"ANSI_CHARSET", 0},       {"DEFAULT_CHARSET", 1},
                                                       {"SYMBOL_CHARSET", 2},     {"MAC_CHARSET", 77},
                                                       {"SHIFTJIS_CHARSET", 128}, {"HANGEUL_CHARSET", 129},
                                                       {"GB2312_CHARSET", 134},   {"CHINESEBIG5_CHARSET", 136},
                                                       {"GREEK_CHARSET", 161},    {"TURKISH_CHARSET", 162},
                                                       {"HEBREW_CHARSET", 177},   {"ARABIC_CHARSET", 178},
                                                       {"BALTIC_CHARSET", 186},   {"RUSSIAN_CHARSET", 204},
                                                       {"THAI_CHARSET", 222},     {"EASTEUROPE_CHARSET", 238},
                                                       {"OEM_CHARSET", 255}});
        }
    } else {
        // Leaves the error to the caller, which knows the full property name.
        return false;
    }
    return true;
}

}  // namespace

// Takes over the peer made by the derived class. Controls start out unable to take focus;
// MakeFocusable changes that.
TControl::TControl(TComponent* Owner, std::unique_ptr<vcl::detail::ControlPeer> peer)
    : TComponent(Owner), peer_(std::move(peer))
{
    peer_->widget->setFocusPolicy(Qt::NoFocus);
}

TControl::~TControl()
{
    // The parent must drop its pointer before the control goes away. Its other controls are not
    // realigned here.
    if (parent_) parent_->RemoveControl(this);
    // Deleting a Qt widget also deletes its child widgets. For a container, ~TWinControl has
    // already run and detached those of its controls, so each control still deletes its own.
    delete peer_->widget;
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) return;
    // Walks up from the new parent. Finding this control among the ancestors would make a cycle,
    // and the throw comes before anything has changed.
    for (TWinControl* p = parent; p; p = p->parent_)
        if (p == this) throw Exception("A control cannot have itself as its parent");
    if (parent_) {
        TWinControl* old = parent_;
        old->RemoveControl(this);
        // The control is already off the old parent's list, so Realign lets the remaining controls
        // close the gap.
        parent_ = nullptr;
        old->Realign();
    }
    parent_ = parent;
    if (!parent_) {
        peer_->widget->setParent(nullptr);
        return;
    }
    // The control must be in the parent's list and parent_ set before the steps below, which read
    // the parent's count, font and colour and may realign it.
    parent_->InsertControl(this);
    peer_->widget->setParent(parent_->peer_->client);
    // A negative order means none was set. The control then goes last: the first child gets 1 - 1
    // = 0.
    if (tabOrder_ < 0) tabOrder_ = parent_->ControlCount() - 1;
    if (parentFont_) {
        font_ = parent_->font_;
        FontChanged();
    }
    if (parentColor_) {
        color_ = parent_->color_;
        ColorChanged();
    }
    ApplyGeometry();
    // Qt hides a widget when its parent changes, so visibility has to be applied again.
    ApplyVisibility();
    if (align_ != alNone) parent_->Realign();
}

// Only a TWinControl can hold controls; another kind of component is refused with both names in
// the message.
void TControl::SetParentComponent(TComponent* parent)
{
    auto* p = dynamic_cast<TWinControl*>(parent);
    if (!p) throw Exception("Control '" + Name() + "' cannot be placed inside '" + parent->Name() + "'");
    SetParent(p);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Unchanged bounds cause no realigning and no BoundsChanged call.
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    // The parent may overrule the request: a control aligned to the top keeps its new height but
    // gets its left, top and width back from Realign. BoundsChanged runs after that and sees the
    // final bounds; it may also have run inside Realign.
    if (parent_ && align_ != alNone) parent_->Realign();
    BoundsChanged();
}

// Only records the bounds. The widget, the alignment and BoundsChanged are left alone, which makes
// this different from SetBounds.
void TControl::StoreBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void TControl::ApplyGeometry() { peer_->widget->setGeometry(left_, top_, width_, height_); }

void TControl::SetAlign(TAlign align)
{
    if (align == align_) return;
    align_ = align;
    if (parent_) parent_->Realign();
}

void TControl::SetVisible(bool visible)
{
    if (visible == visible_) return;
    visible_ = visible;
    ApplyVisibility();
    if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::ApplyVisibility()
{
    // Without a parent, showing the widget would open it as a window of its own. SetParent applies
    // visible_ later.
    if (parent_) peer_->widget->setVisible(visible_);
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    peer_->widget->setEnabled(enabled);
}

void TControl::SetCaption(const std::string& caption)
{
    if (caption == caption_) return;
    caption_ = caption;
    CaptionChanged();
    // Comes after CaptionChanged, so the size is worked out from the new text.
    AdjustSize();
}

void TControl::SetFont(const TFont& font)
{
    font_ = font;
    // Setting a font directly ends inheritance; later changes of the parent's font pass this
    // control by.
    parentFont_ = false;
    FontChanged();
}

void TControl::SetParentFont(bool parentFont)
{
    parentFont_ = parentFont;
    // Without a parent only the flag is kept, and SetParent copies the font later. Turning the
    // flag off keeps the current font.
    if (parentFont_ && parent_) {
        font_ = parent_->font_;
        FontChanged();
    }
}

void TControl::FontChanged()
{
    peer_->widget->setFont(vcl::detail::ToQFont(font_));
    QPalette pal = peer_->widget->palette();
    const QColor text = vcl::detail::ColorToQColor(font_.Color);
    // A colour that converts to no valid QColor leaves the palette as it is. Three roles are set
    // because Qt widgets draw their text with different ones.
    if (text.isValid()) {
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::ButtonText, text);
        pal.setColor(QPalette::Text, text);
        peer_->widget->setPalette(pal);
    }
    // The text extent depends on the font, so an automatic size is computed again last.
    AdjustSize();
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    parentColor_ = false;
    ColorChanged();
}

void TControl::SetParentColor(bool parentColor)
{
    parentColor_ = parentColor;
    if (parentColor_ && parent_) {
        color_ = parent_->color_;
        ColorChanged();
    }
}

// Kept at 0 or above, since SetParent takes a negative order as not set.
void TControl::SetTabOrder(int order) { tabOrder_ = std::max(order, 0); }

void TControl::MakeFocusable()
{
    // Must be set before SetTabStop, which touches the widget's focus policy only for focusable
    // controls.
    focusable_ = true;
    SetTabStop(true);
}

void TControl::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    // Without a tab stop the control can still be focused by a click, but the Tab key passes over
    // it.
    if (focusable_) peer_->widget->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TControl::Repaint()
{
    // Paints at once, before returning, while Invalidate only schedules a paint that Qt may merge
    // with others.
    if (peer_->widget->isVisible()) peer_->widget->repaint();
}

void TControl::Invalidate() { peer_->widget->update(); }

bool TControl::Showing() const { return peer_->widget->isVisible(); }

bool TControl::Focused() const
{
    const QWidget* w = peer_->widget;
    // Asks the control's own window rather than the application, so the answer can be true while
    // another window is active.
    return w->window()->focusWidget() == w && w->isVisible();
}

void TControl::SetFocus()
{
    QWidget* w = peer_->widget;
    if (!focusable_ || !enabled_ || !w->isVisible()) throw Exception("Cannot focus a disabled or invisible window");
    w->setFocus(Qt::OtherFocusReason);
}

// False means there is no natural size, and AdjustSize then changes nothing. An override returns
// true after setting width and height.
bool TControl::AutoSizeExtent(int&, int&) const { return false; }

TAlignment TControl::ReadAlignment(const PropValue& value)
{
    return value.AsEnum<TAlignment>(
        {{"taLeftJustify", taLeftJustify}, {"taRightJustify", taRightJustify}, {"taCenter", taCenter}});
}

void TControl::AdjustSize()
{
    // During loading the caption and font may still change, so the size is settled once in Loaded.
    if (!autoSize_ || Loading()) return;
    int w = 0, h = 0;
    if (AutoSizeExtent(w, h)) SetBounds(left_, top_, w, h);
}

void TControl::Loaded()
{
    TComponent::Loaded();
    AdjustSize();
}

// Goes through the public setters, so a value from a resource has the same effects as one set in
// code. Unmatched names go to TComponent, which knows Tag and throws for the rest.
void TControl::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    std::string_view sub;
    if (SameText(name, "Left")) {
        SetLeft(vcl::detail::ReadPosition(value));
    } else if (SameText(name, "Top")) {
        SetTop(vcl::detail::ReadPosition(value));
    } else if (SameText(name, "Width")) {
        SetWidth(vcl::detail::ReadSize(value));
    } else if (SameText(name, "Height")) {
        SetHeight(vcl::detail::ReadSize(value));
    } else if (SameText(name, "Align")) {
        SetAlign(value.AsEnum<TAlign>({{"alNone", alNone},
                                       {"alTop", alTop},
                                       {"alBottom", alBottom},
                                       {"alLeft", alLeft},
                                       {"alRight", alRight},
                                       {"alClient", alClient}}));
    } else if (SameText(name, "Visible")) {
        SetVisible(value.AsBool());
    } else if (SameText(name, "Enabled")) {
        SetEnabled(value.AsBool());
    } else if (SameText(name, "Caption")) {
        SetCaption(value.AsString());
    } else if (SubProperty(name, "Font", sub)) {
        // Sub-properties arrive one by one, so each changes one part of a copy and keeps the
        // others. SetFont also clears parentFont_, so a Font entry ends inheritance.
        TFont f = font_;
        if (!ReadFontProperty(f, sub, value)) vcl::detail::ThrowUnknownProperty(name);
        SetFont(f);
    } else if (SameText(name, "ParentFont")) {
        SetParentFont(value.AsBool());
    } else if (SameText(name, "Color")) {
        SetColor(ReadColor(value));
    } else if (SameText(name, "ParentColor")) {
        SetParentColor(value.AsBool());
    } else if (SameText(name, "TabOrder")) {
        SetTabOrder(value.AsInt());
    } else if (SameText(name, "TabStop")) {
        SetTabStop(value.AsBool());
    } else if (SameText(name, "Hint")) {
        peer_->widget->setToolTip(QString::fromStdString(value.AsString()));
    } else if (SameText(name, "ShowHint") || SameText(name, "ParentShowHint")) {
        // Read but without effect; the tooltip depends on Hint alone.
        value.AsBool();
    } else {
        TComponent::ReadProperty(name, value, context);
    }
}

// ---------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* Owner, std::unique_ptr<vcl::detail::ControlPeer> peer)
    : TControl(Owner, std::move(peer))
{
}

TWinControl::~TWinControl()
{
    // Controls placed here may belong to another owner and outlive this one. Clearing parent_
    // keeps their destructors from calling back, and detaching the widgets keeps Qt from deleting
    // them along with this one.
    for (TControl* c : controls_) {
        c->parent_ = nullptr;
        c->peer_->widget->setParent(nullptr);
    }
    controls_.clear();
}

void TWinControl::InsertControl(TControl* c) { controls_.push_back(c); }

void TWinControl::RemoveControl(TControl* c)
{
    auto it = std::find(controls_.begin(), controls_.end(), c);
    // A control that is not in the list is ignored.
    if (it != controls_.end()) controls_.erase(it);
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl* c : controls_) {
        // A control with its own font stops the change from reaching its subtree. The others copy
        // the font and pass it on through their own FontChanged.
        if (!c->parentFont_) continue;
        c->font_ = Font();
        c->FontChanged();
    }
}

void TWinControl::ColorChanged()
{
    TControl::ColorChanged();
    for (TControl* c : controls_) {
        // Colours spread down the tree by the same rule as fonts, under a flag of their own.
        if (!c->parentColor_) continue;
        c->color_ = Color();
        c->ColorChanged();
    }
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    // Alignment was skipped while loading, so the children are placed here, after TControl::Loaded
    // may have changed this control's own size.
    Realign();
}

// Docks visible controls at the edges in a fixed order: top, bottom, left, right, client. Each one
// shrinks the free rectangle r for the next. In a 200 by 100 area, a top control 20 high takes the
// full width, a left one 50 wide then gets a height of 80, and a client control gets the remaining
// 150 by 80 at (50, 20).
void TWinControl::Realign()
{
    // SetBounds on an aligned child calls Realign again; the flag stops that recursion.
    if (aligning_ || Loading()) return;
    aligning_ = true;
    TRect r = AlignRect();
    auto pick = [&](TAlign a, auto before) {
        std::vector<TControl*> v;
        for (TControl* c : controls_)
            if (c->align_ == a && c->visible_) v.push_back(c);
        // Sorting by current position keeps the visible order of controls sharing an edge. Ties
        // stay in the order of insertion.
        std::stable_sort(v.begin(), v.end(), before);
        return v;
    };
    for (TControl* c : pick(alTop, [](TControl* a, TControl* b) { return a->top_ < b->top_; })) {
        c->SetBounds(r.Left, r.Top, r.Width(), c->height_);
        r.Top += c->height_;
    }
    // The control whose lower edge is lowest goes first and so stays outermost; alRight does the
    // same with right edges.
    for (TControl* c : pick(alBottom, [](TControl* a, TControl* b) {
             return a->top_ + a->height_ > b->top_ + b->height_;
         })) {
        c->SetBounds(r.Left, r.Bottom - c->height_, r.Width(), c->height_);
        r.Bottom -= c->height_;
    }
    for (TControl* c : pick(alLeft, [](TControl* a, TControl* b) { return a->left_ < b->left_; })) {
        // Top and bottom controls may have used more than the whole height, so the rest is not
        // allowed below zero.
        c->SetBounds(r.Left, r.Top, c->width_, std::max(r.Height(), 0));
        r.Left += c->width_;
    }
    for (TControl* c : pick(alRight, [](TControl* a, TControl* b) {
             return a->left_ + a->width_ > b->left_ + b->width_;
         })) {
        c->SetBounds(r.Right - c->width_, r.Top, c->width_, std::max(r.Height(), 0));
        r.Right -= c->width_;
    }
    // r does not shrink here, so several client controls all get the same rectangle. The constant
    // comparison keeps their order of insertion.
    for (TControl* c : pick(alClient, [](TControl*, TControl*) { return false; }))
        c->SetBounds(r.Left, r.Top, std::max(r.Width(), 0), std::max(r.Height(), 0));
    aligning_ = false;
}

void TWinControl::CollectTabStops(std::vector<const TControl*>& out) const
{
    // Sorts a copy, because controls_ must keep its insertion order, which settles ties here and
    // in Realign.
    std::vector<TControl*> sorted = controls_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](TControl* a, TControl* b) { return a->tabOrder_ < b->tabOrder_; });
    for (TControl* c : sorted) {
        // A container comes before the controls inside it. Orders are compared among siblings
        // only, so the contents of one container stay together in the chain.
        if (c->focusable_ && c->tabStop_) out.push_back(c);
        if (auto* w = dynamic_cast<TWinControl*>(c)) w->CollectTabStops(out);
    }
}

void TWinControl::UpdateTabOrder()
{
    std::vector<const TControl*> chain;
    CollectTabStops(chain);
    // Links each widget to the one before it, so the pairs must be set from front to back. Fewer
    // than two tab stops leave nothing to link.
    for (std::size_t i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1]->peer_->widget, chain[i]->peer_->widget);
}
