// Building a form from its resource: components, properties, binding, faults.

#include <memory>

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>

#include "Jpeg.h"
#include "detail/ControlPeer.h"
#include "detail/MenuPeer.h"
#include "detail/QtGraphics.h"
#include "detail/Peers.h"
#include "test_form_fixture.h"

using namespace vcl::detail;
using namespace vcl::testing;

namespace {

// A form with a few members for resources given as text.
class TSmallForm : public TForm {
public:
    // Loads nothing by itself, so LoadError can pass the finished object any text it likes.
    explicit TSmallForm(TComponent* Owner) : TForm(Owner) {}
    // Null until a load meets an object of this name. The loader refuses an object whose class the
    // pointer cannot hold, such as a TButton for Panel1.
    TPanel* Panel1 = nullptr;
    TButton* Button1 = nullptr;
    TImage* Image1 = nullptr;
    TTimer* Timer1 = nullptr;
    // The two handlers differ in signature on purpose: one fault case below binds Button1Click to
    // OnMouseUp and expects it to be refused.
    void Button1Click(TObject*) {}
    void FormMouseUp(TObject*, TMouseButton, TShiftState, int, int) {}
    static const TFormTable<TSmallForm> Table;
};

// C++ cannot look up a member by its name at run time, so the loader works from these names. The
// class name is compared with that of the root object, the members receive the objects, and the
// handlers are what an event property may name. A new member or handler needs an entry here before
// a text can use it.
const TFormTable<TSmallForm> TSmallForm::Table{
    "TSmallForm",
    {VCL_MEMBER(TSmallForm, Panel1), VCL_MEMBER(TSmallForm, Button1), VCL_MEMBER(TSmallForm, Image1),
     VCL_MEMBER(TSmallForm, Timer1)},
    {VCL_HANDLER(TSmallForm, Button1Click), VCL_HANDLER(TSmallForm, FormMouseUp)}};

// Returns the message of the exception the load throws. A text that loads after all gives "(no
// error)", which begins none of the expected messages, so its case fails and shows why.
std::string LoadError(const std::string& text)
{
    // Each text gets a form of its own. Many of them create a Panel1, and a second component of
    // that name in the same form would be refused as a duplicate. The unique_ptr also frees the
    // form when the load throws halfway.
    auto form = std::make_unique<TSmallForm>(Application);
    try {
        LoadFormText(*form, text, "Small.dfm", TSmallForm::Table);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(no error)";
}

}  // namespace

TEST(FormReader, BuildsTheComponentTreeFromTheResource)
{
    // The constructor loads the resource, so the members can be checked straight away, without
    // showing the form.
    TTestForm form(Application);
    EXPECT_EQ(form.Name(), "TestForm");
    EXPECT_EQ(form.Caption(), "It's a Test");
    // The caption is read from the property and again from the Qt window, since a property could
    // hold the text without passing it on.
    EXPECT_EQ(WidgetOf(form)->windowTitle().toStdString(), "It's a Test");
    EXPECT_EQ(form.Position(), poDesktopCenter);
    EXPECT_EQ(form.Menu(), form.MainMenu1);

    // Nested panels: every member is set and sits in the parent the text gives.
    ASSERT_NE(form.Title, nullptr);
    EXPECT_EQ(form.TopPanel->Parent(), &form);
    EXPECT_EQ(form.Bar->Parent(), form.TopPanel);
    EXPECT_EQ(form.InnerPanel->Parent(), form.SidePanel);
    EXPECT_EQ(form.Title->Parent(), form.InnerPanel);
    // The Qt parent has to agree with the VCL one, because Qt places and clips a child widget
    // within its parent widget.
    EXPECT_EQ(WidgetOf(*form.Title)->parentWidget(), WidgetOf(*form.InnerPanel));
    // Owner and Parent are separate relations: the label sits two panels deep, yet the form owns
    // it.
    EXPECT_EQ(form.Title->Owner(), &form);
    EXPECT_EQ(form.Title->Caption(), "White to play...");

    // Properties of each kind of control.
    EXPECT_TRUE(form.FirstBox->Checked());
    EXPECT_FALSE(form.SecondBox->Checked());
    EXPECT_EQ(form.Slider->Min(), 1);
    EXPECT_EQ(form.Slider->Max(), 12);
    EXPECT_EQ(form.Slider->Position(), 3);
    // The cast is unchecked and holds only while the slider's widget really is a QSlider. The same
    // goes for the progress bar and the button below.
    EXPECT_EQ(static_cast<QSlider*>(WidgetOf(*form.Slider))->value(), 3);
    EXPECT_EQ(static_cast<QSlider*>(WidgetOf(*form.Slider))->tickPosition(), QSlider::TicksBelow);
    EXPECT_EQ(static_cast<QSlider*>(WidgetOf(*form.Slider))->tickInterval(), 1);
    EXPECT_EQ(static_cast<QProgressBar*>(WidgetOf(*form.Bar))->value(), 40);
    // The ampersand must reach Qt unchanged, as Qt reads it as the mark of the shortcut letter.
    EXPECT_EQ(static_cast<QPushButton*>(WidgetOf(*form.GoButton))->text().toStdString(), "&Go");
    EXPECT_FALSE(form.Ticker->Enabled());
    EXPECT_EQ(form.Ticker->Interval(), 10);
    // The load has set the slider's position to 3. SetPosition runs SliderChange on a finished
    // form, so an empty list shows that changes made while loading stay silent.
    EXPECT_TRUE(form.calls.empty()) << "no handler runs while loading";
}

TEST(FormReader, FontsAreInheritedUnlessTheControlNamesItsOwn)
{
    TTestForm form(Application);
    EXPECT_EQ(form.Font().Name, "MS Sans Serif");
    EXPECT_EQ(form.Font().Height, -11);
    // ParentFont tells the two kinds of control apart: true for the button, which takes the form's
    // font, and false for the label, which has its own.
    EXPECT_TRUE(form.GoButton->ParentFont());
    EXPECT_EQ(form.GoButton->Font(), form.Font());
    EXPECT_FALSE(form.Title->ParentFont());
    EXPECT_EQ(form.Title->Font().Name, "Comic Sans MS");
    EXPECT_EQ(form.Title->Font().Height, -19);
    EXPECT_TRUE(form.Title->Font().Style.Contains(fsBold));
    EXPECT_EQ(form.Title->Font().Charset, ANSI_CHARSET);

    // Works on a copy, so nothing changes until SetFont hands the whole font back. The form then
    // passes it on to controls with ParentFont set: the button goes from -11 to -15, the label
    // stays at -19.
    TFont bigger = form.Font();
    bigger.Height = -15;
    form.SetFont(bigger);
    EXPECT_EQ(form.GoButton->Font().Height, -15) << "follows the form";
    EXPECT_EQ(form.Title->Font().Height, -19) << "keeps its own";
    // An auto-sized label takes the height of its font's lines.
    EXPECT_GT(form.Title->Height(), 15);
}

TEST(FormReader, DecodesThePictureFromTheBinaryData)
{
    TTestForm form(Application);
    // The cast gives null both for a picture with no graphic and for a graphic of another class,
    // so the assertion has to come before the size is read.
    auto* jpeg = dynamic_cast<TJPEGImage*>(form.Picture->Picture()->Graphic());
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Width(), 6);
    EXPECT_EQ(jpeg->Height(), 4);
    // The control has taken the size of the decoded picture, 6 by 4.
    EXPECT_EQ(form.Picture->Width(), 6) << "AutoSize";
    EXPECT_EQ(form.Picture->Height(), 4);
}

