#pragma once
// The program: the application's title, the main window and the About box, then
// the message loop until the main window closes. The arguments are not used; the
// result is always 0.
int WinMain(int argc, char** argv);
