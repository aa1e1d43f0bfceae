#pragma once
// The About box: the program's name, a picture, the maker, and an OK button.
// Created hidden at start-up and shown modally by Help > About; it keeps its state
// between showings. Its whole layout comes from the form resource AboutU.dfm.

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"

class TAboutForm : public TForm {
public:
    explicit TAboutForm(TComponent* Owner);

    TLabel* Label1 = nullptr;  // the program's name
    TLabel* Label3 = nullptr;  // the maker's e-mail address
    TLabel* Label4 = nullptr;  // the maker's web address
    TImage* Image1 = nullptr;  // a JPEG picture held in the resource
    TButton* OKButton = nullptr;
    TLabel* Label2 = nullptr;  // the maker and the year

    void OKButtonClick(TObject* Sender);
};

extern TAboutForm* AboutForm;
