// Forms on screen: geometry, alignment, painting, the mouse and modality.

#include <gtest/gtest.h>

#include <QImage>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "ModalWatcher.h"
#include "test_form_fixture.h"

using vcl::testing::ModalWatcher;
using vcl::testing::WaitUntil;

namespace {
QRect Geometry(const TControl* c) { return QRect(c->Left(), c->Top(), c->Width(), c->Height()); }
}  // namespace

TEST(Form, OpensWithTheClientAreaTheResourceGives)
{
    TTestForm form(Application);
    EXPECT_EQ(form.ClientWidth(), 614);
    EXPECT_EQ(form.ClientHeight(), 475);
    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return form.Widget()->isVisible(); }));
    EXPECT_EQ(form.ClientWidth(), 614);
    EXPECT_EQ(form.ClientHeight(), 475);
    EXPECT_EQ(form.ClientWidget()->size(), QSize(614, 475));
    const int menu = form.MainMenu1->Bar()->height();
    EXPECT_GT(menu, 0);
    EXPECT_EQ(form.ClientWidget()->y(), menu) << "the client area starts below the menu bar";
    EXPECT_EQ(form.Height(), 475 + menu);
    EXPECT_EQ(form.Width(), 614);
    // Centred on the desktop.
    const QRect desk = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_NEAR(form.Widget()->geometry().center().x(), desk.center().x(), 1);
}

TEST(Form, AlignsTopThenRightThenClient)
{
    TTestForm form(Application);
    EXPECT_EQ(Geometry(form.TopPanel), QRect(0, 0, 614, 57));
    EXPECT_EQ(Geometry(form.SidePanel), QRect(416, 57, 198, 418));
    EXPECT_EQ(Geometry(form.Bar), QRect(1, 1, 612, 55)) << "inside the panel's bevel";
    EXPECT_EQ(Geometry(form.InnerPanel), QRect(16, 8, 169, 97)) << "not aligned: where the resource puts it";
    EXPECT_EQ(form.SidePanel->Widget()->geometry(), QRect(416, 57, 198, 418));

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
    const int afterShow = resizes;
    form.Widget()->resize(800, form.Widget()->height() + 40);  // as the window manager does
    EXPECT_GT(resizes, afterShow);
    EXPECT_EQ(form.ClientWidth(), 800);
    EXPECT_EQ(form.ClientHeight(), 515);
    EXPECT_EQ(Geometry(form.SidePanel), QRect(602, 57, 198, 458));
}

TEST(Form, FocusFollowsTheTabOrder)
{
    TTestForm form(Application);
    // SecondBox comes first in the text but has TabOrder 2.
    EXPECT_EQ(form.FirstBox->Widget()->nextInFocusChain(), form.SecondBox->Widget());
    EXPECT_EQ(form.SecondBox->Widget()->nextInFocusChain(), form.Slider->Widget());
    EXPECT_EQ(form.Slider->Widget()->nextInFocusChain(), form.GoButton->Widget());
}

TEST(Form, OnShowRunsBeforeTheWindowIsOnScreen)
{
    TTestForm form(Application);
    form.Show();
    EXPECT_EQ(form.calls, (std::vector<std::string>{"FormShow"}));
    EXPECT_EQ(form.lastSender, &form);
    EXPECT_FALSE(form.visibleAtShow);
    EXPECT_TRUE(form.Widget()->isVisible());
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
    EXPECT_EQ(form.paints, before + 1);
    EXPECT_EQ(form.Canvas()->Painter(), nullptr) << "the canvas is detached after the paint";

    // What OnPaint drew on the canvas is on the client area, over its colour.
    const QImage shot = form.ClientWidget()->grab().toImage();
    EXPECT_EQ(QColor(shot.pixel(15, 75)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(shot.pixel(10, 70)), QColor(0, 0, 0)) << "the default pen outlines it";
    EXPECT_EQ(QColor(shot.pixel(200, 200)), ColorToQColor(clBtnFace));
}

TEST(Form, ALabelChangedInOnPaintRepaintsOnlyItsPanel)
{
    TTestForm form(Application);
    std::string turn = "Black...";
    form.OnPaint = [&](TObject*) {
        ++form.paints;
        form.Title->SetCaption(turn);
    };
    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return form.paints > 0; }));
    WaitUntil([] { return false; }, 50);
    const int settled = form.paints;
    turn = "White...";
    form.Refresh();
    EXPECT_EQ(form.Title->Caption(), "White...");
    WaitUntil([] { return false; }, 50);
    EXPECT_EQ(form.paints, settled + 1);
}

