#pragma once
// Panels, images and timers.

#include <functional>
#include <memory>
#include <vector>

#include "Controls.h"

namespace vcl::detail {
struct TimerPeer;
}  // namespace vcl::detail

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// A container with a bevelled edge (raised by default) and a centred caption.
class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* Owner);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut bevel);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int width);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int width);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void CaptionChanged() override;
    void ColorChanged() override;
    // Aligned children stay inside the border and bevels.
    TRect AlignRect() const override;

private:
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TAlignment alignment_ = taCenter;
};

// The picture an image shows: a bitmap or a JPEG picture.
//
// A resource stores it as `Picture.Data = {...}`: one byte n, the n bytes of
// the class name ("TJPEGImage" or "TBitmap"), a 32-bit little-endian length
// L, then L bytes of the file (a JPEG file or a .bmp file). An empty class
// name (the single byte 00) is no picture.
class TPicture {
public:
    TGraphic* Graphic() const { return graphic_.get(); }
    void SetGraphic(std::unique_ptr<TGraphic> graphic);
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }
    // Decodes the layout above; throws Exception on anything else.
    void LoadFromData(const std::vector<unsigned char>& data);

    std::function<void()> OnChange;

private:
    std::unique_ptr<TGraphic> graphic_;
};

class TImage : public TControl {
public:
    explicit TImage(TComponent* Owner);

    TPicture* Picture() { return &picture_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool Stretch() const { return stretch_; }
    void SetStretch(bool stretch);
    bool Center() const { return center_; }
    void SetCenter(bool center);

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    bool AutoSizeExtent(int& width, int& height) const override;

private:
    TPicture picture_;
    bool stretch_ = false;
    bool center_ = false;
};

// Calls OnTimer every Interval milliseconds while Enabled (the default). Ticks
// come from the message loop, also inside ProcessMessages and modal loops; a
// tick that comes while OnTimer still runs is dropped.
class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* Owner);
    ~TTimer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    TNotifyEvent OnTimer;

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void Loaded() override;

private:
    void Update();
    void Tick();
    std::unique_ptr<vcl::detail::TimerPeer> timer_;
    bool enabled_ = true;
    int interval_ = 1000;
    bool inTick_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
