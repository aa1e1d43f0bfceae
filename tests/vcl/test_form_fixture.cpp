/*
 * Ties the names in the form resource to TTestForm's members and defines the handlers that leave a
 * trace for tests. The constructor loads the resource through the table, and events then arrive at
 * the handlers. Paints and mouse releases are recorded apart from calls, so a repaint cannot upset
 * a test that compares the whole list.
 */
#include "test_form_fixture.h"

const TFormTable<TTestForm> TTestForm::Table{
    "TTestForm",
    {VCL_MEMBER(TTestForm, TopPanel), VCL_MEMBER(TTestForm, Bar), VCL_MEMBER(TTestForm, SidePanel),
     VCL_MEMBER(TTestForm, InnerPanel), VCL_MEMBER(TTestForm, Title), VCL_MEMBER(TTestForm, FirstBox),
     VCL_MEMBER(TTestForm, SecondBox), VCL_MEMBER(TTestForm, Slider), VCL_MEMBER(TTestForm, GoButton),
     VCL_MEMBER(TTestForm, Picture), VCL_MEMBER(TTestForm, Ticker), VCL_MEMBER(TTestForm, MainMenu1),
     VCL_MEMBER(TTestForm, File1), VCL_MEMBER(TTestForm, New1), VCL_MEMBER(TTestForm, N1),
     VCL_MEMBER(TTestForm, Exit1), VCL_MEMBER(TTestForm, View1), VCL_MEMBER(TTestForm, Legal1),
     VCL_MEMBER(TTestForm, Games1)},
    {VCL_HANDLER(TTestForm, FormShow), VCL_HANDLER(TTestForm, FormPaint), VCL_HANDLER(TTestForm, FormClose),
     VCL_HANDLER(TTestForm, FormMouseUp), VCL_HANDLER(TTestForm, GoButtonClick),
     VCL_HANDLER(TTestForm, SliderChange), VCL_HANDLER(TTestForm, TickerTimer),
     VCL_HANDLER(TTestForm, Legal1Click)}};

TTestForm::TTestForm(TComponent* Owner, const std::string& resource) : TForm(Owner)
{
    // Loading belongs in the body: by then the member initialisers have set the component pointers
    // to null and can no longer overwrite what is loaded.
    LoadForm(*this, resource, Table);
}

void TTestForm::FormShow(TObject* Sender)
{
    calls.push_back("FormShow");
    lastSender = Sender;
    // Taken while the handler runs, to tell whether the form already counts as showing at that
    // moment.
    visibleAtShow = Showing();
}

void TTestForm::FormPaint(TObject*)
{
    ++paints;
    Canvas()->Brush.Color = clRed;
    Canvas()->Rectangle(10, 70, 20, 80);
}

void TTestForm::FormClose(TObject*, TCloseAction& Action)
{
    calls.push_back("FormClose");
    // Lets a test choose the outcome of closing by setting closeAnswer beforehand.
    Action = closeAnswer;
}

void TTestForm::FormMouseUp(TObject*, TMouseButton Button, TShiftState Shift, int X, int Y)
{
    mouseUps.push_back({Button, Shift, X, Y});
}

void TTestForm::GoButtonClick(TObject* Sender)
{
    calls.push_back("GoButtonClick");
    lastSender = Sender;
}

void TTestForm::SliderChange(TObject* Sender)
{
    calls.push_back("SliderChange");
    lastSender = Sender;
}

void TTestForm::TickerTimer(TObject*) { calls.push_back("TickerTimer"); }

void TTestForm::Legal1Click(TObject* Sender)
{
    calls.push_back("Legal1Click");
    lastSender = Sender;
}
