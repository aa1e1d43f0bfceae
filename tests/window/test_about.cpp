// The About box and the web links.

#include <chrono>

#include "Jpeg.h"
#include "ShellApi.h"
#include "WindowTest.h"

using vcl::testing::WaitUntil;

TEST_F(WindowTest, TheAboutBoxIsBuiltHiddenFromItsResource) {
    Open();
    TAboutForm& a = *AboutForm;
    // Open shows only the main window; the About box is created beside it and stays hidden until
    // asked for.
    EXPECT_FALSE(a.Showing());
    EXPECT_EQ(a.Caption(), "Corvan Draughts");
    EXPECT_EQ(a.Width(), 355);
    EXPECT_EQ(a.Height(), 189);
    EXPECT_EQ(a.Position(), poDesktopCenter);
    EXPECT_EQ(a.Color(), clBtnFace);
    EXPECT_EQ(a.Font().Name, "MS Sans Serif");
    EXPECT_EQ(a.Font().Height, -11);
    EXPECT_EQ(a.Label1->Caption(), "Corvan Draughts");
    EXPECT_EQ(a.Label1->Font().Name, "Comic Sans MS");
    EXPECT_EQ(a.Label1->Font().Height, -24);
    EXPECT_TRUE(a.Label1->Font().Style.Contains(fsBold));
    // Label1 has a font of its own, so it must not follow the form's. The three smaller labels
    // below do follow it.
    EXPECT_FALSE(a.Label1->ParentFont());
    EXPECT_LT(a.Label1->BoundsRect().Right, a.Image1->Left()) << "the name runs into the picture";
    struct Place {
        TControl* control;
        int left, top;
    };
    // Positions count from the parent, so they mean something only together with the check that
    // each control sits directly on the form.
    for (const Place& p : {Place{a.Label1, 16, 16}, Place{a.Label2, 16, 56}, Place{a.Label3, 16, 72},
                           Place{a.Label4, 16, 88}, Place{a.Image1, 224, 24}, Place{a.OKButton, 64, 112}}) {
        EXPECT_EQ(p.control->Left(), p.left) << p.control->Name();
        EXPECT_EQ(p.control->Top(), p.top) << p.control->Name();
        EXPECT_EQ(p.control->Parent(), &a);
    }
    for (TLabel* l : {a.Label2, a.Label3, a.Label4}) {
        EXPECT_FALSE(l->Caption().empty());
        EXPECT_TRUE(l->ParentFont());
        EXPECT_LT(l->BoundsRect().Right, a.Image1->Left()) << l->Name();
    }
    EXPECT_EQ(a.OKButton->Caption(), "OK");
    EXPECT_EQ(a.OKButton->Width(), 89);
    EXPECT_EQ(a.OKButton->Height(), 33);
    EXPECT_EQ(a.OKButton->TabOrder(), 0);
    EXPECT_TRUE(a.Image1->AutoSize());
}

TEST_F(WindowTest, TheAboutPictureIsAJpegDecodedWhenTheBoxIsBuilt) {
    Open();
    const TGraphic* g = AboutForm->Image1->Picture()->Graphic();
    // The cast also gives null for a missing picture, so the ASSERT protects the uses of g that
    // follow.
    ASSERT_NE(dynamic_cast<const TJPEGImage*>(g), nullptr);
    EXPECT_EQ(g->Width(), 106);
    EXPECT_EQ(g->Height(), 106);
    EXPECT_EQ(AboutForm->Image1->Width(), 106);
    EXPECT_EQ(AboutForm->Image1->Height(), 106);
    TBitmap pixels;
    // Copied into a bitmap because single pixels are read through a bitmap's canvas.
    pixels.Assign(*g);
    // A corner of a board: squares in the board's colours, a black man, a white
    // man and crowned kings, within what JPEG compression changes.
    struct Sample {
        const char* what;
        int x, y;
        TColor colour;
        int tolerance;
    };
    // The tolerance is compared with the sum over the three channels, so 24 allows, for example, 8
    // in each of red, green and blue. The pieces and the crown are given more room than the flat
    // squares.
    const Sample samples[] = {
        {"a dark square", 88, 10, DarkSquareColor, 24},
        {"a light square", 52, 10, LightSquareColor, 24},
        {"a light square", 5, 60, LightSquareColor, 24},
        {"the black man", 17, 17, RGB(50, 50, 52), 45},
        {"the white man", 18, 88, RGB(242, 230, 212), 45},
        {"a gold crown", 52, 52, RGB(243, 191, 73), 60},
    };
    for (const Sample& s : samples)
        EXPECT_LE(Distance(pixels.Canvas()->Pixels(s.x, s.y), s.colour), s.tolerance) << s.what;
}

