// The layer as a game's tests use it: public headers and the test support
// only, with input delivered through the window system.

#include <gtest/gtest.h>

// Every public header, so that one that needs Qt fails to compile here.
#include "Application.h"
#include "Classes.h"
#include "ComCtrls.h"
#include "Controls.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "FormTable.h"
#include "Forms.h"
#include "Graphics.h"
#include "Jpeg.h"
#include "Menus.h"
#include "ShellApi.h"
#include "StdCtrls.h"
#include "SysUtils.h"

#include "ModalWatcher.h"
#include "UserInput.h"
#include "test_form_fixture.h"

using vcl::testing::ClickControl;
using vcl::testing::Key;
using vcl::testing::MouseUpAt;
using vcl::testing::PressKey;
using vcl::testing::WaitUntil;

namespace {

// The test form, read from its file, on screen.
class ShownForm : public ::testing::Test {
protected:
    // Showing the form also runs its FormShow handler, which is why the lists of calls expected
    // below begin with "FormShow". The wait lets the window system bring the window up before any
    // input is sent.
    void SetUp() override
    {
        form.Show();
        ASSERT_TRUE(WaitUntil([&] { return form.Showing(); }));
    }
    // A member of the fixture, so every test gets a newly loaded form and no recorded calls or
    // mouse releases carry over from another test.
    TTestForm form{Application, VCL_TEST_FORMS "/TestForm.dfm"};
};

}  // namespace

TEST_F(ShownForm, MouseUpArrivesInClientCoordinatesEvenOutsideTheWindow)
{
    struct Case {
        int x, y;
        TMouseButton button;
        TShiftState shift;
    };
    // The outside points are worked out from the real client size, so they stay outside if the
    // form file changes its size. With a height of 400, the second case releases at y = 525.
    const int w = form.ClientWidth(), h = form.ClientHeight();
    const Case cases[] = {
        {100, 150, mbLeft, {}},             // on the board
        {30, h + 125, mbRight, {ssShift}},  // below the window
        {-20, 40, mbMiddle, {}},            // left of it
        {w + 10, 5, mbLeft, {ssCtrl}},      // beyond the right edge
        {50, -3, mbRight, {}},              // on the menu bar
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        form.mouseUps.clear();
        MouseUpAt(form, c.x, c.y, c.button, c.shift);
        // This must be an ASSERT: the lines after it index mouseUps[0], which does not exist if
        // the release was lost.
        ASSERT_EQ(form.mouseUps.size(), 1u);
        EXPECT_EQ(form.mouseUps[0].button, c.button);
        EXPECT_EQ(form.mouseUps[0].shift.Contains(ssShift), c.shift.Contains(ssShift));
        EXPECT_EQ(form.mouseUps[0].shift.Contains(ssCtrl), c.shift.Contains(ssCtrl));
        EXPECT_EQ(form.mouseUps[0].x, c.x);
        EXPECT_EQ(form.mouseUps[0].y, c.y);
    }
    // A click on a panel is the panel's, not the form's.
    form.mouseUps.clear();
    MouseUpAt(form, 500, 300);
    EXPECT_TRUE(form.mouseUps.empty());
}

TEST_F(ShownForm, TrackBarMovesByKeyboardAndMouseWithinItsRange)
{
    TTrackBar& slider = *form.Slider;
    // The form file starts the slider at 3. The steps below build on one another, so a wrong start
    // would make the later numbers meaningless.
    ASSERT_EQ(slider.Position(), 3);
    PressKey(slider, Key::Right);
    EXPECT_EQ(slider.Position(), 4);
    // One step gives exactly one change event. This is checked before the other keys are pressed,
    // because the list is not cleared and would grow with further changes.
    EXPECT_EQ(form.calls, (std::vector<std::string>{"FormShow", "SliderChange"}));
    EXPECT_EQ(form.lastSender, &slider);
    PressKey(slider, Key::End);
    EXPECT_EQ(slider.Position(), 12);
    // At the maximum, another step to the right is absorbed instead of wrapping or going past 12.
    PressKey(slider, Key::Right);
    EXPECT_EQ(slider.Position(), 12);
    PressKey(slider, Key::PageDown);
    EXPECT_EQ(slider.Position(), 10) << "a page is PageSize (2)";
    PressKey(slider, Key::Home);
    EXPECT_EQ(slider.Position(), 1);

    // The left button on the groove pages toward the point, up to the end.
    const int y = slider.Height() / 2;
    // From 1 in pages of 2 the slider goes 3, 5, 7, 9, 11 and then 12, where the last page is cut
    // short: six clicks. The bound of 8 leaves some slack and ends the loop if the slider stops
    // moving. The way back is 10, 8, 6, 4, 2, 1, also six.
    for (int i = 0; i < 8 && slider.Position() < 12; ++i) ClickControl(slider, slider.Width() - 3, y);
    EXPECT_EQ(slider.Position(), 12);
    ClickControl(slider, slider.Width() - 3, y);
    EXPECT_EQ(slider.Position(), 12);
    for (int i = 0; i < 8 && slider.Position() > 1; ++i) ClickControl(slider, 2, y);
    EXPECT_EQ(slider.Position(), 1);
    // The middle button moves it there at once.
    ClickControl(slider, slider.Width() - 1, y, mbMiddle);
    EXPECT_EQ(slider.Position(), 12);
    ClickControl(slider, 0, y, mbMiddle);
    EXPECT_EQ(slider.Position(), 1);
}

