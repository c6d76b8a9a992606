// What a plot or table box shows: named results over one variable of the figure. The windows
// that draw them come with the plots; the document keeps and refreshes this description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "document/results/znResult.h"
#include "engine/nodes/SymScalar.h"
#include "engine/nodes/variable_array.h"

// The plot view's stored region; a width of 0 means none is stored.
struct znPlotViewRegion {
  double x = 0, y = 0, width = 0, height = 0;
  bool operator==(const znPlotViewRegion&) const = default;
};

// Finds, depth first and operands in order, the first variable node of the name in the
// expression, the definitions of intermediate variables included; out is left alone when none.
bool FindNamedVariable(SymScalar expression, const wxString& name, SymScalar& out);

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

  // The result list by index; an index past the end gives an empty name, result, value or scalar.
  bool AddResult(const znResult& result);
  bool HasResultNamed(const wxString& name) const;
  wxString GetResultName(std::size_t index) const;
  znResult GetResult(std::size_t index) const;
  znValuePtr GetResultValue(std::size_t index) const;
  // The scalar of the value the result started from; the integer 0 when it holds none.
  SymScalar GetResultScalar(std::size_t index) const;
  void RemoveResultAt(std::size_t index);
  // No results, the view and range as a new plot has them; the variable stays.
  void Clear();
  // Results whose expression no longer holds the variable leave; whether none is left.
  bool RemoveVanishedResults();

  // Stores the region and the centre and scales that show it in an area of the size. A region
  // or size without extent would give a scale of zero or infinity: the view is left as it was.
  void SetViewRegion(const znPlotViewRegion& region, const wxSize& size);
  // The region the centre and scales show in an area of the size (zero extent on a zero scale).
  znPlotViewRegion GetViewRegion(const wxSize& size) const;

  // Whether the variable is one of the array's.
  bool UsesAnyOf(const variable_array& variables) const;
  // The results' expressions take the variables' new values.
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
  // The stored title, or "Plot of" the plotted names "vs" the variable when none is stored.
  wxString Title(const wxString& storedTitle) const;
  // The same for a table: "Table of" the tabulated names "vs" the variable.
  wxString TableTitle(const wxString& storedTitle) const;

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

 private:
  wxString Titled(const wxString& prefix, const wxString& storedTitle) const;
};
