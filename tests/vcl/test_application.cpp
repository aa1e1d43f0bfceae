// The application object: the error box of the dispatch point, message
// boxes, the message loop and ProcessMessages.

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include <QTimer>

#include "Dialogs.h"
#include "ModalWatcher.h"
#include "detail/Dispatch.h"
#include "test_form_fixture.h"

using vcl::testing::ModalWatcher;
using vcl::testing::WaitUntil;

// The cases pin down a comparison by character code: a full stop is added when the last character
// sorts after '.' (46). So '/' (47), '?' (63) and letters get one, while '-' (45), '%' (37) and
// '.' itself do not. An empty message has no last character and stays empty.
TEST(ErrorBox, ShowsTheMessageWithTheFullStopRule)
{
    Application->SetTitle("Corvan Draughts!!");
    struct Case {
        const char* message;
        const char* shown;
    };
    const Case cases[] = {
        {"Cannot open file Images\\0.bmp", "Cannot open file Images\\0.bmp."},
        {"Bitmap image is not valid", "Bitmap image is not valid."},
        {"Already ends.", "Already ends."},
        {"Is it?", "Is it?."},        // '?' comes after '.'
        {"50%", "50%"},               // '%' comes before it
        {"Dash-", "Dash-"},           // so does '-'
        {"Slash/", "Slash/."},        // '/' comes right after it
        {"", ""},
    };
    for (const Case& c : cases) {
        // A new watcher for each case starts with an empty list, so Boxes()[0] is the box of this
        // message and not of an earlier one.
        ModalWatcher watcher;
        // Dispatch reports the throw by returning false and lets nothing escape. The box has been
        // opened and answered by the time it returns, so the list can be read at once.
        EXPECT_FALSE(vcl::detail::Dispatch([&] { throw Exception(c.message); }));
        ASSERT_EQ(watcher.Boxes().size(), 1u) << c.message;
        EXPECT_EQ(watcher.Boxes()[0].text, c.shown);
        EXPECT_EQ(watcher.Boxes()[0].caption, "Corvan Draughts!!");
        EXPECT_EQ(watcher.Boxes()[0].icon, vcl::testing::BoxIcon::Critical);
        EXPECT_EQ(watcher.Boxes()[0].buttons, (std::vector<std::string>{"OK"}));
    }
}

TEST(ErrorBox, AHandlerThatThrowsStopsThereAndTheProgramGoesOn)
{
    TTestForm form(Application);
    bool rest = false;
    form.GoButton->OnClick = [&](TObject*) {
        throw Exception("Stop here");
        rest = true;
    };
    ModalWatcher watcher;
    // Click returns normally although the handler throws. The exception ends only the handler,
    // which is why rest is still false below.
    form.GoButton->Click();  // through Qt's clicked signal
    EXPECT_FALSE(rest);
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, "Stop here.");

    // Other exceptions are caught the same way; the next event runs normally.
    form.GoButton->OnClick = [](TObject*) { throw std::runtime_error("plain"); };
    form.GoButton->Click();
    form.GoButton->OnClick = [&](TObject*) { rest = true; };
    form.GoButton->Click();
    EXPECT_TRUE(rest);
    // Still two boxes after three clicks: the last handler did not throw, so it added none.
    ASSERT_EQ(watcher.Boxes().size(), 2u);
    EXPECT_EQ(watcher.Boxes()[1].text, "plain.");
}

TEST(ErrorBox, AnExceptionInOnPaintIsShownAfterThePaint)
{
    TTestForm form(Application);
    form.Show();
    // Waits for a first paint through the fixture's FormPaint, which does the counting. The
    // handler is replaced only afterwards, so the Refresh below acts on a window that has already
    // been painted.
    ASSERT_TRUE(WaitUntil([&] { return form.paints > 0; }));  // on screen
    bool thrown = false;
    form.OnPaint = [&](TObject*) {
        // Throws on the first call only. Later repaints, such as those a closing box can cause,
        // would otherwise each raise another error.
        if (thrown) return;
        thrown = true;
        throw Exception("Paint failed");
    };
    ModalWatcher watcher;
    // Refresh paints before it returns, as the check of thrown shows with no event handling in
    // between. The box has to wait until events are handled again, which WaitUntil does.
    form.Refresh();
    EXPECT_TRUE(thrown);
    EXPECT_TRUE(watcher.Boxes().empty()) << "no modal loop inside a paint event";
    ASSERT_TRUE(WaitUntil([&] { return !watcher.Boxes().empty(); }));
    EXPECT_EQ(watcher.Boxes()[0].text, "Paint failed.");
}

