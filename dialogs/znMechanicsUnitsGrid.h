// The mechanics settings grid: unit system, gravity and time rows for the current figure and as
// defaults; a named unit system fills in and locks gravity and its units flag.
#pragma once

#include <wx/propgrid/propgrid.h>

class znMechanicsUnitsGrid : public wxPropertyGrid {
 public:
  static constexpr int kCustom = 4;

  explicit znMechanicsUnitsGrid(wxWindow* parent, wxWindowID id = wxID_ANY,
                                const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxSize(400, 300));

  // "CURRENT_" or "DEFAULT_" followed by the row id.
  static wxString RowName(bool current, const char* id);
  // The unit system's gravity and units into the group's two rows, locked; Custom unlocks
  // them and keeps their values.
  void ApplyUnitSystem(int system, bool current);

 private:
  struct Group {
    wxPGProperty* gravity = nullptr;
    wxPGProperty* units = nullptr;
  };
  void AddGroup(bool current);
  void OnChanged(wxPropertyGridEvent& event);

  Group groups[2];
};
