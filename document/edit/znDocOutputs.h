// The figure's named results collected for value checks, plots, tables and the app export, the
// refresh of plot and table boxes, and the result size limit fitted to the selected result.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <set>

#include "document/items/znDisplayProperties.h"
#include "document/items/znItem.h"
#include "document/model/znOutputMap.h"

class SymExpression;
class znEditOutputContext;

class znDocOutputs {
 public:
  explicit znDocOutputs(znEditOutputContext& context) : context_(context) {}

  // Mode 0 all, 1 all as numbers, 2 vector, 3 vector as numbers, 4 scalar, 5 scalar as
  // numbers, 6 complete; both maps emptied first.
  void Collect(znOutputMap& measurements, znOutputMap& expressions, int mode, bool computeNow);
  // The result of the name among the measurements, or among the expressions.
  bool FindMeasurement(const wxString& name, znResult& out);
  bool FindExpression(const wxString& name, znResult& out);
  // Whether a variable of the value is the name of a vector measurement, or of any result.
  bool NamesVectorOutput(const SymExpression& value);
  bool NamesOutput(const SymExpression& value);
  // The names an exported app can show, computed now, and the looks of each name's item.
  void CollectAppOutputs(std::set<wxString>& measurements, std::set<wxString>& expressions,
                         std::map<wxString, znDisplayProperties>& properties);
  // The same with each name's result.
  void CollectAppOutputs(znOutputMap& measurements, znOutputMap& expressions,
                         std::map<wxString, znDisplayProperties>& properties);

  // After the variables changed: boxes over one of them follow, those over none leave. After a
  // result changed: every box takes the results, a plot left with nothing to plot leaves.
  void UpdatePlotsAndTables();
  void UpdatePlotAndTableResults();
  // The boxes removed; the rest of the selection stays selected.
  void RemoveBoxesKeepingSelection(const std::list<znItemHandle>& boxes);

  // The size of the one selected item's result; found false unless exactly one is selected.
  std::int32_t SelectedResultSize(bool& found);
  // Shrinking lowers the size level until the selected result is hidden behind it, growing
  // raises it until it shows; false unless one item is selected.
  bool FitResultSizeLimitToSelection(bool shrink);

 private:
  // The result of the name in the map of mode 0 the choice picks.
  bool Find(const wxString& name, znResult& out, bool expression);
  // Whether a variable of the value names a result collected in the mode, the expressions
  // searched too when asked.
  bool Names(const SymExpression& value, int mode, bool expressionsToo);

  znEditOutputContext& context_;
};
