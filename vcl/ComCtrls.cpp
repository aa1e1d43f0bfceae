/*
 * Wraps a Qt slider and a Qt progress bar as controls. Setters store a value in the control and
 * then push the state to the widget through an Apply method. Range and position wait while a form
 * is loading, because they depend on each other and arrive one at a time; Loaded then applies them
 * together. For the track bar, user input travels back through valueChanged, which updates
 * position_ and fires OnChange.
 */
#include "ComCtrls.h"

#include <algorithm>

#include <QMouseEvent>
#include <QProgressBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include "detail/ControlPeer.h"
#include "detail/Dispatch.h"
#include "detail/FormReader.h"
#include "detail/QtGraphics.h"
#include "detail/ReadContext.h"

using vcl::detail::ColorToQColor;
using vcl::detail::PropValue;

namespace {
// The unchecked casts hold because each constructor below creates the widget of exactly this type.
QSlider* Slider(QWidget* w) { return static_cast<QSlider*>(w); }
QProgressBar* Bar(QWidget* w) { return static_cast<QProgressBar*>(w); }

// A press anywhere across the bar but on the handle counts as one on the
// groove at that point along it, so that the whole height of the control
// pages or jumps, not only the thin groove.
class TrackBarWidget final : public QSlider {
public:
    TrackBarWidget() : QSlider(Qt::Horizontal) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        const QRect groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const QRect handle = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        QPointF p = e->position();
        // A press on the handle keeps its position, so dragging starts as usual. Elsewhere only
        // the coordinate across the bar moves to the middle of the groove; the one along it still
        // decides where the press counts.
        if (!handle.contains(p.toPoint())) {
            if (orientation() == Qt::Horizontal)
                p.setY(groove.center().y());
            else
                p.setX(groove.center().x());
        }
        // The press is passed on as a new event carrying the changed position, so its accepted
        // state has to be copied back to the original afterwards.
        QMouseEvent moved(e->type(), p, e->scenePosition(), e->globalPosition(), e->button(), e->buttons(),
                          e->modifiers(), e->pointingDevice());
        QSlider::mousePressEvent(&moved);
        e->setAccepted(moved.isAccepted());
    }
};
}  // namespace

TTrackBar::TTrackBar(TComponent* Owner) : TControl(Owner, vcl::detail::MakePeer(new TrackBarWidget))
{
    MakeFocusable();
    SetBounds(0, 0, 150, 45);
    QSlider* s = Slider(vcl::detail::WidgetOf(*this));
    s->setPageStep(2);
    s->setSingleStep(1);
    ApplyRange();
    ApplyTicks();
    // The single place where OnChange fires, whether the mouse, the keyboard or SetPosition moved
    // the slider. With s as the context object, Qt drops the connection when the slider is
    // destroyed.
    QObject::connect(s, &QSlider::valueChanged, s, [this](int v) {
        position_ = v;
        if (!Loading()) vcl::detail::Fire(OnChange, this);
    });
}

void TTrackBar::ApplyRange()
{
    // Applying a half-read range would lose data: Position 50 read before Max 100 would be cut to
    // the default maximum of 10.
    if (Loading()) return;
    QSlider* s = Slider(vcl::detail::WidgetOf(*this));
    // A Max below Min collapses the range to the single value Min.
    s->setRange(min_, std::max(min_, max_));
    s->setValue(position_);
    // Reads the value back, since the slider clamps it to its range.
    position_ = s->value();
}

// Pushes orientation and tick settings together. They do not depend on the range, so they need not
// wait for loading to end.
void TTrackBar::ApplyTicks()
{
    QSlider* s = Slider(vcl::detail::WidgetOf(*this));
    s->setOrientation(orientation_ == trHorizontal ? Qt::Horizontal : Qt::Vertical);
    // Qt uses the same value for ticks above a horizontal slider and left of a vertical one, so
    // this serves both orientations.
    QSlider::TickPosition pos = tickMarks_ == tmBoth        ? QSlider::TicksBothSides
                                : tickMarks_ == tmTopLeft   ? QSlider::TicksAbove
                                                            : QSlider::TicksBelow;
    s->setTickPosition(tickStyle_ == tsNone ? QSlider::NoTicks : pos);
    // An interval of 0 would make Qt pick its own spacing from the step sizes.
    s->setTickInterval(std::max(frequency_, 1));
}

int TTrackBar::Position() const { return position_; }

void TTrackBar::SetPosition(int value)
{
    if (Loading()) {
        position_ = value;  // the range may still change; clamped when loaded
        return;
    }
    // position_ is not set here: valueChanged does that. Setting the current value again therefore
    // fires no OnChange.
    Slider(vcl::detail::WidgetOf(*this))->setValue(std::clamp(value, min_, max_));
}

