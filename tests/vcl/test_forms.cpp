// Forms on screen: geometry, alignment, painting, the mouse and modality.

#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "ModalWatcher.h"
#include "detail/ControlPeer.h"
#include "detail/MenuPeer.h"
#include "detail/QtGraphics.h"
#include "detail/Peers.h"
#include "test_form_fixture.h"

using namespace vcl::detail;
using namespace vcl::testing;

using vcl::testing::ModalWatcher;
using vcl::testing::WaitUntil;

namespace {
// The bounds as the control's own properties give them, relative to its parent. Where the Qt
// widget matters too, its geometry is compared separately.
QRect Geometry(const TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }
}  // namespace

TEST(Form, OpensWithTheClientAreaTheResourceGives)
{
    TTestForm form(Application);
    // Checked before and after Show, because the menu bar must add to the window's height and not
    // take its space from the client area.
    EXPECT_EQ(form.ClientWidth(), 614);
    EXPECT_EQ(form.ClientHeight(), 475);
    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return WidgetOf(form)->isVisible(); }));
    EXPECT_EQ(form.ClientWidth(), 614);
    EXPECT_EQ(form.ClientHeight(), 475);
    EXPECT_EQ(ClientWidgetOf(form)->size(), QSize(614, 475));
    // Read from the widget, since the height of a menu bar depends on the style and font in use.
    const int menu = BarOf(*form.MainMenu1)->height();
    EXPECT_GT(menu, 0);
    EXPECT_EQ(ClientWidgetOf(form)->y(), menu) << "the client area starts below the menu bar";
    EXPECT_EQ(form.Height(), 475 + menu);
    EXPECT_EQ(form.Width(), 614);
    // Centred on the desktop.
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    // One pixel of tolerance covers the rounding when the centre of an even or odd width is worked
    // out in whole pixels.
    EXPECT_NEAR(WidgetOf(form)->geometry().center().x(), desk.center().x(), 1);
}

TEST(Form, AlignsTopThenRightThenClient)
{
    TTestForm form(Application);
    // The top panel takes the full width first. The side panel gets the rest of the height, 475 -
    // 57 = 418, and starts at 614 - 198 = 416. The bar fills its panel less one pixel of bevel on
    // each side, 612 by 55.
    EXPECT_EQ(Geometry(form.TopPanel), QRect(0, 0, 614, 57));
    EXPECT_EQ(Geometry(form.SidePanel), QRect(416, 57, 198, 418));
    EXPECT_EQ(Geometry(form.Bar), QRect(1, 1, 612, 55)) << "inside the panel's bevel";
    EXPECT_EQ(Geometry(form.InnerPanel), QRect(16, 8, 169, 97)) << "not aligned: where the resource puts it";
    EXPECT_EQ(WidgetOf(*form.SidePanel)->geometry(), QRect(416, 57, 198, 418));

    // The form is never shown here, so the setters themselves have to realign the controls: 700 -
    // 198 = 502 and 500 - 57 = 443.
    form.SetClientWidth(700);
    form.SetClientHeight(500);
    EXPECT_EQ(Geometry(form.TopPanel), QRect(0, 0, 700, 57));
    EXPECT_EQ(Geometry(form.SidePanel), QRect(502, 57, 198, 443));
    EXPECT_EQ(Geometry(form.Bar), QRect(1, 1, 698, 55));
    EXPECT_EQ(Geometry(form.InnerPanel), QRect(16, 8, 169, 97));

    // A hidden aligned control gives its strip back.
    form.TopPanel->Hide();
    EXPECT_EQ(Geometry(form.SidePanel), QRect(502, 0, 198, 500));
}