TEST_F(ShownForm, CheckBoxTogglesOnClickSpaceAndMouseButNotInCode)
{
    TCheckBox& box = *form.SecondBox;
    int clicks = 0;
    // The sender must be the box itself, however the click came about. The handler counts into a
    // local, so the box must not be clicked after this test's scope ends.
    box.OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, &box);
        ++clicks;
    };
    // The first entry calls the method directly; the other two send real input to the box, so both
    // routes must end in the same toggle and the same single event.
    const std::vector<std::pair<const char*, std::function<void()>>> clicksOf = {
        {"Click", [&] { box.Click(); }},
        {"mouse", [&] { ClickControl(box, 5, box.Height() / 2); }},
        {"space", [&] { PressKey(box, Key::Space); }},
    };
    for (const auto& [how, click] : clicksOf) {
        SCOPED_TRACE(how);
        // State and count are read afresh for each way of clicking, so the checks hold whatever
        // state the previous one left behind.
        const bool before = box.Checked();
        const int n = clicks;
        click();
        EXPECT_EQ(box.Checked(), !before);
        EXPECT_EQ(clicks, n + 1);
    }
    const int n = clicks;
    box.SetChecked(!box.Checked());
    EXPECT_EQ(clicks, n) << "setting it in code is no click";
    box.SetEnabled(false);
    const bool before = box.Checked();
    // A disabled box ignores even a direct call of Click: neither its state nor the count changes.
    box.Click();
    EXPECT_EQ(box.Checked(), before);
    EXPECT_EQ(clicks, n);
}

TEST_F(ShownForm, CheckBoxClickThatThrowsIsShownAndStillToggles)
{
    form.FirstBox->OnClick = [](TObject*) { throw Exception("No"); };
    // The watcher has to exist before the click, since the error box comes up during Click itself
    // and is recorded there.
    vcl::testing::ModalWatcher watcher;
    const bool before = form.FirstBox->Checked();
    form.FirstBox->Click();
    // The exception does not leave Click, and the toggle is not undone by the handler's failure.
    EXPECT_EQ(form.FirstBox->Checked(), !before);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    // The exception's message was "No"; the box shows it with a full stop added.
    EXPECT_EQ(watcher.Boxes()[0].text, "No.");
    EXPECT_EQ(watcher.Boxes()[0].icon, vcl::testing::BoxIcon::Critical);
}

TEST_F(ShownForm, TabMovesTheFocusInTabOrder)
{
    // The expected order is FirstBox, SecondBox, Slider, GoButton. Each Tab goes to the control
    // that the step before should have focused.
    PressKey(*form.FirstBox, Key::Tab);
    EXPECT_TRUE(form.SecondBox->Focused());
    EXPECT_FALSE(form.FirstBox->Focused());
    PressKey(*form.SecondBox, Key::Tab);
    EXPECT_TRUE(form.Slider->Focused());
    PressKey(*form.Slider, Key::Tab);
    EXPECT_TRUE(form.GoButton->Focused());
    form.FirstBox->SetFocus();
    EXPECT_TRUE(form.FirstBox->Focused());
    EXPECT_THROW(form.Title->SetFocus(), Exception) << "a label takes no focus";
    // Hiding comes last because the button had to be able to take the focus above. Once hidden, it
    // refuses the focus with an exception, as the label does.
    form.GoButton->Hide();
    EXPECT_THROW(form.GoButton->SetFocus(), Exception);
}

TEST_F(ShownForm, ReturnAndSpaceOnAButtonClickIt)
{
    PressKey(*form.GoButton, Key::Space);
    PressKey(*form.GoButton, Key::Return);
    // The arrow key is the counter-example: three keys are pressed, but only two clicks may be
    // recorded.
    PressKey(*form.GoButton, Key::Left);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"FormShow", "GoButtonClick", "GoButtonClick"}));
}

