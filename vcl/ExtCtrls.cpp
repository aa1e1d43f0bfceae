/*
 * Draws bevelled panels and pictures on toolkit widgets, and wraps QTimer in a component. Each of
 * the two controls gives its widget a paint closure that reads the control's fields when it runs,
 * so setters store a value and ask for an update; those that change a panel's inset also realign
 * its children. Picture bytes from a form resource become a graphic, whose arrival calls back to
 * the image to resize and repaint. The timer's setters and its load step share one method that
 * starts or stops the QTimer.
 */
#include "ExtCtrls.h"

#include <QTimer>

#include "detail/ControlWidget.h"
#include "detail/ControlPeer.h"
#include "detail/Dispatch.h"
#include "detail/FormReader.h"
#include "detail/QtGraphics.h"
#include "detail/ReadContext.h"
#include "Jpeg.h"

using vcl::detail::ColorToQColor;
using vcl::detail::PropValue;

using vcl::detail::Painted;

namespace {
TBevelCut ReadBevel(const PropValue& v)
{
    return v.AsEnum<TBevelCut>({{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace}});
}

// One bevel `width` pixels wide just inside r; r shrinks by it.
void DrawBevel(QPainter& p, QRect& r, TBevelCut cut, int width)
{
    // bvNone takes no room, while bvSpace runs the loop below and shrinks r without drawing.
    // AlignRect counts them the same way.
    if (cut == bvNone) return;
    QColor topLeft = ColorToQColor(clBtnHighlight), bottomRight = ColorToQColor(clBtnShadow);
    if (cut == bvLowered) std::swap(topLeft, bottomRight);
    // Each turn draws a one-pixel frame and moves r inside it: 185 by 41 with width 2 ends as 181
    // by 37. The size test ends the loop early once r has collapsed.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        if (cut != bvSpace) {
            p.setPen(topLeft);
            p.drawLine(r.left(), r.top(), r.right(), r.top());
            p.drawLine(r.left(), r.top(), r.left(), r.bottom());
            p.setPen(bottomRight);
            p.drawLine(r.right(), r.top(), r.right(), r.bottom());
            p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        }
        r.adjust(1, 1, -1, -1);
    }
}
void PaintPanel(const TPanel& panel, QPainter& p)
{
    const QWidget* w = vcl::detail::WidgetOf(panel);
    QRect r = w->rect();
    p.fillRect(r, ColorToQColor(panel.Color()));
    DrawBevel(p, r, panel.BevelOuter(), panel.BevelWidth());
    const int border = panel.BorderWidth();
    r.adjust(border, border, -border, -border);
    DrawBevel(p, r, panel.BevelInner(), panel.BevelWidth());
    if (panel.Caption().empty()) return;
    // TextShowMnemonic makes an ampersand underline the character after it, so "&Open" shows as
    // Open with the O underlined.
    const Qt::Alignment a = Qt::AlignVCenter | vcl::detail::HorizontalAlignment(panel.Alignment());
    p.setFont(w->font());
    p.setPen(ColorToQColor(panel.Font().Color));
    p.drawText(r, int(a) | Qt::TextShowMnemonic, QString::fromStdString(panel.Caption()));
}
}  // namespace

namespace vcl::detail {
// The header only declares this type, which keeps Qt out of it. The unique_ptr needs the full
// definition to delete the timer, so ~TTimer has to be defined below this point.
struct TimerPeer final : QTimer {};
}  // namespace vcl::detail

// ---------------------------------------------------------------------------
TPanel::TPanel(TComponent* Owner) : TWinControl(Owner, vcl::detail::MakePeer(new vcl::detail::ControlWidget))
{
    SetBounds(0, 0, 185, 41);
    // It fills itself, so what changes on it never repaints what lies beneath.
    vcl::detail::WidgetOf(*this)->setAttribute(Qt::WA_OpaquePaintEvent);
    Painted(vcl::detail::WidgetOf(*this))->paint = [this](QPainter& p) { PaintPanel(*this, p); };
}