void TTrackBar::SetFrequency(int value)
{
    frequency_ = value;
    ApplyTicks();
}

void TTrackBar::SetTickMarks(TTickMark marks)
{
    tickMarks_ = marks;
    ApplyTicks();
}

void TTrackBar::SetTickStyle(TTickStyle style)
{
    tickStyle_ = style;
    ApplyTicks();
}

void TTrackBar::SetOrientation(TTrackBarOrientation orientation)
{
    orientation_ = orientation;
    ApplyTicks();
}

int TTrackBar::PageSize() const { return Slider(vcl::detail::WidgetOf(*this))->pageStep(); }
void TTrackBar::SetPageSize(int value) { Slider(vcl::detail::WidgetOf(*this))->setPageStep(value); }
int TTrackBar::LineSize() const { return Slider(vcl::detail::WidgetOf(*this))->singleStep(); }
void TTrackBar::SetLineSize(int value) { Slider(vcl::detail::WidgetOf(*this))->setSingleStep(value); }

void TTrackBar::Loaded()
{
    TControl::Loaded();
    position_ = std::clamp(position_, min_, std::max(min_, max_));
    QSlider* s = Slider(vcl::detail::WidgetOf(*this));
    // Setting the range and the value would otherwise emit valueChanged and run OnChange for a
    // change that nobody made. ApplyRange updates position_ itself, so the blocked signal is not
    // missed.
    s->blockSignals(true);
    ApplyRange();
    s->blockSignals(false);
}

// Min, Max and Position are only stored here and reach the slider in Loaded. The other settings go
// to the widget at once.
void TTrackBar::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameText(name, "Min")) {
        min_ = value.AsInt();
    } else if (SameText(name, "Max")) {
        max_ = value.AsInt();
    } else if (SameText(name, "Position")) {
        position_ = value.AsInt();
    } else if (SameText(name, "Frequency")) {
        SetFrequency(value.AsInt());
    } else if (SameText(name, "TickMarks")) {
        SetTickMarks(value.AsEnum<TTickMark>({{"tmBottomRight", tmBottomRight}, {"tmTopLeft", tmTopLeft}, {"tmBoth", tmBoth}}));
    } else if (SameText(name, "TickStyle")) {
        SetTickStyle(value.AsEnum<TTickStyle>({{"tsNone", tsNone}, {"tsAuto", tsAuto}, {"tsManual", tsManual}}));
    } else if (SameText(name, "Orientation")) {
        SetOrientation(value.AsEnum<TTrackBarOrientation>({{"trHorizontal", trHorizontal}, {"trVertical", trVertical}}));
    } else if (SameText(name, "PageSize")) {
        SetPageSize(value.AsInt());
    } else if (SameText(name, "LineSize")) {
        SetLineSize(value.AsInt());
    } else if (SameText(name, "OnChange")) {
        OnChange = context.NotifyHandler(value);
    } else {
        TControl::ReadProperty(name, value, context);
    }
}

// ---------------------------------------------------------------------------
TProgressBar::TProgressBar(TComponent* Owner) : TControl(Owner, vcl::detail::MakePeer(new QProgressBar))
{
    SetBounds(0, 0, 150, 16);
    Bar(vcl::detail::WidgetOf(*this))->setTextVisible(false);
    Apply();
}

// Clamps position_ itself as well as the shown value, so Position() agrees with the bar. While
// loading it does nothing, and position_ may lie outside the range until Loaded runs.
void TProgressBar::Apply()
{
    if (Loading()) return;
    QProgressBar* b = Bar(vcl::detail::WidgetOf(*this));
    b->setRange(min_, std::max(min_, max_));
    position_ = std::clamp(position_, min_, std::max(min_, max_));
    b->setValue(position_);
}

void TProgressBar::SetPosition(int value)
{
    position_ = value;
    Apply();
}

void TProgressBar::Loaded()
{
    TControl::Loaded();
    Apply();
}

// Step and Smooth are read but not kept. Orientation goes straight to the widget, and names not
// listed here pass to TControl.
void TProgressBar::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameText(name, "Min"))
        min_ = value.AsInt();
    else if (SameText(name, "Max"))
        max_ = value.AsInt();
    else if (SameText(name, "Position"))
        position_ = value.AsInt();
    else if (SameText(name, "Step"))
        value.AsInt();
    else if (SameText(name, "Smooth"))
        value.AsBool();
    else if (SameText(name, "Orientation"))
        Bar(vcl::detail::WidgetOf(*this))->setOrientation(
            value.AsEnum<TProgressBarOrientation>({{"pbHorizontal", pbHorizontal}, {"pbVertical", pbVertical}}) ==
                    pbHorizontal
                ? Qt::Horizontal
                : Qt::Vertical);
    else
        TControl::ReadProperty(name, value, context);
}
