/*
 * Binds the components and the one handler named in the form resource to the form's members during
 * construction; the button's handler then closes the form.
 */
#include "AboutU.h"

TAboutForm* AboutForm = nullptr;

namespace {
const TFormTable<TAboutForm> AboutTable{
    "TAboutForm",
    {VCL_MEMBER(TAboutForm, Label1), VCL_MEMBER(TAboutForm, Label3), VCL_MEMBER(TAboutForm, Label4),
     VCL_MEMBER(TAboutForm, Image1), VCL_MEMBER(TAboutForm, OKButton), VCL_MEMBER(TAboutForm, Label2)},
    {VCL_HANDLER(TAboutForm, OKButtonClick)}};
}  // namespace

TAboutForm::TAboutForm(TComponent* Owner) : TForm(Owner) { LoadForm(*this, ":/forms/AboutU.dfm", AboutTable); }

void TAboutForm::OKButtonClick(TObject*) { Close(); }
