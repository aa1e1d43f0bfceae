#include "WinMain.h"

#include "AboutU.h"
#include "Forms.h"
#include "MainU.h"

int WinMain(int, char**) {
    // The game reads no command line, so the toolkit gets none either.
    return RunGuarded(0, nullptr, [] {
        Application->Initialize();
        Application->SetTitle("Corvan Draughts!!");
        Application->CreateForm(MainForm);
        Application->CreateForm(AboutForm);
        Application->Run();
    });
}
