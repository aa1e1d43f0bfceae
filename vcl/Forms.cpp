/*
 * Implements the form: a top-level window holding an optional menu bar above a client area, with
 * its sizes, showing, modal running, closing, painting and property reading. Window events arrive
 * through WindowEvents and end in the form's own methods, which fire the user's handlers. While
 * Loading(), setters mostly just record values, and Loaded() applies them together once menu and
 * client size are known. The window's modalLoop pointer links ShowModal() to whatever ends it:
 * Close(), hiding or destruction.
 */
#include "Forms.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "Menus.h"
#include "detail/ControlPeer.h"
#include "detail/Dispatch.h"
#include "detail/FormReader.h"
#include "detail/FormWindow.h"
#include "detail/MenuPeer.h"
#include "detail/PropertyReaders.h"
#include "detail/QtGraphics.h"
#include "detail/ReadContext.h"

using vcl::detail::PropValue;

namespace {

void BringToFront(QWidget* w)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;  // it has no stacking
    w->raise();
    w->activateWindow();
}

// A form's window; the toolkit must be running before any widget is made.
vcl::detail::FormWindow* NewFormWindow()
{
    Application->Initialize();
    return new vcl::detail::FormWindow;
}

}  // namespace

// Passes events from the window and client area to the form it belongs to. The form owns it, and
// both widgets point to it until the form's destructor clears them.
class TForm::WindowEvents final : public vcl::detail::FormEvents {
public:
    explicit WindowEvents(TForm& form) : form_(form) {}
    TForm* Form() override { return &form_; }
    void WindowResized() override { form_.LayoutWindow(); }
    void WindowMoved() override
    {
        const QWidget* w = form_.window_;
        form_.StoreBounds(w->x(), w->y(), w->width(), w->height());
    }
    void CloseRequested() override { vcl::detail::Dispatch([this] { form_.Close(); }); }
    void WindowHidden() override { form_.WindowHidden(); }
    void PaintClient() override { form_.PaintClient(); }
    void ClientResized() override { form_.ClientResized(); }
    void ClientMouse(bool down, TMouseButton button, TShiftState shift, int x, int y) override
    {
        form_.MouseEvent(down, button, shift, x, y);
    }

private:
    TForm& form_;
};

// ---------------------------------------------------------------------------
TForm* GetParentForm(const TControl* control)
{
    // Climbs to the topmost control. The result is null for a null control or when the top of the
    // chain is not a form.
    const TControl* c = control;
    while (c && c->Parent()) c = c->Parent();
    return const_cast<TForm*>(dynamic_cast<const TForm*>(c));
}

// Members are initialised in the order the class declares them, whatever this list says: window_
// must be declared before client_, which takes it as parent.
TForm::TForm(TComponent* Owner)
    : TWinControl(Owner, vcl::detail::MakePeer(NewFormWindow())),
      events_(std::make_unique<WindowEvents>(*this)),
      window_(vcl::detail::WidgetAs<vcl::detail::FormWindow>(*this)),
      client_(new vcl::detail::ClientArea(window_)),
      canvas_(std::make_unique<TCanvas>())
{
    vcl::detail::ControlAccess::Peer(*this).client = client_;
    window_->events = events_.get();
    client_->events = events_.get();
    StoreVisible(false);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    StoreBounds(0, 0, 320, 240);
    window_->resize(320, 240);
    canvas_->Font = Font();
    canvas_->Brush.Color = Color();
    LayoutWindow();
}

TForm::~TForm()
{
    // Wakes a ShowModal() still waiting on this form; it then finds its window pointer cleared and
    // returns without touching the form.
    if (window_->modalLoop) window_->modalLoop->quit();
    DestroyComponents();
    if (menu_) SetMenu(nullptr);
    // events_ is destroyed before the base class, so an event arriving during the rest of the
    // teardown has to find null here.
    window_->events = nullptr;
    client_->events = nullptr;
    Application->FormDestroyed(this);
}

// The height depends on the width because a narrow bar may wrap onto more rows. Without a menu or
// a bar it is 0.
int TForm::MenuHeight(int width) const
{
    QMenuBar* bar = menu_ ? vcl::detail::BarOf(*menu_) : nullptr;
    if (!bar) return 0;
    int h = bar->heightForWidth(width);
    // heightForWidth() is not positive when the bar has no width-dependent height; the size hint
    // then serves.
    if (h <= 0) h = bar->sizeHint().height();
    return h;
}