TEST(Form, ResizingAShownFormRealignsAndReportsIt)
{
    TTestForm form(Application);
    int resizes = 0;
    form.OnResize = [&](TObject*) {
        ++resizes;
        EXPECT_EQ(form.SidePanel->Left(), form.ClientWidth() - 198) << "aligned before OnResize runs";
    };
    form.Show();
    // Show may raise OnResize itself, so the count is compared with this value and not with a
    // fixed number.
    const int afterShow = resizes;
    WidgetOf(form)->resize(800, WidgetOf(form)->height() + 40);  // as the window manager does
    // There is no wait before this check: Qt delivers the resize event of a visible widget before
    // resize returns. The menu bar keeps its height, so all 40 added pixels go to the client area,
    // 475 + 40 = 515.
    EXPECT_GT(resizes, afterShow);
    EXPECT_EQ(form.ClientWidth(), 800);
    EXPECT_EQ(form.ClientHeight(), 515);
    EXPECT_EQ(Geometry(form.SidePanel), QRect(602, 57, 198, 458));
}

TEST(Form, FocusFollowsTheTabOrder)
{
    TTestForm form(Application);
    // SecondBox comes first in the text but has TabOrder 2.
    EXPECT_EQ(WidgetOf(*form.FirstBox)->nextInFocusChain(), WidgetOf(*form.SecondBox));
    // Qt's own focus chain is checked because the Tab key follows it. Each control must be
    // directly next to the one before, with no other widget in between.
    EXPECT_EQ(WidgetOf(*form.SecondBox)->nextInFocusChain(), WidgetOf(*form.Slider));
    EXPECT_EQ(WidgetOf(*form.Slider)->nextInFocusChain(), WidgetOf(*form.GoButton));
}

TEST(Form, OnShowRunsBeforeTheWindowIsOnScreen)
{
    TTestForm form(Application);
    form.Show();
    EXPECT_EQ(form.calls, (std::vector<std::string>{"FormShow"}));
    EXPECT_EQ(form.lastSender, &form);
    // Recorded inside the handler. Once Show has returned the window is visible, and the order
    // could no longer be seen.
    EXPECT_FALSE(form.visibleAtShow);
    EXPECT_TRUE(WidgetOf(form)->isVisible());
    EXPECT_TRUE(form.Visible());
}

TEST(Form, RefreshPaintsThroughOnPaintBeforeItReturns)
{
    TTestForm form(Application);
    form.Refresh();
    EXPECT_EQ(form.paints, 0) << "a hidden form does not paint";
    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return form.paints > 0; }));
    const int before = form.paints;
    form.Refresh();
    // Exactly one more, with no pass of the message loop in between, so Refresh has painted by
    // itself and only once.
    EXPECT_EQ(form.paints, before + 1);
    EXPECT_EQ(PainterOf(*form.Canvas()), nullptr) << "the canvas is detached after the paint";

    // What OnPaint drew on the canvas is on the client area, over its colour.
    const QImage shot = ClientWidgetOf(form)->grab().toImage();
    // grab() paints the client area once more and so runs OnPaint again. That is why the paint
    // count is read afresh before Invalidate is tried.
    EXPECT_EQ(QColor(shot.pixel(15, 75)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(10, 70)), QColor(0, 0, 0)) << "the default pen outlines it";
    EXPECT_EQ(QColor(shot.pixel(200, 200)), ColorToQColor(clBtnFace));

    // Invalidate asks for a repaint at the next pass of the message loop.
    const int painted = form.paints;
    form.Invalidate();
    EXPECT_EQ(form.paints, painted);
    EXPECT_TRUE(WaitUntil([&] { return form.paints > painted; }));
}

