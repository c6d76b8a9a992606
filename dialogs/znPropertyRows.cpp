// The properties dialogs' grid and font rows.
#include "dialogs/znPropertyRows.h"

#include <wx/dialog.h>
#include <wx/propgrid/propgrid.h>
#include <wx/sizer.h>

namespace znPropertyRows {

wxFontData FontData(const wxFont& font, const wxColour& colour) {
  wxFontData data;
  data.SetInitialFont(font);
  data.SetChosenFont(font);
  data.SetColour(colour);
  return data;
}

wxPropertyGrid* AddGrid(wxDialog& dialog, wxSizer& sizer) {
  auto* grid = new wxPropertyGrid(&dialog, wxID_ANY, wxDefaultPosition, wxSize(400, 200), 0,
                                  "wxPropertyGrid");
  grid->SetMinSize(wxSize(400, 200));
  // The grid lays out its columns for this size before the first rows go in.
  wxSizeEvent size(wxSize(400, 200));
  grid->GetEventHandler()->ProcessEvent(size);
  sizer.Add(grid, 1, wxALIGN_CENTER | wxALL, 5);
  sizer.Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxALIGN_CENTER | wxALL, 5);
  return grid;
}

}  // namespace znPropertyRows
