// Controls: menus, the slider, check boxes, labels, timers and the shell call.

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QSlider>

#include "ModalWatcher.h"
#include "ShellApi.h"
#include "detail/ControlPeer.h"
#include "detail/MenuPeer.h"
#include "detail/QtGraphics.h"
#include "detail/Peers.h"
#include "test_form_fixture.h"

using namespace vcl::detail;
using namespace vcl::testing;

using vcl::testing::WaitUntil;

TEST(MenuItem, AClickDoesNotToggleTheCheckMarkTheHandlerDoes)
{
    TTestForm form(Application);
    // Qt flips a checkable action when it is triggered, yet both the item and its action must
    // still read as checked afterwards. The fixture's handler only records the call and leaves the
    // mark alone.
    ActionOf(*form.Legal1)->trigger();  // as the user's click does
    EXPECT_EQ(form.calls, (std::vector<std::string>{"Legal1Click"}));
    EXPECT_EQ(form.lastSender, form.Legal1);
    EXPECT_TRUE(form.Legal1->Checked());
    EXPECT_TRUE(ActionOf(*form.Legal1)->isChecked()) << "the mark on screen stays too";

    // With a handler that flips the mark itself, each click changes it exactly once: true to
    // false, then back to true. A flip by Qt on top of that would cancel it out.
    form.Legal1->OnClick = [&](TObject*) { form.Legal1->SetChecked(!form.Legal1->Checked()); };
    ActionOf(*form.Legal1)->trigger();
    EXPECT_FALSE(form.Legal1->Checked());
    EXPECT_FALSE(ActionOf(*form.Legal1)->isChecked());
    ActionOf(*form.Legal1)->trigger();
    EXPECT_TRUE(form.Legal1->Checked());
    EXPECT_TRUE(ActionOf(*form.Legal1)->isChecked());
}

TEST(TrackBar, PositionReadBeforeItsRangeIsKept)
{
    // Position streamed before Max must not be clipped to the default range.
    class TF : public TForm {
    public:
        explicit TF(TComponent* o) : TForm(o) {}
        TTrackBar* T = nullptr;
    } form(Application);
    // The table's name and member match the class and object names in the text below. The form has
    // no events, so the handler list is empty.
    static const TFormTable<TF> table{"TF", {VCL_MEMBER(TF, T)}, {}};
    LoadFormText(form, "object F: TF\n object T: TTrackBar\n  Position = 11\n  Max = 12\n  Min = 1\n end\nend", "T.dfm",
                 table);
    EXPECT_EQ(form.T->Position(), 11);
    // Checks the Qt slider as well, since its value could have been clipped even though the
    // control reports 11.
    EXPECT_EQ(static_cast<QSlider*>(WidgetOf(*form.T))->value(), 11);
}

TEST(Label, AutoSizeFollowsTheCaption)
{
    TTestForm form(Application);
    const int width = form.Title->Width();
    form.Title->SetCaption("White to play... and more");
    EXPECT_GT(form.Title->Width(), width);
    // With AutoSize off the label keeps the width it had for the long caption, so even "W" leaves
    // it wider than at the start.
    form.Title->SetAutoSize(false);
    form.Title->SetCaption("W");
    EXPECT_GT(form.Title->Width(), width);
}

TEST(Panel, DrawsARaisedBevelAroundItsColour)
{
    TTestForm form(Application);
    form.Show();
    // Samples the outermost pixels: top and left edges in the highlight colour, right and bottom
    // in the shadow colour, then one point inside for the face colour. The two corners where light
    // and dark edges meet are not sampled.
    const QImage shot = WidgetOf(*form.InnerPanel)->grab().toImage();
    const int w = shot.width(), h = shot.height();
    EXPECT_EQ(QColor(shot.pixel(0, 0)), ColorToQColor(clBtnHighlight));
    EXPECT_EQ(QColor(shot.pixel(w / 2, 0)), ColorToQColor(clBtnHighlight));  // above the label
    EXPECT_EQ(QColor(shot.pixel(0, h - 5)), ColorToQColor(clBtnHighlight));
    EXPECT_EQ(QColor(shot.pixel(w - 1, h - 5)), ColorToQColor(clBtnShadow));
    EXPECT_EQ(QColor(shot.pixel(w / 2, h - 1)), ColorToQColor(clBtnShadow));
    EXPECT_EQ(QColor(shot.pixel(5, h - 5)), ColorToQColor(clBtnFace));
}

