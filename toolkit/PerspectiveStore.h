// The saved docking layouts (perspectives) of the main window, the two built-in ones and the
// layout restored at start-up, kept in the settings store.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class PerspectiveStore {
 public:
  PerspectiveStore();

  // The layout stored at shut-down; empty when none.
  wxString GetCurrent() const;
  // False for an empty layout.
  bool SetCurrent(const wxString& layout) const;
  // Saved layouts plus the two built-in ones.
  int GetCount() const;
  // Appends the saved names and the built-in ones, then sorts the whole list.
  void GetNames(wxArrayString& names) const;
  // The name is trimmed; false when it or the layout is empty.
  bool Save(const wxString& name, const wxString& layout) const;
  bool Delete(const wxString& name) const;
  // The saved layout under the trimmed name; failing that, a built-in layout when the name
  // itself (untrimmed) is a built-in name; else empty.
  wxString Get(const wxString& name) const;

  // The built-in layouts, by index 0 or 1, with their translated names.
  static wxString BuiltInName(int index);
  static wxString BuiltInLayout(int index);

 private:
  wxString base_;
};
