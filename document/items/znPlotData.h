// What a plot or table box shows: named results over one variable of the figure. The windows
// that draw them come with the plots; the document keeps and refreshes this description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <wx/string.h>

#include "document/results/znResult.h"
#include "engine/nodes/variable_array.h"

// The plot view's stored region; a width of 0 means none is stored.
struct znPlotViewRegion {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const znPlotViewRegion&) const = default;
};

class znPlotData {
 public:
  // The table's row limit, which the table dialog shares.
  static constexpr std::int32_t kMaxTableRows = 5000;
  // A column's and a row's size in pixels when none is stored: such sizes are never stored.
  static constexpr std::int32_t kDefaultColumnWidth = 80;
  static constexpr std::int32_t kDefaultRowHeight = 25;
  // The variable's range when none is given: a plot's, then a table's.
  static constexpr double kPlotMinimum = 0, kPlotMaximum = 10;
  static constexpr double kTableMinimum = 0, kTableMaximum = 0;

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

  // A width or height at its default leaves the map: the default is never stored.
  void SetColumnWidth(std::int32_t column, std::int32_t width);
  void SetRowHeight(std::int32_t row, std::int32_t height);
  std::int32_t GetColumnWidth(std::int32_t column) const;
  std::int32_t GetRowHeight(std::int32_t row) const;

  wxString variable;
  std::vector<Entry> entries;
  // The variable's range.
  double minimum = kPlotMinimum;
  double maximum = kPlotMaximum;
  // The plot's view: its stored region, centre and scales.
  znPlotViewRegion viewRegion;
  double xPan = 0, yPan = 0;
  double xScale = 1, yScale = 1;
  // The table's rows, scroll position and sizes in pixels that differ from the defaults.
  std::int32_t rows = 0;
  std::int32_t scrollX = 0, scrollY = 0;
  std::map<std::int32_t, std::int32_t> columnWidths;
  std::map<std::int32_t, std::int32_t> rowHeights;
  // How often the variables' values reached the description.
  std::size_t variableUpdates = 0;
};