TEST_F(ShownForm, GrabClientShowsThePaintingAndTheControls)
{
    TBitmap shot;
    vcl::testing::GrabClient(form, shot);
    ASSERT_EQ(shot.Width(), form.ClientWidth());
    ASSERT_EQ(shot.Height(), form.ClientHeight());
    TCanvas& c = *shot.Canvas();
    // What OnPaint drew: a red rectangle with the default black pen.
    EXPECT_EQ(c.Pixels(15, 75), clRed);
    // (10, 70) lies on the rectangle's outline, while (15, 75) above is inside its fill. (200,
    // 200) below is bare form, which shows the background colour.
    EXPECT_EQ(c.Pixels(10, 70), clBlack);
    EXPECT_EQ(c.Pixels(200, 200), clBtnFace);
    // The side panel's raised bevel, and the inner panel on it.
    const TRect side = form.SidePanel->BoundsRect();
    EXPECT_EQ(c.Pixels(side.Left, side.Top + 100), clBtnHighlight);
    // Right is one past the last column, so the shadow edge is at Right - 1. The rows 100 and 250
    // pixels down keep clear of the corners, where light and shadow meet.
    EXPECT_EQ(c.Pixels(side.Right - 1, side.Top + 100), clBtnShadow);
    EXPECT_EQ(c.Pixels(side.Left + 5, side.Top + 250), clBtnFace);
    // A control's Left and Top count from its parent, but the picture counts from the form's
    // client area. The offsets of the nested parents must therefore be added up, here for the
    // inner panel and below for the label too.
    const int innerLeft = side.Left + form.InnerPanel->Left();
    EXPECT_EQ(c.Pixels(innerLeft, side.Top + form.InnerPanel->Top() + 50), clBtnHighlight);
    // The label's text is drawn in its font colour.
    const TRect title = form.Title->BoundsRect();
    const int titleLeft = innerLeft + title.Left, titleTop = side.Top + form.InnerPanel->Top() + title.Top;
    // Only pixels of exactly the text colour count, so blended edges of letters are left out. The
    // exact number depends on the font, hence a low threshold instead of an equality.
    int text = 0;
    for (int y = 0; y < title.Height(); ++y)
        for (int x = 0; x < title.Width(); ++x) text += c.Pixels(titleLeft + x, titleTop + y) == clWindowText;
    EXPECT_GT(text, 20);
    EXPECT_EQ(c.Pixels(-1, 0), clNone);
    // Rows run from 0 to ClientHeight - 1, so this is the first row outside; reading there gives
    // clNone, not an error.
    EXPECT_EQ(c.Pixels(0, form.ClientHeight()), clNone);
}

TEST_F(ShownForm, ShowingFollowsTheWindowAndTheParents)
{
    EXPECT_TRUE(form.Showing());
    EXPECT_TRUE(form.Title->Showing());
    // Visible is the control's own flag, while Showing also needs its parents to be on screen.
    // Hiding the panel changes only the second for the label inside it.
    form.InnerPanel->Hide();
    EXPECT_FALSE(form.Title->Showing());
    EXPECT_TRUE(form.Title->Visible());
    form.Hide();
    EXPECT_FALSE(form.Showing());
    EXPECT_FALSE(form.Slider->Showing());
}

TEST(Canvas, PixelsOfABitmap)
{
    TBitmap bmp;
    // A new bitmap has no size yet, so even (0, 0) is outside it.
    EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clNone);
    bmp.SetSize(4, 3);
    TCanvas& c = *bmp.Canvas();
    // (3, 2) is the last pixel of a 4 x 3 bitmap. Pixels start out white after SetSize.
    EXPECT_EQ(c.Pixels(3, 2), clWhite);
    c.SetPixels(1, 2, RGB(189, 132, 107));
    EXPECT_EQ(c.Pixels(1, 2), RGB(189, 132, 107));
    EXPECT_EQ(c.Pixels(0, 2), clWhite);
    c.SetPixels(0, 0, clBtnFace);
    EXPECT_EQ(c.Pixels(0, 0), clBtnFace);
    c.SetPixels(0, 1, 0x80000005u);   // a system colour code
    EXPECT_EQ(c.Pixels(0, 1), clWindow);
    // One point just past each side: left, right, bottom and top of the 4 x 3 area.
    for (auto [x, y] : {std::pair{-1, 0}, {4, 0}, {0, 3}, {0, -1}}) {
        c.SetPixels(x, y, clRed);   // nothing happens
        EXPECT_EQ(c.Pixels(x, y), clNone) << x << ", " << y;
    }
    // A canvas that belongs to no bitmap has no pixels to read, and answers as if every point were
    // outside.
    TCanvas loose;
    EXPECT_EQ(loose.Pixels(0, 0), clNone);

    TBitmap copy;
    copy.Assign(bmp);
    EXPECT_EQ(copy.Width(), 4);
    EXPECT_EQ(copy.Canvas()->Pixels(1, 2), RGB(189, 132, 107));
}