TRect TPanel::AlignRect() const
{
    // Must match the insets PaintPanel applies, or children would cover the bevels. Bevels
    // bvRaised and bvLowered of width 2 with a border of 3 give 3 + 2 + 2 = 7. The max calls keep
    // a small panel's rectangle from turning inside out: at width 10 the right edge is 7, not 3.
    const int inset = borderWidth_ + (bevelOuter_ != bvNone ? bevelWidth_ : 0) + (bevelInner_ != bvNone ? bevelWidth_ : 0);
    return Rect(inset, inset, std::max(Width() - inset, inset), std::max(Height() - inset, inset));
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    bevelOuter_ = bevel;
    vcl::detail::WidgetOf(*this)->update();
    // AlignRect depends on the bevel, so the children have to move as well as the edge being
    // redrawn.
    Realign();
}

void TPanel::SetBevelInner(TBevelCut bevel)
{
    bevelInner_ = bevel;
    vcl::detail::WidgetOf(*this)->update();
    Realign();
}

void TPanel::SetBevelWidth(int width)
{
    // A width of 0 becomes 1; a bevel is removed with bvNone, not with its width.
    bevelWidth_ = std::clamp(width, 1, 1000);
    vcl::detail::WidgetOf(*this)->update();
    Realign();
}

void TPanel::SetBorderWidth(int width)
{
    borderWidth_ = std::clamp(width, 0, 1000);
    vcl::detail::WidgetOf(*this)->update();
    Realign();
}

void TPanel::SetAlignment(TAlignment alignment)
{
    alignment_ = alignment;
    vcl::detail::WidgetOf(*this)->update();
}

void TPanel::CaptionChanged() { vcl::detail::WidgetOf(*this)->update(); }

void TPanel::ColorChanged()
{
    TWinControl::ColorChanged();
    vcl::detail::WidgetOf(*this)->update();
}

void TPanel::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameText(name, "BevelOuter"))
        SetBevelOuter(ReadBevel(value));
    else if (SameText(name, "BevelInner"))
        SetBevelInner(ReadBevel(value));
    else if (SameText(name, "BevelWidth"))
        SetBevelWidth(value.AsInt());
    else if (SameText(name, "BorderWidth"))
        SetBorderWidth(value.AsInt());
    else if (SameText(name, "Alignment"))
        SetAlignment(ReadAlignment(value));
    else
        TWinControl::ReadProperty(name, value, context);
}

// ---------------------------------------------------------------------------
void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic)
{
    // The old graphic is destroyed here, so pointers taken earlier from Graphic() dangle
    // afterwards. A null graphic clears the picture and still reports the change.
    graphic_ = std::move(graphic);
    if (OnChange) OnChange();
}

void TPicture::LoadFromData(const std::vector<unsigned char>& data)
{
    if (data.empty()) throw Exception("Picture data is empty");
    const std::size_t n = data[0];
    // Keeps pos within the data, so the later subtractions data.size() - pos cannot wrap around.
    if (1 + n > data.size()) throw Exception("Picture data is truncated");
    const std::string cls(reinterpret_cast<const char*>(data.data()) + 1, n);
    std::size_t pos = 1 + n;
    if (cls.empty()) {
        if (pos != data.size()) throw Exception("Picture data has bytes after its end");
        SetGraphic(nullptr);
        return;
    }
    std::unique_ptr<TGraphic> g;
    if (SameText(cls, "TJPEGImage"))
        g = std::make_unique<TJPEGImage>();
    else if (SameText(cls, "TBitmap"))
        g = std::make_unique<TBitmap>();
    else
        throw Exception("Unknown picture class '" + cls + "'");
    if (data.size() - pos < 4) throw Exception("Picture data is truncated");
    // The bytes 2A 01 00 00 give 0x12A, or 298. Each byte is widened to unsigned first, since
    // shifting a promoted int by 24 could reach its sign bit.
    const std::uint32_t len = std::uint32_t(data[pos]) | (std::uint32_t(data[pos + 1]) << 8) |
                              (std::uint32_t(data[pos + 2]) << 16) | (std::uint32_t(data[pos + 3]) << 24);
    pos += 4;
    if (len > data.size() - pos) throw Exception("Picture data is truncated");
    if (len < data.size() - pos) throw Exception("Picture data has bytes after its end");
    // Decoding goes into the local graphic, so an exception here leaves the current picture in
    // place.
    g->LoadFromMemory(data.data() + pos, len);
    SetGraphic(std::move(g));
}

