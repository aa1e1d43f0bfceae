// Corvan Draughts: creates the main window and the About box, then runs the
// message loop until the main window closes.

#include "AboutU.h"
#include "Forms.h"
#include "MainU.h"

int main(int argc, char** argv) {
    return RunGuarded(argc, argv, [] {
        Application->Initialize();
        Application->SetTitle("Corvan Draughts!!");
        Application->CreateForm(MainForm);
        Application->CreateForm(AboutForm);
        Application->Run();
    });
}