// Fits bar and client area to the window's present size. A 320x240 window with a 22 pixel bar gets
// a client area of 320x218 at 0,22; a window lower than its bar gets height 0, not a negative one.
void TForm::LayoutWindow()
{
    const int w = window_->width(), h = window_->height();
    const int mh = MenuHeight(w);
    if (QMenuBar* bar = menu_ ? vcl::detail::BarOf(*menu_) : nullptr) bar->setGeometry(0, 0, w, mh);
    client_->setGeometry(0, mh, w, std::max(h - mh, 0));
    StoreBounds(window_->x(), window_->y(), w, h);
    Realign();
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    StoreBounds(left, top, width, height);
    // While loading, the bounds are only stored; Loaded() moves and sizes the window.
    if (Loading()) return;
    window_->move(left, top);
    window_->resize(width, height);
    LayoutWindow();
}

// A pending size of -1 means none was read, so 0 remains a valid one.
int TForm::ClientWidth() const { return Loading() && pendingClientWidth_ >= 0 ? pendingClientWidth_ : client_->width(); }

int TForm::ClientHeight() const
{
    return Loading() && pendingClientHeight_ >= 0 ? pendingClientHeight_ : client_->height();
}

void TForm::SetClientWidth(int width)
{
    width = std::max(width, 0);
    if (Loading()) {
        pendingClientWidth_ = width;
        return;
    }
    window_->resize(width, window_->height());
    LayoutWindow();
}

void TForm::SetClientHeight(int height)
{
    height = std::max(height, 0);
    if (Loading()) {
        pendingClientHeight_ = height;
        return;
    }
    // The bar's height is added: a client height of 200 under a 22 pixel bar makes the window 222
    // high.
    window_->resize(window_->width(), height + MenuHeight(window_->width()));
    LayoutWindow();
}

void TForm::SetMenu(TMainMenu* menu)
{
    if (menu == menu_) return;
    // Measured before the bar changes, since these are the sizes to restore at the end.
    const int cw = client_->width(), ch = client_->height();
    if (menu_) {
        vcl::detail::MainMenuPeer& old = vcl::detail::MenuAccess::Peer(*menu_);
        old.detach = nullptr;
        if (old.bar) {
            old.bar->hide();
            // Qt deletes children with their parent, so the bar is released from this window,
            // which it may outlive.
            old.bar->setParent(nullptr);
        }
    }
    menu_ = menu;
    if (menu_) {
        vcl::detail::MainMenuPeer& peer = vcl::detail::MenuAccess::Peer(*menu_);
        // The callback is moved out of the peer before it runs: it calls SetMenu(nullptr) on the
        // other form, which clears peer.detach and would otherwise destroy the function while it
        // is executing. This form's own callback must be set afterwards, or that call would erase
        // it.
        if (auto detach = std::exchange(peer.detach, nullptr)) detach();  // off the form that showed it
        peer.detach = [this] { SetMenu(nullptr); };
        if (peer.bar) {
            peer.bar->setParent(window_);
            peer.bar->show();
        }
    }
    if (Loading()) return;
    window_->resize(cw, ch + MenuHeight(cw));  // the client area keeps its size
    LayoutWindow();
}

// Applies what was recorded during loading. The stored bounds come first, then any client size
// read overrides them: with Width 400, Height 300, ClientWidth 384 and a 22 pixel bar, the client
// area is 384x278 and the window 384x300.
void TForm::Loaded()
{
    window_->move(Left(), Top());
    window_->resize(Width(), Height());
    const int cw = pendingClientWidth_ >= 0 ? pendingClientWidth_ : window_->width();
    const int ch = pendingClientHeight_ >= 0 ? pendingClientHeight_ : window_->height() - MenuHeight(cw);
    pendingClientWidth_ = pendingClientHeight_ = -1;
    window_->resize(cw, ch + MenuHeight(cw));
    LayoutWindow();
    TWinControl::Loaded();
    UpdateTabOrder();
    if (Visible()) {
        // The flag held only the wish read from the resource; Show() sets it again itself and
        // fires OnShow.
        StoreVisible(false);
        Show();
    }
}

// A centred form is centred at every showing; a designed one goes to its
// place the first time and is left where it is afterwards.
void TForm::PlaceOnShow()
{
    QRect area;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        if (QScreen* s = QGuiApplication::primaryScreen()) area = s->availableGeometry();
        break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        // The main form cannot be centred on itself or on a hidden window; those cases use the
        // screen.
        if (TForm* main = Application->MainForm(); main && main != this && main->window_->isVisible())
            area = main->window_->frameGeometry();
        else if (QScreen* s = QGuiApplication::primaryScreen())
            area = s->availableGeometry();
        break;
    case poDesigned:
    case poDefaultSizeOnly:
        if (!placed_) window_->move(Left(), Top());
        placed_ = true;
        return;
    default:
        return;
    }
    // With no screen the area stays invalid and the window is not moved.
    if (area.isValid()) window_->CentreIn(area);
}

