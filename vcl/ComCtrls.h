/*
 * Declares two controls that show a position within a range, one that the user can move and one
 * that only displays. Both take their settings from code or from a form resource through
 * ReadProperty, and Loaded brings the widget in line once the resource has been read. They keep
 * range and position in their own fields, so these can be set before the widget is ready for them.
 */
#pragma once
// Track bars and progress bars.

#include "Controls.h"

enum TTrackBarOrientation { trHorizontal, trVertical };
// Each name covers both orientations: bottom or top for a horizontal bar, right or left for a
// vertical one.
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
// tsNone hides the ticks; the other two draw them alike, at the Frequency interval.
enum TTickStyle { tsNone, tsAuto, tsManual };

// A slider from Min to Max with a tick every Frequency values, below it by
// default. OnChange runs whenever Position changes, by mouse, keyboard or code.
class TTrackBar : public TControl {
public:
    explicit TTrackBar(TComponent* Owner);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const;
    void SetPosition(int value);
    int Frequency() const { return frequency_; }
    void SetFrequency(int value);
    TTickMark TickMarks() const { return tickMarks_; }
    void SetTickMarks(TTickMark marks);
    TTickStyle TickStyle() const { return tickStyle_; }
    void SetTickStyle(TTickStyle style);
    TTrackBarOrientation Orientation() const { return orientation_; }
    void SetOrientation(TTrackBarOrientation orientation);
    int PageSize() const;
    void SetPageSize(int value);
    int LineSize() const;
    void SetLineSize(int value);

    TNotifyEvent OnChange;

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void Loaded() override;

private:
    // Has no effect while loading, unlike ApplyTicks.
    void ApplyRange();
    void ApplyTicks();
    int min_ = 0, max_ = 10, position_ = 0;
    int frequency_ = 1;
    TTickMark tickMarks_ = tmBottomRight;
    TTickStyle tickStyle_ = tsAuto;
    TTrackBarOrientation orientation_ = trHorizontal;
};

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TComponent* Owner);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Position() const { return position_; }
    // Kept within Min..Max.
    void SetPosition(int value);

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void Loaded() override;

private:
    void Apply();
    int min_ = 0, max_ = 100, position_ = 0;
};