TEST(Form, MouseUpArrivesInClientCoordinatesEvenOutsideTheWindow)
{
    TTestForm form(Application);
    form.Show();
    QWindow* win = form.Widget()->windowHandle();
    ASSERT_NE(win, nullptr);
    const int menu = form.ClientWidget()->y();

    QTest::mousePress(win, Qt::LeftButton, {}, QPoint(100, menu + 150));
    QTest::mouseRelease(win, Qt::LeftButton, {}, QPoint(100, menu + 150));
    ASSERT_EQ(form.mouseUps.size(), 1u);
    EXPECT_EQ(form.mouseUps[0].button, mbLeft);
    EXPECT_EQ(form.mouseUps[0].x, 100);
    EXPECT_EQ(form.mouseUps[0].y, 150);

    // Pressed over the board, released below the window: still reported.
    QTest::mousePress(win, Qt::RightButton, Qt::ShiftModifier, QPoint(50, menu + 60));
    QTest::mouseRelease(win, Qt::RightButton, Qt::ShiftModifier, QPoint(30, menu + 600));
    ASSERT_EQ(form.mouseUps.size(), 2u);
    EXPECT_EQ(form.mouseUps[1].button, mbRight);
    EXPECT_TRUE(form.mouseUps[1].shift.Contains(ssShift));
    EXPECT_EQ(form.mouseUps[1].x, 30);
    EXPECT_EQ(form.mouseUps[1].y, 600);

    // A click on a panel is the panel's, not the form's.
    QTest::mouseClick(win, Qt::LeftButton, {}, QPoint(500, menu + 300));
    EXPECT_EQ(form.mouseUps.size(), 2u);
}

TEST(Form, CloseAsksOnClose)
{
    TTestForm form(Application);
    form.Show();
    form.closeAnswer = caNone;
    form.Close();
    EXPECT_TRUE(form.Widget()->isVisible());
    form.closeAnswer = caHide;
    form.Close();
    EXPECT_FALSE(form.Widget()->isVisible());
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.calls, (std::vector<std::string>{"FormShow", "FormClose", "FormClose"}));
}

namespace {
// A dialog form: its OK button closes it.
class TDialogForm : public TForm {
public:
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
    void OKButtonClick(TObject*) { Close(); }
    static const TFormTable<TDialogForm> Table;
};
const TFormTable<TDialogForm> TDialogForm::Table{
    "TDialogForm", {VCL_MEMBER(TDialogForm, OKButton)}, {VCL_HANDLER(TDialogForm, OKButtonClick)}};
}  // namespace

TEST(Form, ShowModalRunsItsOwnLoopWhileTheMainFormLivesOn)
{
    TTestForm main(Application);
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
    ModalWatcher watcher([&](QWidget* w) {
        wasModal = (w == dialog.Widget());
        // Let the main form's timer tick a few times, then press OK.
        QTimer::singleShot(50, [&] { static_cast<QPushButton*>(dialog.OKButton->Widget())->click(); });
    });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(dialog.Widget()->isVisible());
    EXPECT_GE(ticks, 3);
    EXPECT_GT(main.paints, paintsBefore);

    // It can be shown again, as it was left.
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
    EXPECT_EQ(watcher.WindowsSeen(), 2);
}