void TForm::SetVisible(bool visible)
{
    if (Loading()) {
        StoreVisible(visible);  // shown once loaded
        return;
    }
    if (visible)
        Show();
    else
        Hide();
}

void TForm::Show()
{
    // Showing a visible form only raises it; OnShow does not fire again.
    if (window_->isVisible()) {
        BringToFront(window_);
        return;
    }
    PlaceOnShow();
    // These border styles do not let the user resize, so the window is fixed at the size it has
    // now.
    if (borderStyle_ == bsSingle || borderStyle_ == bsDialog || borderStyle_ == bsToolWindow)
        window_->setFixedSize(window_->size());
    // Set before OnShow so that a Hide() in the handler can clear it, which the check below
    // notices.
    StoreVisible(true);
    vcl::detail::Fire(OnShow, this);
    if (!Visible()) return;  // OnShow hid it again
    window_->show();
    BringToFront(window_);
    window_->KeepCentred();   // the frame may be known only now
}

void TForm::Hide()
{
    StoreVisible(false);
    // Hiding a form that is not on screen, as from within OnShow, clears the flag without firing
    // OnHide.
    if (!window_->isVisible()) return;
    window_->hide();
    vcl::detail::Fire(OnHide, this);
}

void TForm::WindowHidden()
{
    StoreVisible(false);
    // Any hide reported here also ends a running ShowModal(), even one that did not go through
    // Close().
    if (window_->modalLoop) window_->modalLoop->quit();
}

void TForm::Close()
{
    // A modal form closed without a result, as by its title bar button, counts as cancelled. The
    // result is set before OnClose, so the handler can read it.
    if (window_->modalLoop && modalResult_ == mrNone) modalResult_ = mrCancel;
    TCloseAction action = caHide;
    if (!vcl::detail::Fire(OnClose, this, action) || action == caNone) {
        // The close was refused. The result goes back to mrNone, without which ShowModal() would
        // end at its next check.
        if (window_->modalLoop) modalResult_ = mrNone;
        return;
    }
    // Closing the main form ends the application, whichever action other than caNone OnClose
    // chose. While it runs modally it closes like any other form.
    if (Application->MainForm() == this && !window_->modalLoop) {
        Application->Terminate();
        return;
    }
    if (action == caMinimize)
        window_->showMinimized();
    else
        Hide();
    if (action == caFree) Release();
}

void TForm::SetModalResult(TModalResult result)
{
    modalResult_ = result;
    // Setting mrNone never closes the form; any other result closes it only while it is modal.
    if (window_->modalLoop && result != mrNone) Close();
}

TModalResult TForm::ShowModal()
{
    if (window_->isVisible() || window_->modalLoop) throw Exception("Cannot make a visible window modal");
    Application->Initialize();
    window_->setWindowModality(Qt::ApplicationModal);
    modalResult_ = mrNone;
    QEventLoop loop;
    window_->modalLoop = &loop;
    // Handlers run inside the loop may destroy the form. This pointer turns null with the window,
    // and is a local so that it can still be read then.
    QPointer<QWidget> alive(window_);
    Show();
    // A loop that quits while the form is still visible and has no result is entered again. If
    // OnShow hid the form or set a result, it is not entered at all.
    while (alive && window_->isVisible() && modalResult_ == mrNone) {
        if (loop.exec() != 0) break;  // the application quit
    }
    // The form is gone, so no member may be touched from here on.
    if (!alive) return mrCancel;
    // The loop is a local of this call; the pointer must be cleared before it goes out of scope.
    window_->modalLoop = nullptr;
    if (window_->isVisible()) Hide();
    window_->setWindowModality(Qt::NonModal);
    if (modalResult_ == mrNone) modalResult_ = mrCancel;
    return modalResult_;
}

// Deletion waits for the event loop, so a handler of this form can call it and return normally. If
// the window is destroyed first, or Release() was called twice, the pointer is null and nothing is
// deleted again.
void TForm::Release()
{
    QPointer<QWidget> alive(window_);
    QTimer::singleShot(0, qApp, [alive, this] {
        if (alive) delete this;
    });
}

void TForm::Repaint()
{
    if (!window_->isVisible()) return;
    // repaint() paints at once and would re-enter PaintClient() from OnPaint; update() queues a
    // later paint instead.
    if (painting_)
        client_->update();
    else
        client_->repaint();
}

void TForm::Invalidate() { client_->update(); }

void TForm::PaintClient()
{
    QPainter p(client_);
    // The client area is opaque to Qt, so this fill is what erases the old picture before OnPaint
    // draws.
    p.fillRect(client_->rect(), vcl::detail::ColorToQColor(Color()));
    painting_ = true;
    const vcl::detail::PaintGuard guard;
    {
        // Ties the form's canvas to this painter for the handler only. The inner block releases it
        // while the painter still exists.
        const vcl::detail::CanvasTarget target(*canvas_, p);
        vcl::detail::Fire(OnPaint, this);
    }
    painting_ = false;
}