TEST(FormReader, BuildsTheMenuTree)
{
    TTestForm form(Application);
    QMenuBar* bar = BarOf(*form.MainMenu1);
    // Asserted rather than expected, because the lines below index the list up to 2.
    ASSERT_EQ(bar->actions().size(), 3);
    EXPECT_EQ(bar->actions()[0], ActionOf(*form.File1));
    ASSERT_NE(ActionOf(*form.File1)->menu(), nullptr);
    const QList<QAction*> file = ActionOf(*form.File1)->menu()->actions();
    ASSERT_EQ(file.size(), 3);
    EXPECT_EQ(file[0]->text().toStdString(), "&New");
    EXPECT_TRUE(file[1]->isSeparator());
    EXPECT_TRUE(form.N1->IsLine());
    EXPECT_EQ(file[2]->text().toStdString(), "E&xit");
    // The separator counts as an item like the two commands, so New, the line and Exit make 3.
    EXPECT_EQ(form.File1->Count(), 3);
    EXPECT_EQ(form.Exit1->Parent(), form.File1);
    EXPECT_TRUE(form.Legal1->Checked());
    // The check mark is held by the menu item and by the Qt action, and both must show it.
    EXPECT_TRUE(ActionOf(*form.Legal1)->isChecked());
    // A command on the menu bar itself has no submenu.
    EXPECT_EQ(bar->actions()[2], ActionOf(*form.Games1));
    EXPECT_EQ(ActionOf(*form.Games1)->menu(), nullptr);
}