TEST(ShowMessage, ShowsTextAndTitleWithAnOkButton)
{
    Application->SetTitle("Corvan Draughts!!");
    ModalWatcher watcher;
    ShowMessage("You must take!!");
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].text, "You must take!!");
    EXPECT_EQ(watcher.Boxes()[0].caption, "Corvan Draughts!!");
    EXPECT_EQ(watcher.Boxes()[0].buttons, (std::vector<std::string>{"OK"}));
}

TEST(ShowMessage, TimersKeepTickingWhileItIsOpen)
{
    TTestForm form(Application);
    int ticks = 0;
    form.Ticker->OnTimer = [&](TObject*) { ++ticks; };
    form.Ticker->SetInterval(2);
    form.Ticker->SetEnabled(true);
    ModalWatcher watcher;
    // Keeps the box open until three ticks have arrived. If the modal loop held timers back, the
    // condition would never hold and the watcher's timeout would fail the test.
    watcher.AnswerWhen([&] { return ticks >= 3; });
    ShowMessage("I Win!");
    EXPECT_GE(ticks, 3);
    EXPECT_EQ(watcher.Boxes().size(), 1u);
}

TEST(Application, ClosingTheMainFormEndsRun)
{
    // CreateForm makes a form the main form only if there is none yet, so the test first makes
    // sure that no earlier one is left.
    ASSERT_EQ(Application->MainForm(), nullptr);
    TTestForm* form = nullptr;
    Application->CreateForm(form);
    EXPECT_EQ(Application->MainForm(), form);
    bool closed = false;
    // Has to be queued before Run, which blocks until the main form closes. The callback fires
    // from inside the message loop.
    QTimer::singleShot(20, [&] {
        form->Exit1->OnClick = [&](TObject*) { form->Close(); };
        form->Exit1->Click();
        closed = true;
    });
    Application->Run();  // returns once the main form has closed
    EXPECT_TRUE(closed);
    EXPECT_TRUE(Application->Terminated());
    // FormShow is in the list although the test never calls Show, so Run has shown the form. The
    // fixture answers caHide on closing, which leaves the object alive to be read here and deleted
    // below.
    EXPECT_EQ(form->calls, (std::vector<std::string>{"FormShow", "FormClose"}));
    delete form;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST(Application, ProcessMessagesHandlesWaitingEvents)
{
    TTestForm form(Application);
    int ticks = 0;
    form.Ticker->OnTimer = [&](TObject*) { ++ticks; };
    form.Ticker->SetInterval(1);
    form.Ticker->SetEnabled(true);
    const auto start = std::chrono::steady_clock::now();
    // A single ProcessMessages call may find no tick due, hence the loop. The three-second limit
    // turns a dead timer into a failed check instead of a hang.
    while (ticks < 5 && std::chrono::steady_clock::now() - start < std::chrono::seconds(3))
        Application->ProcessMessages();
    EXPECT_GE(ticks, 5);
}

TEST(Application, ATickThatRunsLongDoesNotReenterItself)
{
    TTestForm form(Application);
    int depth = 0, maxDepth = 0, ticks = 0;
    form.Ticker->OnTimer = [&](TObject*) {
        ++ticks;
        // Depth goes up on entry and down on exit. The handler handles events for 20 ms with a 1
        // ms interval, so further ticks fall due while it runs; one let through would raise
        // maxDepth to 2.
        maxDepth = std::max(maxDepth, ++depth);
        const auto start = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(20))
            Application->ProcessMessages();
        --depth;
    };
    form.Ticker->SetInterval(1);
    form.Ticker->SetEnabled(true);
    ASSERT_TRUE(WaitUntil([&] { return ticks >= 3; }));
    EXPECT_EQ(maxDepth, 1);
}

TEST(RunGuardedDeathTest, AnExceptionEscapingStartUpIsShownAndTheProgramEndsWithZero)
{
    // Re-run the binary for the child instead of forking a process that holds Qt's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process, so its exit code is the only result that comes back: 0
    // when RunGuarded returned 0 and the single box had the right text and caption. The watcher is
    // made first so that it can answer the box, and _Exit ends the child without running exit
    // handlers or static destructors.
    EXPECT_EXIT(
        {
            auto* watcher = new ModalWatcher;
            int rc = RunGuarded(0, nullptr, [] {
                Application->Initialize();
                Application->SetTitle("Start");
                throw Exception("Resource TMAINFORM not found");
            });
            const bool shown = watcher->Boxes().size() == 1 &&
                               watcher->Boxes()[0].text == "Resource TMAINFORM not found." &&
                               watcher->Boxes()[0].caption == "Start";
            std::_Exit(rc == 0 && shown ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}
