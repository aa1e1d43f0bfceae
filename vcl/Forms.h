#pragma once
// Forms, with the application object (Application.h) and form tables (FormTable.h).
//
// A form class names its components and handlers in a table and reads its
// layout from a text form resource in its constructor:
//
//   class TAboutForm : public TForm {
//   public:
//       explicit TAboutForm(TComponent* Owner);
//       TLabel* Label1 = nullptr;
//       TButton* OKButton = nullptr;
//       void OKButtonClick(TObject* Sender);
//   };
//
//   static const TFormTable<TAboutForm> AboutTable{
//       "TAboutForm",
//       {VCL_MEMBER(TAboutForm, Label1), VCL_MEMBER(TAboutForm, OKButton)},
//       {VCL_HANDLER(TAboutForm, OKButtonClick)}};
//
//   TAboutForm::TAboutForm(TComponent* Owner) : TForm(Owner)
//   {
//       LoadForm(*this, ":/forms/AboutU.dfm", AboutTable);
//   }

#include <memory>
#include <string>

#include "Application.h"
#include "Classes.h"
#include "Controls.h"
#include "FormTable.h"
#include "Graphics.h"
#include "SysUtils.h"

class TMainMenu;

// ---------------------------------------------------------------------------
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

using TModalResult = int;
constexpr TModalResult mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5,
                       mrYes = 6, mrNo = 7;

namespace vcl::detail {
class FormWindow;
class ClientArea;
}

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* Owner);
    ~TForm() override;

    // Left, Top, Width and Height are the window's place and outer size
    // (menu bar included, the window manager's frame not). The client area is
    // what lies below the menu bar.
    void SetBounds(int left, int top, int width, int height) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int width) override;
    void SetClientHeight(int height) override;

    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style) { borderStyle_ = style; }
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);

    // Valid for drawing while OnPaint runs.
    TCanvas* Canvas() const { return canvas_.get(); }

    // Show raises OnShow before the window is on screen.
    void SetVisible(bool visible) override;
    void Show();
    void Hide();
    // Runs OnClose; unless it answers caNone the form hides, and closing the
    // main form ends the application.
    void Close();
    // Shows the form modally and handles messages until it is closed or its
    // ModalResult is set; returns ModalResult (mrCancel when closed).
    TModalResult ShowModal();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result);
    // Destroys the form once control is back in the message loop.
    void Release();
    void Repaint() override;
    void Invalidate() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnPaint;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TCloseEvent OnClose;

    int PixelsPerInch = 96;
    int TextHeight = 13;

protected:
    void ReadProperty(const std::string& name, const vcl::detail::PropValue& value,
                      vcl::detail::ReadContext& context) override;
    void Loaded() override;
    void CaptionChanged() override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    class WindowEvents;   // what the windows report, passed on to the form
    int MenuHeight(int width) const;
    void LayoutWindow();
    void PlaceOnShow();
    void PaintClient();
    void ClientResized();
    void MouseEvent(bool down, TMouseButton button, TShiftState shift, int x, int y);
    void WindowHidden();

    std::unique_ptr<WindowEvents> events_;
    vcl::detail::FormWindow* window_;
    vcl::detail::ClientArea* client_;
    std::unique_ptr<TCanvas> canvas_;
    TMainMenu* menu_ = nullptr;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    bool placed_ = false;   // shown at its designed place once
    int pendingClientWidth_ = -1;
    int pendingClientHeight_ = -1;
    bool painting_ = false;
    TModalResult modalResult_ = mrNone;
};

// The form a control sits on, or null.
TForm* GetParentForm(const TControl* control);