TEST(FormReader, BindsHandlersByName)
{
    TTestForm form(Application);
    // Three ways into a handler: a button's click, a Qt action being triggered and a changed
    // position. GoButtonClick is recorded twice because the Games1 item is bound to it as well.
    form.GoButton->Click();
    ActionOf(*form.Games1)->trigger();
    form.Slider->SetPosition(7);
    EXPECT_EQ(form.calls, (std::vector<std::string>{"GoButtonClick", "GoButtonClick", "SliderChange"}));
    EXPECT_EQ(form.lastSender, form.Slider);
    // The next line calls the event directly, so it must be bound before the test goes on.
    ASSERT_TRUE(form.OnMouseUp);
    // No real mouse is involved. The call shows that the bound handler receives the button and the
    // shift state as they were given.
    form.OnMouseUp(&form, mbRight, TShiftState{ssShift}, 3, 4);
    ASSERT_EQ(form.mouseUps.size(), 1u);
    EXPECT_EQ(form.mouseUps[0].button, mbRight);
    EXPECT_TRUE(form.mouseUps[0].shift.Contains(ssShift));
}

TEST(FormReader, ResourceFaultsAreExceptionsNamingResourceAndLine)
{
    struct Case {
        const char* what;
        const char* text;
        // Only the beginning of the message. The broken JPEG case stops after the property name,
        // so the wording of the reason is left open.
        const char* message;
    };
    const Case cases[] = {
        {"unknown class", "object SmallForm: TSmallForm\n  object Panel1: TFancyPanel\n  end\nend",
         "Small.dfm, line 2: class TFancyPanel not found"},
        {"unknown property", "object SmallForm: TSmallForm\n  object Panel1: TPanel\n    Wobble = 3\n  end\nend",
         "Small.dfm, line 3: Panel1.Wobble: Unknown property 'Wobble'"},
        {"unknown handler",
         "object SmallForm: TSmallForm\n  object Button1: TButton\n    OnClick = Nothing\n  end\nend",
         "Small.dfm, line 3: Button1.OnClick: the form class has no handler 'Nothing'"},
        {"handler of another signature", "object SmallForm: TSmallForm\n  OnMouseUp = Button1Click\nend",
         "Small.dfm, line 2: SmallForm.OnMouseUp: handler 'Button1Click' does not take (Sender, Button"},
        {"unknown member", "object SmallForm: TSmallForm\n  object Panel2: TPanel\n  end\nend",
         "Small.dfm, line 2: the form class has no member Panel2"},
        {"member of another type", "object SmallForm: TSmallForm\n  object Panel1: TButton\n  end\nend",
         "Small.dfm, line 2: member Panel1 cannot hold a TButton"},
        {"truncated text", "object SmallForm: TSmallForm\n  object Panel1: TPanel\n    Left = 3\n",
         "Small.dfm, line 4: unexpected end of text"},
        {"bad hex", "object SmallForm: TSmallForm\n  object Image1: TImage\n    Picture.Data = {0AZZ}\n  end\nend",
         "Small.dfm, line 3: bad hex digit 'Z'"},
        {"bad value", "object SmallForm: TSmallForm\n  object Panel1: TPanel\n    Align = alMiddle\n  end\nend",
         "Small.dfm, line 3: Panel1.Align: Invalid property value"},
        {"truncated picture",
         "object SmallForm: TSmallForm\n  object Image1: TImage\n    Picture.Data = {0A544A504547496D616765FF}\n"
         "  end\nend",
         "Small.dfm, line 3: Image1.Picture.Data: Picture data is truncated"},
        {"broken JPEG",
         "object SmallForm: TSmallForm\n  object Image1: TImage\n    Picture.Data = {\n"
         "      0A544A504547496D61676504000000FFD8FFD9}\n  end\nend",
         "Small.dfm, line 3: Image1.Picture.Data: "},
        {"unknown reference", "object SmallForm: TSmallForm\n  Menu = Menu9\nend",
         "Small.dfm, line 2: SmallForm.Menu: unknown component 'Menu9'"},
        {"reference of another type",
         "object SmallForm: TSmallForm\n  Menu = Panel1\n  object Panel1: TPanel\n  end\nend",
         "Small.dfm, line 2: SmallForm.Menu: 'Panel1' is not a TMainMenu"},
        {"another form class", "object SmallForm: TOtherForm\nend",
         "Small.dfm, line 1: the root object is a TOtherForm, the form class is TSmallForm"},
        {"duplicate name",
         "object SmallForm: TSmallForm\n  object Panel1: TPanel\n  end\n  object Panel1: TPanel\n  end\nend",
         "Small.dfm, line 4: a component named Panel1 already exists"},
        {"position beyond the range", "object SmallForm: TSmallForm\n  object Panel1: TPanel\n    Top = 2147483647\n  end\nend",
         "Small.dfm, line 3: Panel1.Top: Invalid property value: expected a position from -32768 to 32767"},
        {"huge aligned panel",
         "object SmallForm: TSmallForm\n  object Panel1: TPanel\n    Align = alTop\n    Height = 2147483647\n  end\nend",
         "Small.dfm, line 4: Panel1.Height: Invalid property value: expected a size from 0 to 32767"},
        {"negative size", "object SmallForm: TSmallForm\n  object Button1: TButton\n    Width = -1\n  end\nend",
         "Small.dfm, line 3: Button1.Width: Invalid property value: expected a size"},
        {"huge client height", "object SmallForm: TSmallForm\n  ClientHeight = 2147483647\nend",
         "Small.dfm, line 2: SmallForm.ClientHeight: Invalid property value: expected a size"},
        {"form far left", "object SmallForm: TSmallForm\n  Left = -2147483648\n  Width = 2147483647\nend",
         "Small.dfm, line 2: SmallForm.Left: Invalid property value: expected a position"},
        {"huge form", "object SmallForm: TSmallForm\n  Left = -30000\n  Width = 2147483647\nend",
         "Small.dfm, line 3: SmallForm.Width: Invalid property value: expected a size"},
        {"position of a timer", "object SmallForm: TSmallForm\n  object Timer1: TTimer\n    Left = 99999\n  end\nend",
         "Small.dfm, line 3: Timer1.Left: Invalid property value: expected a position"},
        {"colour beyond 32 bits", "object SmallForm: TSmallForm\n  Color = $1000000FF\nend",
         "Small.dfm, line 2: SmallForm.Color: Invalid property value: expected a colour of 32 bits"},
        {"integer beyond 64 bits", "object SmallForm: TSmallForm\n  Tag = $FFFFFFFFFFFFFFFF\nend",
         "Small.dfm, line 2: number out of range"},
        {"integer beyond 32 bits", "object SmallForm: TSmallForm\n  Tag = -$8000000000000000\nend",
         "Small.dfm, line 2: SmallForm.Tag: Invalid property value: expected an integer in 32-bit range"},
        {"control inside a non-container",
         "object SmallForm: TSmallForm\n  object Button1: TButton\n    object Panel1: TPanel\n    end\n  end\nend",
         "Small.dfm, line 3: Control 'Panel1' cannot be placed inside 'Button1'"},
    };
    for (const Case& c : cases) {
        const std::string msg = LoadError(c.text);
        // A search from the end that may start only at position 0 is a test for a prefix: it gives
        // 0 when msg begins with the expected text and npos otherwise.
        EXPECT_EQ(msg.rfind(c.message, 0), 0u) << c.what << ": " << msg;
    }
}

