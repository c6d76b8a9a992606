// The edit dialogs' place and size kept in the settings between runs.
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// Where a dialog of the size saved at the position comes back: there when it meets a display,
// else onto the nearest display.
wxPoint OnSomeDisplay(const wxPoint& position, const wxSize& size);

namespace znDialogGeometry {

// The settings keys of the left, top, width and height.
using Keys = const wchar_t* const[4];

// The saved rectangle, moved onto a display; nothing when any key is missing or the size is empty.
void Restore(wxWindow& window, const Keys& keys);
void Save(const wxWindow& window, const Keys& keys);

}  // namespace znDialogGeometry
