// What a plot or table box shows: named results over one variable of the figure. The windows
// that draw them come with the plots; the document keeps and refreshes this description.
#pragma once

#include <cstddef>
#include <vector>

#include <wx/string.h>

#include "document/results/znResult.h"
#include "engine/nodes/variable_array.h"

class znPlotData {
 public:
  struct Entry {
    wxString name;
    znResult result;
  };

  znPlotData() = default;
  explicit znPlotData(const wxString& variableName) : variable(variableName) {}

  // Whether the variable is one of the array's.
  bool UsesAnyOf(const variable_array& variables) const;
  // The samples follow the variables' new values.
  void UpdateForVariables(const variable_array& variables);
  // Every entry of the result's name takes it.
  void UpdateResult(const znResult& result);
  void RenameMeasurement(const wxString& from, const wxString& to);
  // The first entry of the result's name leaves.
  void RemoveResult(const znResult& result);
  // Entries whose value is no longer a scalar leave; whether none is left.
  bool DropUnplottable();
  // The entry of the name, or null.
  const Entry* Find(const wxString& name) const;
  // The stored title, or one made from the plotted names when none is stored.
  wxString Title(const wxString& storedTitle) const;

  wxString variable;
  std::vector<Entry> entries;
  // How often the variables' values reached the description.
  std::size_t variableUpdates = 0;
};