void TForm::ClientResized()
{
    // Controls are realigned first, so OnResize sees their new places.
    Realign();
    vcl::detail::Fire(OnResize, this);
}

void TForm::MouseEvent(bool down, TMouseButton button, TShiftState shift, int x, int y)
{
    vcl::detail::Fire(down ? OnMouseDown : OnMouseUp, this, button, shift, x, y);
}

void TForm::CaptionChanged() { window_->setWindowTitle(QString::fromStdString(Caption())); }

void TForm::FontChanged()
{
    TWinControl::FontChanged();
    // The canvas follows the form's font, replacing one a handler may have set on it.
    canvas_->Font = Font();
}

void TForm::ColorChanged()
{
    TWinControl::ColorChanged();
    canvas_->Brush.Color = Color();
    client_->update();
}

// Matches names without regard to case and passes what it does not know to the base class. The
// setters called here see Loading() while a resource is read, so the order of properties in the
// text does not matter for the client size.
void TForm::ReadProperty(const std::string& name, const PropValue& value, vcl::detail::ReadContext& context)
{
    if (SameText(name, "ClientWidth")) {
        SetClientWidth(vcl::detail::ReadSize(value));
    } else if (SameText(name, "ClientHeight")) {
        SetClientHeight(vcl::detail::ReadSize(value));
    } else if (SameText(name, "Position")) {
        SetPosition(value.AsEnum<TPosition>({{"poDesigned", poDesigned},
                                             {"poDefault", poDefault},
                                             {"poDefaultPosOnly", poDefaultPosOnly},
                                             {"poDefaultSizeOnly", poDefaultSizeOnly},
                                             {"poScreenCenter", poScreenCenter},
                                             {"poDesktopCenter", poDesktopCenter},
                                             {"poMainFormCenter", poMainFormCenter},
                                             {"poOwnerFormCenter", poOwnerFormCenter}}));
    } else if (SameText(name, "BorderStyle")) {
        SetBorderStyle(value.AsEnum<TFormBorderStyle>({{"bsNone", bsNone},
                                                       {"bsSingle", bsSingle},
                                                       {"bsSizeable", bsSizeable},
                                                       {"bsDialog", bsDialog},
                                                       {"bsToolWindow", bsToolWindow},
                                                       {"bsSizeToolWin", bsSizeToolWin}}));
    } else if (SameText(name, "Menu")) {
        context.Reference(value, [this](TComponent* c) {
            // The referenced component is checked by its real type, so naming a button here raises
            // an error.
            auto* m = dynamic_cast<TMainMenu*>(c);
            if (!m) throw Exception("'" + c->Name() + "' is not a TMainMenu");
            SetMenu(m);
        });
    } else if (SameText(name, "PixelsPerInch")) {
        PixelsPerInch = value.AsInt();
    } else if (SameText(name, "TextHeight")) {
        TextHeight = value.AsInt();
    } else if (SameText(name, "BorderIcons")) {
        // Each element is wrapped as an identifier to go through AsEnum. The result is dropped:
        // the form keeps nothing of its border icons.
        for (const std::string& id : value.AsSet()) {
            PropValue v;
            v.kind = vcl::detail::ValueKind::Ident;
            v.text = id;
            v.AsEnum<int>({{"biSystemMenu", 0}, {"biMinimize", 1}, {"biMaximize", 2}, {"biHelp", 3}});
        }
    } else if (SameText(name, "OldCreateOrder") || SameText(name, "Scaled")) {
        // Read for its check alone: the value must be True or False but is not stored.
        value.AsBool();
    } else if (SameText(name, "OnCreate")) {
        OnCreate = context.NotifyHandler(value);
    } else if (SameText(name, "OnShow")) {
        OnShow = context.NotifyHandler(value);
    } else if (SameText(name, "OnHide")) {
        OnHide = context.NotifyHandler(value);
    } else if (SameText(name, "OnPaint")) {
        OnPaint = context.NotifyHandler(value);
    } else if (SameText(name, "OnResize")) {
        OnResize = context.NotifyHandler(value);
    } else if (SameText(name, "OnMouseDown")) {
        OnMouseDown = context.MouseHandler(value);
    } else if (SameText(name, "OnMouseUp")) {
        OnMouseUp = context.MouseHandler(value);
    } else if (SameText(name, "OnClose")) {
        OnClose = context.CloseHandler(value);
    } else {
        TWinControl::ReadProperty(name, value, context);
    }
}