TEST(ProgressBar, KeepsThePositionInsideItsRange)
{
    TTestForm form(Application);
    form.Bar->SetPosition(0);
    EXPECT_EQ(form.Bar->Position(), 0);
    form.Bar->SetPosition(150);
    EXPECT_EQ(form.Bar->Position(), 100);
    // The smallest int is written as a subtraction because 2147483648 does not fit in an int
    // literal. It checks that an extreme value also ends at the lower limit, as 150 ends at 100.
    form.Bar->SetPosition(-2147483647 - 1);
    EXPECT_EQ(form.Bar->Position(), 0);
}

TEST(Timer, TicksOnlyOnceMessagesAreHandled)
{
    TTestForm form(Application);
    form.Ticker->SetInterval(1);
    form.Ticker->SetEnabled(true);
    const auto start = std::chrono::steady_clock::now();
    // Spins for ten timer intervals without handling events. The form is never shown, so a tick
    // would be the first thing in calls, and the list must still be empty.
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(10)) {
    }
    EXPECT_TRUE(form.calls.empty());
    ASSERT_TRUE(WaitUntil([&] { return form.calls.size() >= 2; }));
    EXPECT_EQ(form.calls[0], "TickerTimer");
    form.Ticker->SetEnabled(false);
    const std::size_t ticks = form.calls.size();
    // The condition never holds, so this just handles events for 30 ms; the false result is
    // expected and ignored. A tick from the disabled timer would make calls longer.
    WaitUntil([] { return false; }, 30);
    EXPECT_EQ(form.calls.size(), ticks);
}

TEST(ShellExecute, OpensOnlyWebAddressesThroughTheOpener)
{
    std::vector<std::string> opened;
    bool browserStarts = true;
    // The opener stands in for the browser: it records the address and reports success as
    // browserStarts says. It refers to local variables, so the previous opener must be put back
    // before the test ends.
    const vcl::UrlOpener previous = vcl::SetUrlOpener([&](const std::string& a) {
        opened.push_back(a);
        return browserStarts;
    });
    // ShellExecute returns its status as a handle, where a value above 32 means success, so it is
    // turned into a number for comparison.
    auto code = [](HINSTANCE h) { return reinterpret_cast<std::intptr_t>(h); };

    EXPECT_GT(code(ShellExecuteA(nullptr, "open", "IEXPLORE.EXE", "http://example.org/games.htm?sender=draughts",
                                 nullptr, SW_SHOW)),
              32);
    // Here the address is the file to open; above it was the parameter of a named program. Both
    // forms must reach the opener.
    EXPECT_GT(code(ShellExecuteA(nullptr, "open", "https://example.org/rules/draughts-rules.htm", nullptr, nullptr,
                                 SW_SHOW)),
              32);
    // Three refusals: a scheme other than http or https, an address with a space and shell
    // characters in it, and a verb other than "open".
    EXPECT_LE(code(ShellExecuteA(nullptr, "open", "IEXPLORE.EXE", "file:///etc/passwd", nullptr, SW_SHOW)), 32);
    EXPECT_LE(code(ShellExecuteA(nullptr, "open", "IEXPLORE.EXE", "http://a.org/x; rm -rf ~", nullptr, SW_SHOW)), 32);
    EXPECT_LE(code(ShellExecuteA(nullptr, "print", "IEXPLORE.EXE", "http://a.org/", nullptr, SW_SHOW)), 32);
    browserStarts = false;
    // The address is acceptable this time, but the opener reports failure, and that must show in
    // the returned code.
    EXPECT_LE(code(ShellExecuteA(nullptr, "open", "IEXPLORE.EXE", "http://a.org/", nullptr, SW_SHOW)), 32);

    // The last address is listed because the opener was called and failed. The three refused ones
    // are absent, so they were turned down before reaching it.
    EXPECT_EQ(opened, (std::vector<std::string>{"http://example.org/games.htm?sender=draughts",
                                                "https://example.org/rules/draughts-rules.htm", "http://a.org/"}));
    vcl::SetUrlOpener(previous);
}
