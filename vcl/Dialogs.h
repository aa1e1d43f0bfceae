#pragma once
// Message boxes.

#include <string>

// A modal box with the text and an OK button, captioned with the
// application's title. Messages keep being handled until it is closed.
void ShowMessage(const std::string& Msg);