TEST(Form, ALabelChangedInOnPaintRepaintsOnlyItsPanel)
{
    TTestForm form(Application);
    std::string turn = "Black...";
    // Replaces the fixture's handler, so it has to count the paints itself. Setting the caption
    // here asks for a repaint of the label; if that reached the form too, each paint would lead to
    // another.
    form.OnPaint = [&](TObject*) {
        ++form.paints;
        form.Title->SetCaption(turn);
    };
    // Counts the label's paint events.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++paints;
            // False lets the event go on to the label. True would swallow it, and the label would
            // never be drawn.
            return false;
        }
    } label;
    // The counter is destroyed before the form, which is fine because Qt drops a filter when its
    // object goes away.
    WidgetOf(*form.Title)->installEventFilter(&label);
    form.Show();
    // The window's first paint draws the form and then the label on it.
    ASSERT_TRUE(WaitUntil([&] { return form.paints > 0 && label.paints > 0; }));
    const int settled = form.paints;
    turn = "White...";
    const int labelBefore = label.paints;
    form.Refresh();
    EXPECT_EQ(form.Title->Caption(), "White...");
    EXPECT_EQ(form.paints, settled + 1);
    // Once the label has shown the new caption and the updates that setting
    // it asked for are handled, the form has painted no more.
    ASSERT_TRUE(WaitUntil([&] { return label.paints > labelBefore; }));
    // A surplus repaint would arrive as a posted event. Both calls give it the chance to run, or
    // the count below could be compared too early.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(form.paints, settled + 1);
}

TEST(Form, CloseAsksOnClose)
{
    TTestForm form(Application);
    form.Show();
    // The answer set in OnClose decides what Close does: caNone leaves the window open, caHide
    // hides it. The handler is asked both times, hence two FormClose entries.
    form.closeAnswer = caNone;
    form.Close();
    EXPECT_TRUE(WidgetOf(form)->isVisible());
    form.closeAnswer = caHide;
    form.Close();
    EXPECT_FALSE(WidgetOf(form)->isVisible());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.calls, (std::vector<std::string>{"FormShow", "FormClose", "FormClose"}));
}

namespace {
// A dialog form: its OK button closes it.
class TDialogForm : public TForm {
public:
    // Loading in the constructor means OKButton is set before anyone can use the dialog.
    explicit TDialogForm(TComponent* Owner) : TForm(Owner)
    {
        LoadFormText(*this,
                     "object DialogForm: TDialogForm\n"
                     "  Width = 355\n  Height = 189\n  Position = poDesktopCenter\n"
                     "  object OKButton: TButton\n"
                     "    Left = 64\n    Top = 112\n    Width = 89\n    Height = 33\n"
                     "    Caption = 'OK'\n    OnClick = OKButtonClick\n  end\nend",
                     "Dialog.dfm", Table);
    }
    TButton* OKButton = nullptr;
    // Nothing sets a modal result, so closing this way makes ShowModal return mrCancel.
    void OKButtonClick(TObject*) { Close(); }
    static const TFormTable<TDialogForm> Table;
};
const TFormTable<TDialogForm> TDialogForm::Table{
    "TDialogForm", {VCL_MEMBER(TDialogForm, OKButton)}, {VCL_HANDLER(TDialogForm, OKButtonClick)}};
}  // namespace

TEST(Form, ShowModalRunsItsOwnLoopWhileTheMainFormLivesOn)
{
    TTestForm main(Application);
    // The main form has to be visible, as a hidden one does not paint on Refresh.
    main.Show();
    TDialogForm dialog(Application);
    EXPECT_EQ(dialog.Width(), 355);
    EXPECT_EQ(dialog.Height(), 189);

    int ticks = 0;
    main.Ticker->OnTimer = [&](TObject*) {
        ++ticks;
        main.Refresh();
    };
    main.Ticker->SetInterval(2);
    main.Ticker->SetEnabled(true);
    const int paintsBefore = main.paints;
    bool wasModal = false;
    // Has to be in place before ShowModal, which returns only after the dialog has closed. The
    // button press must therefore come from inside the modal loop.
    ModalWatcher watcher([&](TForm* f) {
        wasModal = (f == &dialog);
        // Let the main form's timer tick a few times, then press OK.
        QTimer::singleShot(50, [&] { dialog.OKButton->Click(); });
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(WidgetOf(dialog)->isVisible());
    // At an interval of 2 there is time for many more ticks in 50 milliseconds; asking for just 3
    // leaves room for a slow machine.
    EXPECT_GE(ticks, 3);
    EXPECT_GT(main.paints, paintsBefore);

    // It can be shown again, as it was left.
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    // The same watcher served both runs, and its callback pressed OK each time.
    EXPECT_EQ(watcher.WindowsSeen(), 2);
}
