/*
 * Implements labels, buttons and check boxes as thin controls over Qt widgets. The label paints
 * itself and detects its own clicks through closures set on its widget, while the button and check
 * box wrap Qt's widgets and listen to their clicked signal. User clicks end in Fire with OnClick,
 * and a button may then pass a modal result to its form. When a form is read, each ReadProperty
 * handles its own names and leaves the rest to TControl.
 */
#include "StdCtrls.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>

#include "detail/ControlWidget.h"
#include "detail/ControlPeer.h"
#include "detail/Dispatch.h"
#include "detail/FormReader.h"
#include "detail/QtGraphics.h"
#include "detail/ReadContext.h"
#include "Forms.h"

using vcl::detail::ColorToQColor;
using vcl::detail::PropValue;

using vcl::detail::Painted;

namespace {
// Return and Enter on a focused button click it, as Space does.
class ButtonWidget final : public QPushButton {
protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && e->modifiers() == Qt::NoModifier) {
            // Accepting the key stops it from travelling on to the parent widget; click() then
            // emits the same clicked signal as the mouse.
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
};

}  // namespace

// ---------------------------------------------------------------------------
TLabel::TLabel(TComponent* Owner) : TControl(Owner, vcl::detail::MakePeer(new vcl::detail::ControlWidget))
{
    // Set directly, because SetAutoSize would also call AdjustSize.
    autoSize_ = true;
    SetParentColor(true);
    auto* w = Painted(vcl::detail::WidgetOf(*this));
    // The closure reads caption, colours and flags at each paint, so the setters need only store a
    // value and call update().
    w->paint = [this](QPainter& p) {
        const QRect r = vcl::detail::WidgetOf(*this)->rect();
        if (!transparent_) p.fillRect(r, ColorToQColor(Color()));
        p.setFont(vcl::detail::WidgetOf(*this)->font());
        p.setPen(ColorToQColor(Font().Color));
        // TextShowMnemonic must match the flag in AutoSizeExtent; otherwise '&' would be measured
        // one way and drawn another.
        int flags = int(vcl::detail::HorizontalAlignment(alignment_)) | Qt::AlignTop | Qt::TextShowMnemonic;
        if (wordWrap_) flags |= Qt::TextWordWrap;
        p.drawText(r, flags, QString::fromStdString(Caption()));
    };
    w->released = [this](QMouseEvent* e) {
        // The release must fall inside the label, so dragging off before letting go cancels the
        // click.
        if (e->button() == Qt::LeftButton && vcl::detail::WidgetOf(*this)->rect().contains(e->position().toPoint()))
            vcl::detail::Fire(OnClick, this);
    };
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    // Alignment moves the text within the label but not its measured extent, so a repaint is
    // enough; word wrap below also needs AdjustSize.
    alignment_ = alignment;
    vcl::detail::WidgetOf(*this)->update();
}

void TLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    vcl::detail::WidgetOf(*this)->update();
    AdjustSize();
}

void TLabel::SetTransparent(bool transparent)
{
    transparent_ = transparent;
    vcl::detail::WidgetOf(*this)->update();
}

void TLabel::CaptionChanged() { vcl::detail::WidgetOf(*this)->update(); }

void TLabel::ColorChanged() { vcl::detail::WidgetOf(*this)->update(); }

bool TLabel::AutoSizeExtent(int& width, int& height) const
{
    const QFontMetrics fm(vcl::detail::ToQFont(Font()));
    const QString text = QString::fromStdString(Caption());
    if (wordWrap_) {
        // Wrapped text keeps its width and grows downwards: at Width() 120, a caption that wraps
        // to three lines gives width 120 and the height of those lines. The 100000 is just a tall
        // limit, and the max keeps the layout box at least one pixel wide.
        const QRect r = fm.boundingRect(QRect(0, 0, std::max(Width(), 1), 100000),
                                        Qt::TextWordWrap | Qt::TextShowMnemonic, text);
        width = Width();
        height = r.height();
    } else {
        const QSize s = fm.size(Qt::TextSingleLine | Qt::TextShowMnemonic, text);
        width = s.width();
        // The height comes from the font, not the text, so an empty caption still gets one line's
        // height.
        height = fm.height();
    }
    return true;
}

void TLabel::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameText(name, "AutoSize"))
        SetAutoSize(value.AsBool());
    else if (SameText(name, "Alignment"))
        SetAlignment(ReadAlignment(value));
    else if (SameText(name, "WordWrap"))
        SetWordWrap(value.AsBool());
    else if (SameText(name, "Transparent"))
        SetTransparent(value.AsBool());
    else if (SameText(name, "OnClick"))
        OnClick = context.NotifyHandler(value);
    else
        TControl::ReadProperty(name, value, context);
}

