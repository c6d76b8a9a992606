// A colour row of the property grids whose editor button opens the program's colour chooser,
// offering the custom colour list and writing the chooser's custom colours back to it.
#pragma once

#include <wx/propgrid/advprops.h>

class znColorProperty : public wxColourProperty {
 public:
  znColorProperty(const wxString& label, const wxString& name, const wxColour& value);

  bool OnEvent(wxPropertyGrid* grid, wxWindow* primary, wxEvent& event) override;
  // Only while the grid handles an editor event; true when the user chose a colour.
  bool ChooseColour(wxPropertyGrid* grid);
};
