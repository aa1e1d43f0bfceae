#pragma once
// The application object and forms.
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

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Classes.h"
#include "Controls.h"
#include "Graphics.h"
#include "SysUtils.h"

class TForm;
class TMainMenu;

// ---------------------------------------------------------------------------
class TApplication : public TComponent {
public:
    TApplication();

    // Creates the Qt application when there is none yet; safe to call again.
    void Initialize();
    // The caption of message boxes and of the error box.
    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title) { title_ = title; }

    // Creates a form owned by the application; the first one created is the
    // main form, and closing it ends Run.
    template <class F>
    void CreateForm(F*& reference)
    {
        Initialize();
        reference = new F(this);
        if (!mainForm_) mainForm_ = reference;
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows the main form and handles messages until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }

    // The error box: the message (a full stop added when its last character
    // comes after '.'), a stop icon, an OK button and the title as caption.
    void ShowException(const std::exception& e);

    // Handles the waiting messages. Cheap enough to call at every leaf of a
    // search: the clock is read only every few dozen calls, and the queue is
    // pumped at most once per millisecond.
    void ProcessMessages()
    {
        if (--countdown_ <= 0) CheckMessages();
    }

private:
    friend class TForm;
    friend bool vcl::detail::Dispatch(const std::function<void()>&) noexcept;
    friend int RunGuarded(int argc, char** argv, const std::function<void()>& startUp);
    void CheckMessages();
    void FormDestroyed(TForm* form);
    void Shutdown();

    using Clock = std::chrono::steady_clock;
    int countdown_ = 1;
    int stride_ = 1;
    Clock::time_point lastCheck_{};
    Clock::time_point lastPump_{};
    std::string title_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool running_ = false;
    bool ownsQt_ = false;
    bool initialized_ = false;
};

// The one application object; it lives as long as the process.
extern TApplication* const Application;

// What main() runs: initialises with the command line, runs startUp
// (Initialize, SetTitle, CreateForm..., Run), shows an exception escaping it
// in the error box, destroys the forms and returns 0.
int RunGuarded(int argc, char** argv, const std::function<void()>& startUp);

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
    friend class vcl::detail::FormWindow;
    friend class vcl::detail::ClientArea;
    friend class TMainMenu;
    int MenuHeight(int width) const;
    void LayoutWindow();
    void PlaceOnFirstShow();
    void PaintClient();
    void ClientResized();
    void MouseEvent(bool down, TMouseButton button, TShiftState shift, int x, int y);
    void WindowHidden();

    vcl::detail::FormWindow* window_;
    vcl::detail::ClientArea* client_;
    std::unique_ptr<TCanvas> canvas_;
    TMainMenu* menu_ = nullptr;
    TPosition position_ = poDesigned;
    TFormBorderStyle borderStyle_ = bsSizeable;
    bool placed_ = false;
    int pendingClientWidth_ = -1;
    int pendingClientHeight_ = -1;
    bool painting_ = false;
    TModalResult modalResult_ = mrNone;
};

// The form a control sits on, or null.
TForm* GetParentForm(const TControl* control);

// ---------------------------------------------------------------------------
// Binding a form class to its resource.
namespace vcl::detail {
using AnyHandler = std::variant<TNotifyEvent, TMouseEvent, TCloseEvent>;

class FormBinder {
public:
    enum class Bind { Done, NoMember, WrongType };
    virtual ~FormBinder() = default;
    virtual const char* ClassName() const = 0;
    virtual Bind BindMember(const std::string& name, TComponent* component) const = 0;
    virtual bool FindHandler(const std::string& name, AnyHandler& handler) const = 0;
};

// Reads the resource (a Qt resource path such as ":/forms/MainU.dfm", or a file)
// into the form: creates its components, sets their properties and binds them.
void ReadForm(TForm& form, const std::string& resource, const FormBinder& binder);
void ReadFormText(TForm& form, std::string_view text, const std::string& resource, const FormBinder& binder);
}  // namespace vcl::detail

template <class F>
struct TFormTable {
    // A pointer to a component member: `TButton* TMyForm::*`.
    struct Member {
        template <class C>
        Member(const char* n, C* F::*member)
            : name(n), bind([member](F& form, TComponent* c) {
                  auto* typed = dynamic_cast<C*>(c);
                  if (!typed) return false;
                  form.*member = typed;
                  return true;
              })
        {
        }
        const char* name;
        std::function<bool(F&, TComponent*)> bind;
    };
    // A handler: notify, mouse or close signature.
    struct Handler {
        Handler(const char* n, void (F::*h)(TObject*))
            : name(n), bind([h](F& f) -> vcl::detail::AnyHandler {
                  return TNotifyEvent([&f, h](TObject* s) { (f.*h)(s); });
              })
        {
        }
        Handler(const char* n, void (F::*h)(TObject*, TMouseButton, TShiftState, int, int))
            : name(n), bind([h](F& f) -> vcl::detail::AnyHandler {
                  return TMouseEvent([&f, h](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
                      (f.*h)(s, b, sh, x, y);
                  });
              })
        {
        }
        Handler(const char* n, void (F::*h)(TObject*, TCloseAction&))
            : name(n), bind([h](F& f) -> vcl::detail::AnyHandler {
                  return TCloseEvent([&f, h](TObject* s, TCloseAction& a) { (f.*h)(s, a); });
              })
        {
        }
        const char* name;
        std::function<vcl::detail::AnyHandler(F&)> bind;
    };

    const char* className;  // the root object's class in the resource
    std::vector<Member> members;
    std::vector<Handler> handlers;
};

#define VCL_MEMBER(Class, Name) TFormTable<Class>::Member(#Name, &Class::Name)
#define VCL_HANDLER(Class, Name) TFormTable<Class>::Handler(#Name, &Class::Name)

namespace vcl::detail {
bool SameIdent(std::string_view a, std::string_view b);

template <class F>
class TableBinder final : public FormBinder {
public:
    TableBinder(F& form, const TFormTable<F>& table) : form_(form), table_(table) {}
    const char* ClassName() const override { return table_.className; }
    Bind BindMember(const std::string& name, TComponent* c) const override
    {
        for (const auto& m : table_.members)
            if (SameIdent(m.name, name)) return m.bind(form_, c) ? Bind::Done : Bind::WrongType;
        return Bind::NoMember;
    }
    bool FindHandler(const std::string& name, AnyHandler& handler) const override
    {
        for (const auto& h : table_.handlers)
            if (SameIdent(h.name, name)) {
                handler = h.bind(form_);
                return true;
            }
        return false;
    }

private:
    F& form_;
    const TFormTable<F>& table_;
};
}  // namespace vcl::detail

// Reads the form's resource; call it in the form class's constructor. Throws
// Exception "<resource>, line <n>: ..." when the resource does not fit the class.
template <class F>
void LoadForm(F& form, const std::string& resource, const TFormTable<F>& table)
{
    vcl::detail::TableBinder<F> binder(form, table);
    vcl::detail::ReadForm(form, resource, binder);
}

// The same from text held in memory; resource names it in messages.
template <class F>
void LoadFormText(F& form, std::string_view text, const std::string& resource, const TFormTable<F>& table)
{
    vcl::detail::TableBinder<F> binder(form, table);
    vcl::detail::ReadFormText(form, text, resource, binder);
}