TEST_F(WindowTest, AboutShowsTheSameBoxModallyEachTimeAndTheComputerPlaysMeanwhile) {
    Open();
    ComputerPlays(false, true);  // Black to move: the computer's turn comes at once
    std::vector<TForm*> shown;
    bool mainStillShowing = false;
    // This must come before AnswerWhen below, because it replaces the watcher and a condition set
    // on the old one would be lost with it.
    AnswerModalFormsWith([&](TForm* form) {
        shown.push_back(form);
        mainStillShowing = W().Showing();
        // Closed with OK the first time, with its close box the second.
        if (shown.size() == 1)
            AboutForm->OKButton->Click();
        else
            form->Close();
    });
    // The box stays open until the computer has moved meanwhile.
    Watcher().AnswerWhen([&] { return W().History.Count >= 2 && !W().SearchRunning; });
    W().About1->Click();
    EXPECT_FALSE(AboutForm->Showing());
    // The starting position is the first entry and Black's move the second. White is left to a
    // person, so the computer adds no third.
    EXPECT_EQ(W().History.Count, 2) << "the computer moved while the box was open";
    // The condition for answering already holds by now, so the second box need not wait for
    // another move.
    W().About1->Click();
    ASSERT_EQ(shown.size(), 2u);
    // Comparing pointers shows that the one box is reused, not built again for each showing.
    EXPECT_EQ(shown[0], AboutForm);
    EXPECT_EQ(shown[1], AboutForm);
    EXPECT_TRUE(mainStillShowing);
    EXPECT_FALSE(AboutForm->Showing());
}

TEST_F(WindowTest, EachWebLinkOpensItsPageAndThenKeepsTheWindowBusy) {
    Open();
    std::vector<std::string> opened;
    // Stands in for the browser: it records the address and reports failure, so the test starts
    // nothing outside itself.
    const vcl::UrlOpener previous = vcl::SetUrlOpener([&](const std::string& address) {
        opened.push_back(address);
        return false;  // no browser could be started
    });
    int ticks = 0;
    // Ticks only when messages are handled, which makes it a probe for whether the pause after a
    // link lets any through.
    const std::unique_ptr<TTimer> ticker(MakeTimer(nullptr, 1, [&] { ++ticks; }));
    struct Case {
        TMenuItem* item;
        const char* address;
    };
    const Case cases[] = {
        {W().Instructions1, "https://www.example.com/rules/draughts-rules.htm"},
        {W().MoreGames1, "https://www.example.org/games.htm?sender=draughts"},
        {W().Tunes1, "https://www.example.org/tunes.htm?sender=draughts"},
    };
    for (const Case& c : cases) {
        opened.clear();
        // Read right before the click, so ticks from earlier message handling do not count against
        // this link.
        const int before = ticks;
        const auto start = std::chrono::steady_clock::now();
        c.item->Click();
        const auto took = std::chrono::steady_clock::now() - start;
        // The whole list is compared, so a link that opened its page twice would fail as well.
        EXPECT_EQ(opened, (std::vector<std::string>{c.address}));
        EXPECT_EQ(ticks, before) << "the pause handles no messages";
        // The pause must outlast the ticker's interval of 1 ms; otherwise an unchanged tick count
        // would prove nothing.
        EXPECT_GT(took, std::chrono::milliseconds(1)) << "no pause after the link";
    }
    EXPECT_TRUE(Boxes().empty()) << "a browser that cannot start is not reported";
    // The replacement refers to `opened`, a local of this test, so the previous opener must be
    // back before the test returns.
    vcl::SetUrlOpener(previous);
}
