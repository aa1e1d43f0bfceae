#pragma once
// Driving forms and controls in tests through the window system, as a user
// would: the events go to the form's window and Qt routes them (mouse grab,
// focus, coordinate mapping) as it does for real input. The form must be
// showing; a call on a form that is not fails the test.

#include "Classes.h"
#include "Graphics.h"

class TControl;
class TForm;

namespace vcl::testing {

// Presses and releases the button at client (x, y) of the form. For a point
// outside the client area (below or right of the window, or negative) the
// press comes first at a point of the client area that no control covers
// (its centre when free), and the release at (x, y): the form's OnMouseUp
// still gets those client coordinates, as after a drag out of the window.
void MouseUpAt(TForm& form, int x, int y, TMouseButton button = mbLeft, TShiftState shift = {});

// A click (press and release) at (x, y) in the control's own coordinates.
// On a track bar the left button pages toward the point and the middle
// button moves the slider there.
void ClickControl(TControl& control, int x, int y, TMouseButton button = mbLeft);

enum class Key { Left, Right, Up, Down, Home, End, PageUp, PageDown, Space, Return, Escape, Tab };

// Gives the control the focus, then presses and releases the key in its window.
void PressKey(TControl& control, Key key);

// The form's client area as it shows: the form's own painting (OnPaint)
// and the controls on it, in client coordinates.
void GrabClient(TForm& form, TBitmap& out);

// Where the form's window is on the screen, with the window manager's frame
// (without a window manager, the window itself); and the part of the
// desktop that windows may use.
TRect WindowFrame(const TForm& form);
TRect DesktopArea();

}  // namespace vcl::testing
