/*
 * Gives tests a form whose components are loaded from a text resource and whose handlers log what
 * reaches them, and a loader for form text written in the test itself. A test builds the form,
 * drives it, then reads the log members. When a test assigns its own handler to an event, the log
 * no longer grows for that event.
 */
#pragma once
// A form class bound to data/forms/TestForm.dfm, with handlers that record calls.

#include <string>
#include <string_view>
#include <vector>

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"
#include "StdCtrls.h"

// Reads a form's layout from text held in memory, as LoadForm reads it from
// a resource; resource names the text in messages.
template <class F>
void LoadFormText(F& form, std::string_view text, const std::string& resource, const TFormTable<F>& table)
{
    vcl::detail::TableBinder<F> binder(form, table);
    vcl::detail::ReadFormText(form, text, resource, binder);
}

class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* Owner, const std::string& resource = ":/forms/TestForm.dfm");

    TPanel* TopPanel = nullptr;
    TProgressBar* Bar = nullptr;
    TPanel* SidePanel = nullptr;
    TPanel* InnerPanel = nullptr;
    TLabel* Title = nullptr;
    TCheckBox* FirstBox = nullptr;
    TCheckBox* SecondBox = nullptr;
    TTrackBar* Slider = nullptr;
    TButton* GoButton = nullptr;
    TImage* Picture = nullptr;
    TTimer* Ticker = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* New1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* Exit1 = nullptr;
    TMenuItem* View1 = nullptr;
    TMenuItem* Legal1 = nullptr;
    TMenuItem* Games1 = nullptr;

    void FormShow(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void GoButtonClick(TObject* Sender);
    void SliderChange(TObject* Sender);
    void TickerTimer(TObject* Sender);
    void Legal1Click(TObject* Sender);

    static const TFormTable<TTestForm> Table;

    std::vector<std::string> calls;  // handler names, in order
    // Set by the show, button, slider and Legal1 handlers; the others leave the earlier value in
    // place.
    TObject* lastSender = nullptr;
    // Starts as true, so a false value proves that FormShow ran and found the form not yet
    // showing.
    bool visibleAtShow = true;
    int paints = 0;
    struct Mouse {
        TMouseButton button;
        TShiftState shift;
        int x, y;
    };
    std::vector<Mouse> mouseUps;
    // With caHide a closed form is only hidden, so its records can still be read.
    TCloseAction closeAnswer = caHide;
};
