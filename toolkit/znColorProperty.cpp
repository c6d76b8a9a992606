// A colour row of the property grids whose editor button opens the program's colour chooser,
// offering the custom colour list and writing the chooser's custom colours back to it.
#include "toolkit/znColorProperty.h"

#include <wx/colordlg.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>

#include "toolkit/ColorDB.h"

znColorProperty::znColorProperty(const wxString& label, const wxString& name, const wxColour& value)
    : wxColourProperty(label, name, value) {}

bool znColorProperty::OnEvent(wxPropertyGrid* grid, wxWindow*, wxEvent& event) {
  if (grid && grid->IsMainButtonEvent(event)) return ChooseColour(grid);
  return false;
}

bool znColorProperty::ChooseColour(wxPropertyGrid* grid) {
  if (!grid || !(grid->GetInternalFlags() & wxPG_FL_IN_HANDLECUSTOMEDITOREVENT)) return false;
  ColorDB* list = ColorDB::Get();
  wxColourData data;
  data.SetChooseFull(true);
  wxColour current;
  current << GetValue();
  data.SetColour(current);
  const std::size_t offered = list ? std::min<std::size_t>(16, list->GetCount()) : 0;
  for (std::size_t i = 0; i < offered; ++i) {
    data.SetCustomColour(static_cast<int>(i), list->GetColour(i));
  }
  wxColourDialog dialog(grid, &data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxColourData& chosen = dialog.GetColourData();
  SetValueInEvent(TranslateVal(wxPG_COLOUR_CUSTOM, chosen.GetColour()));
  if (list) {
    for (std::size_t i = 0; i < 16 && i < list->GetCount(); ++i) {
      list->SetColour(i, chosen.GetCustomColour(static_cast<int>(i)));
    }
  }
  return true;
}
