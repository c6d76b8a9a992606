// The property grid the plot and table properties dialogs share, and the rows' font value.
#pragma once

#include <wx/fontdata.h>

class wxDialog;
class wxPropertyGrid;
class wxSizer;

namespace znPropertyRows {

// A font row's value: the font chosen and shown, in its colour.
wxFontData FontData(const wxFont& font, const wxColour& colour);

// The grid at its least size with OK and Cancel below it in the sizer; the dialog fits the sizer
// once the rows are in.
wxPropertyGrid* AddGrid(wxDialog& dialog, wxSizer& sizer);

}  // namespace znPropertyRows