TImage::TImage(TComponent* Owner) : TControl(Owner, vcl::detail::MakePeer(new vcl::detail::ControlWidget))
{
    SetBounds(0, 0, 105, 105);
    // The repaint is requested apart from the resize because a new picture may have the same size
    // as the old one.
    picture_.OnChange = [this] {
        AdjustSize();
        vcl::detail::WidgetOf(*this)->update();
    };
    Painted(vcl::detail::WidgetOf(*this))->paint = [this](QPainter& p) {
        const TGraphic* g = picture_.Graphic();
        if (!g || g->Empty()) return;
        const QRect r = vcl::detail::WidgetOf(*this)->rect();
        const QImage& image = vcl::detail::ImageOf(*g);
        // Stretch wins over Center when both are set. Centring a picture 45 wide in a control 105
        // wide starts at x = 30; one 205 wide starts at -50 and loses 50 pixels on either side.
        if (stretch_) {
            p.drawImage(r, image);
        } else if (center_) {
            p.drawImage((r.width() - g->Width()) / 2, (r.height() - g->Height()) / 2, image);
        } else {
            p.drawImage(0, 0, image);
        }
    };
}

void TImage::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    AdjustSize();
}

void TImage::SetStretch(bool stretch)
{
    stretch_ = stretch;
    vcl::detail::WidgetOf(*this)->update();
}

void TImage::SetCenter(bool center)
{
    center_ = center;
    vcl::detail::WidgetOf(*this)->update();
}

bool TImage::AutoSizeExtent(int& width, int& height) const
{
    if (!picture_.Graphic() || picture_.Graphic()->Empty()) return false;
    width = picture_.Width();
    height = picture_.Height();
    return true;
}

void TImage::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameText(name, "Picture.Data"))
        picture_.LoadFromData(value.AsBinary());
    else if (SameText(name, "AutoSize"))
        SetAutoSize(value.AsBool());
    else if (SameText(name, "Stretch"))
        SetStretch(value.AsBool());
    else if (SameText(name, "Center"))
        SetCenter(value.AsBool());
    else
        TControl::ReadProperty(name, value, context);
}

// ---------------------------------------------------------------------------
TTimer::TTimer(TComponent* Owner) : TComponent(Owner), timer_(std::make_unique<vcl::detail::TimerPeer>())
{
    // Qt's default coarse timer may drift by up to five percent of the interval.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, timer_.get(), [this] { Tick(); });
    Update();
}

TTimer::~TTimer()
{
    *alive_ = false;
    timer_->stop();
    // The connected closure holds this, and a timer released below outlives the component, so the
    // link has to be cut first.
    QObject::disconnect(timer_.get(), nullptr, nullptr, nullptr);
    if (inTick_) timer_.release()->deleteLater();  // it is the sender of the tick running now
}

void TTimer::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    Update();
}

void TTimer::SetInterval(int interval)
{
    interval_ = std::max(interval, 0);
    Update();
}

void TTimer::Update()
{
    // An interval of 0 keeps the timer stopped even while Enabled is true. Starting a running
    // QTimer restarts its wait, so setting either property again delays the next tick by a full
    // interval.
    if (enabled_ && interval_ > 0 && !Loading())
        timer_->start(interval_);
    else
        timer_->stop();
}

void TTimer::Tick()
{
    if (inTick_) return;
    inTick_ = true;
    // OnTimer may delete this component. The local copy keeps the flag readable after that, and no
    // member may be touched once it reads false.
    const std::shared_ptr<bool> alive = alive_;
    vcl::detail::Fire(OnTimer, this);
    if (*alive) inTick_ = false;
}

void TTimer::Loaded()
{
    TComponent::Loaded();
    // Update held the timer back while Loading() was true, so the start is tried again here.
    Update();
}

void TTimer::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameText(name, "Enabled"))
        SetEnabled(value.AsBool());
    else if (SameText(name, "Interval"))
        SetInterval(value.AsInt());
    else if (SameText(name, "OnTimer"))
        OnTimer = context.NotifyHandler(value);
    else
        TComponent::ReadProperty(name, value, context);
}