TEST(Form, DesktopCentreCentresTheWindowWithItsFrameAtEveryShowing)
{
    TTestForm form(Application, VCL_TEST_FORMS "/TestForm.dfm");
    ASSERT_EQ(form.Position(), poDesktopCenter);
    for (const char* showing : {"first showing", "shown again after it was moved away"}) {
        SCOPED_TRACE(showing);
        form.Show();
        ASSERT_TRUE(WaitUntil([&] { return form.Showing(); }));
        // The condition is never true, so this handles messages until its time limit runs out. The
        // result is ignored on purpose.
        WaitUntil([] { return false; }, 20);   // a window manager may add its frame late
        const TRect frame = vcl::testing::WindowFrame(form);
        const TRect desk = vcl::testing::DesktopArea();
        ASSERT_GT(desk.Width(), 0);
        EXPECT_GE(frame.Width(), form.Width());
        // Left + Right is twice the centre, which avoids halving odd numbers. A desktop from 0 to
        // 800 gives 800 and a frame from 249 to 550 gives 799. A difference of 2 means one pixel
        // off centre.
        EXPECT_NEAR(frame.Left + frame.Right, desk.Left + desk.Right, 2);
        EXPECT_NEAR(frame.Top + frame.Bottom, desk.Top + desk.Bottom, 2);
        // Moved off centre before hiding, so the second round passes only if Show centres the
        // window again.
        form.SetBounds(desk.Left + 10, desk.Top + 20, form.Width(), form.Height());
        ASSERT_TRUE(WaitUntil([&] { return vcl::testing::WindowFrame(form).Left <= desk.Left + 10; }));
        form.Hide();
    }
}

TEST(Label, DesignFontsFitWhereTheWindowPlacesThem)
{
    // Each caption in its design font must end before `limit` (in the
    // label's parent), and a label placed at `top` must fit above `bottom`.
    struct Case {
        const char* caption;
        const char* font;
        int height;
        bool bold;
        int left, top, limit, bottom;
    };
    // The limits leave "Black..." 168 - 40 = 128 pixels of width and 96 - 32 = 64 of height.
    // "Difficulty = 12" has 141 - 56 = 85 pixels. A bottom of 400 is in effect no limit on the
    // height.
    const Case cases[] = {
        {"Black...", "Comic Sans MS", -19, true, 40, 32, 168, 96},   // inside a 169 x 97 panel
        {"White...", "Comic Sans MS", -19, true, 40, 32, 168, 96},
        {"Difficulty = 12", "MS Sans Serif", -11, false, 56, 8, 144 - 3, 400},   // left of a label at 144
        {"Computer Plays...", "MS Sans Serif", -11, false, 8, 8, 168, 400},
        {"Corvan Draughts", "Comic Sans MS", -24, true, 16, 8, 224, 400},   // in the About box
    };
    class TF : public TForm {
    public:
        explicit TF(TComponent* o) : TForm(o) {}
        TLabel* L = nullptr;
    };
    // Ties the object name L in the form text to the member L. The table is shared by all cases,
    // while the form itself is new for each.
    static const TFormTable<TF> table{"TF", {VCL_MEMBER(TF, L)}, {}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        TF form(Application);
        // The caption is put between single quotes in the form text, so a caption in the table
        // must not contain one.
        LoadFormText(form,
                     std::string("object F: TF\n object L: TLabel\n  Left = ") + std::to_string(c.left) +
                         "\n  Top = " + std::to_string(c.top) + "\n  Caption = '" + c.caption +
                         "'\n  Font.Name = '" + c.font + "'\n  Font.Height = " + std::to_string(c.height) +
                         "\n  Font.Style = [" + (c.bold ? "fsBold" : "") + "]\n end\nend",
                     "L.dfm", table);
        // Without this, a label that failed to size itself to its text would pass the limits below
        // with a width of 0.
        EXPECT_GT(form.L->Width(), 0);
        EXPECT_LE(form.L->Left() + form.L->Width(), c.limit) << "width " << form.L->Width();
        // The font heights are negative, which in the VCL means the character height without the
        // extra leading. A height of -19 therefore needs a label at least 19 pixels tall.
        EXPECT_GE(form.L->Height(), -c.height);
        EXPECT_LE(form.L->Top() + form.L->Height(), c.bottom) << "height " << form.L->Height();
    }
}
