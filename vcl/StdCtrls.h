#pragma once
// Labels, push buttons and check boxes.

#include "Controls.h"

// Text; with AutoSize (the default) its size follows the caption and font.
// '&' marks an underlined access letter, "&&" is an ampersand.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* Owner);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    TNotifyEvent OnClick;

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void CaptionChanged() override;
    void ColorChanged() override;
    bool AutoSizeExtent(int& width, int& height) const override;

private:
    TAlignment alignment_ = taLeftJustify;
    bool wordWrap_ = false;
    bool transparent_ = false;
};

// A push button; '&' in the caption marks the access letter.
class TButton : public TControl {
public:
    explicit TButton(TComponent* Owner);

    // As the user's click: OnClick through the dispatch point, then the modal
    // result. A disabled button ignores it.
    void Click();
    // When not mrNone, a click sets it as the modal result of the button's form.
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    bool Default() const { return default_; }
    void SetDefault(bool value);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool value) { cancel_ = value; }

    TNotifyEvent OnClick;

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void CaptionChanged() override;

private:
    void Clicked();
    int modalResult_ = 0;
    bool default_ = false;
    bool cancel_ = false;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// A check box. OnClick runs when the user toggles it.
class TCheckBox : public TControl {
public:
    explicit TCheckBox(TComponent* Owner);

    bool Checked() const { return State() == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const;
    void SetAllowGrayed(bool allow);

    // As the user's click: moves to the next state and runs OnClick through
    // the dispatch point. A disabled box ignores it.
    void Click();

    TNotifyEvent OnClick;

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void CaptionChanged() override;
};