// ---------------------------------------------------------------------------
TButton::TButton(TComponent* Owner) : TControl(Owner, vcl::detail::MakePeer(new ButtonWidget))
{
    MakeFocusable();
    // This unchecked cast, repeated in the methods below, relies on the peer having been made with
    // a ButtonWidget, which is a QPushButton.
    auto* b = static_cast<QPushButton*>(vcl::detail::WidgetOf(*this));
    // Otherwise a QDialog could treat this button as its default merely because it has focus;
    // SetDefault is the explicit way.
    b->setAutoDefault(false);
    QObject::connect(b, &QPushButton::clicked, b, [this] { Clicked(); });
}

void TButton::Clicked()
{
    // When Fire returns false the modal result is skipped and no member is read again.
    if (!vcl::detail::Fire(OnClick, this)) return;
    // Read after the handler has run, so OnClick can still change the outcome: a handler that
    // calls SetModalResult(mrNone) leaves the form's result alone. A button with no parent form
    // sets nothing.
    if (modalResult_ != mrNone)
        if (TForm* f = GetParentForm(this)) f->SetModalResult(modalResult_);
}

void TButton::Click() { static_cast<QPushButton*>(vcl::detail::WidgetOf(*this))->click(); }

void TButton::SetDefault(bool value)
{
    default_ = value;
    static_cast<QPushButton*>(vcl::detail::WidgetOf(*this))->setDefault(value);
}

void TButton::CaptionChanged() { static_cast<QPushButton*>(vcl::detail::WidgetOf(*this))->setText(QString::fromStdString(Caption())); }

void TButton::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameText(name, "OnClick")) {
        OnClick = context.NotifyHandler(value);
    } else if (SameText(name, "ModalResult")) {
        // The value may be a number or a constant's name. A number is taken as it stands, without
        // checking that it matches one of the names.
        if (value.kind == vcl::detail::ValueKind::Integer)
            SetModalResult(value.AsInt());
        else
            SetModalResult(value.AsEnum<int>({{"mrNone", mrNone},
                                              {"mrOk", mrOk},
                                              {"mrCancel", mrCancel},
                                              {"mrAbort", mrAbort},
                                              {"mrRetry", mrRetry},
                                              {"mrIgnore", mrIgnore},
                                              {"mrYes", mrYes},
                                              {"mrNo", mrNo}}));
    } else if (SameText(name, "Default")) {
        SetDefault(value.AsBool());
    } else if (SameText(name, "Cancel")) {
        SetCancel(value.AsBool());
    } else {
        TControl::ReadProperty(name, value, context);
    }
}

// ---------------------------------------------------------------------------
TCheckBox::TCheckBox(TComponent* Owner) : TControl(Owner, vcl::detail::MakePeer(new QCheckBox))
{
    MakeFocusable();
    auto* b = static_cast<QCheckBox*>(vcl::detail::WidgetOf(*this));
    // clicked reports clicks only, so SetState, and with it loading a form, changes the mark
    // without running OnClick.
    QObject::connect(b, &QCheckBox::clicked, b, [this] { vcl::detail::Fire(OnClick, this); });
}

TCheckBoxState TCheckBox::State() const
{
    // The widget holds the only copy of the state, so there is no field to keep in step with user
    // clicks.
    switch (static_cast<QCheckBox*>(vcl::detail::WidgetOf(*this))->checkState()) {
    case Qt::Checked: return cbChecked;
    case Qt::PartiallyChecked: return cbGrayed;
    default: return cbUnchecked;
    }
}

void TCheckBox::SetState(TCheckBoxState state)
{
    auto* b = static_cast<QCheckBox*>(vcl::detail::WidgetOf(*this));
    // Graying a box also turns AllowGrayed on, and it stays on after a later change to checked or
    // unchecked, until SetAllowGrayed(false).
    if (state == cbGrayed) b->setTristate(true);
    b->setCheckState(state == cbChecked ? Qt::Checked : state == cbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
}

void TCheckBox::Click() { static_cast<QCheckBox*>(vcl::detail::WidgetOf(*this))->click(); }

bool TCheckBox::AllowGrayed() const { return static_cast<QCheckBox*>(vcl::detail::WidgetOf(*this))->isTristate(); }

void TCheckBox::SetAllowGrayed(bool allow) { static_cast<QCheckBox*>(vcl::detail::WidgetOf(*this))->setTristate(allow); }

void TCheckBox::CaptionChanged() { static_cast<QCheckBox*>(vcl::detail::WidgetOf(*this))->setText(QString::fromStdString(Caption())); }

void TCheckBox::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    // Checked and State write the same widget state, so whichever is read last wins: Checked true
    // followed by State cbGrayed leaves the box grayed.
    if (SameText(name, "Checked"))
        SetChecked(value.AsBool());
    else if (SameText(name, "State"))
        SetState(value.AsEnum<TCheckBoxState>({{"cbUnchecked", cbUnchecked}, {"cbChecked", cbChecked}, {"cbGrayed", cbGrayed}}));
    else if (SameText(name, "AllowGrayed"))
        SetAllowGrayed(value.AsBool());
    else if (SameText(name, "OnClick"))
        OnClick = context.NotifyHandler(value);
    else
        TControl::ReadProperty(name, value, context);
}