TEST(FormReader, GeometryAtTheEdgesOfItsRangeLoads)
{
    // Two aligned panels of the largest size, a menu, a form at the far left:
    // all in range, and laid out without overflow.
    class TEdgeForm : public TForm {
    public:
        explicit TEdgeForm(TComponent* o) : TForm(o) {}
        TPanel* A = nullptr;
        TPanel* B = nullptr;
        TMainMenu* M = nullptr;
        TMenuItem* I = nullptr;
    } form(Application);
    // A local class cannot have static data members, so the table is a static of the function
    // instead of a member as in TSmallForm. The handler list is empty because the text names no
    // event.
    static const TFormTable<TEdgeForm> table{
        "TEdgeForm", {VCL_MEMBER(TEdgeForm, A), VCL_MEMBER(TEdgeForm, B), VCL_MEMBER(TEdgeForm, M), VCL_MEMBER(TEdgeForm, I)}, {}};
    LoadFormText(form,
                 "object F: TEdgeForm\n  Left = -32768\n  Top = 32767\n  ClientWidth = 32767\n  ClientHeight = 32767\n"
                 "  Menu = M\n  Color = -2147483633\n"
                 "  object A: TPanel\n    Align = alTop\n    Top = 32767\n    Height = 32767\n  end\n"
                 "  object B: TPanel\n    Align = alLeft\n    Left = -32768\n    Width = 32767\n  end\n"
                 "  object M: TMainMenu\n    object I: TMenuItem\n      Caption = 'File'\n    end\n  end\nend",
                 "Edge.dfm", table);
    // As an unsigned 32-bit number, -2147483633 is 2147483663, or 0x8000000F, the system code for
    // the button face.
    EXPECT_EQ(form.Color(), clBtnFace) << "a system colour as a signed number";
    // The Top of 32767 in the text is within range and is accepted, but alignment then puts the
    // panel at the top edge.
    EXPECT_EQ(form.A->Top(), 0);
    EXPECT_EQ(form.A->Width(), form.ClientWidth());
    EXPECT_EQ(form.B->Top(), form.A->Height());
    // The top panel is placed first and uses up the whole client height, 32767 - 32767 = 0. What
    // is left for the second panel is zero, not a negative height.
    EXPECT_EQ(form.B->Height(), 0);
}

TEST(FormReader, AMissingResourceIsAnException)
{
    // The exception leaves the constructor, so no half-loaded form remains for the caller to deal
    // with.
    EXPECT_THROW(TTestForm(Application, ":/forms/NoSuchForm.dfm"), Exception);
}
