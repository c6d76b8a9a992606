// The figure's named results collected for value checks, plots, tables and the app export, the
// refresh of plot and table boxes, and the result size limit fitted to the selected result.
#include "document/results/znResultSizeLimit.h"
#include "document/znDoc.h"
#include "document/znDocGetMeasurementsAndExpressionsVisitor.h"
#include "document/znDocUpdatePlotAndTableResultVisitor.h"
#include "document/znDocUpdatePlotsAndTablesVisitor.h"
#include "engine/nodes/SymScalarList.h"

namespace znDocOutputsFile {

// The expression's variables, canonically ordered, as linear text.
std::vector<wxString> VariableNames(const SymExpression& value) {
  std::vector<wxString> names;
  const auto collect = [&](const SymScalar& scalar) {
    // A scalar without a node has nothing to collect.
    if (!scalar.Node()) return;
    // The list is new for each scalar, so the order holds within one component only. A vector with
    // t in both components gives t twice, which does not matter to callers that look for a single
    // match.
    OrderedSymScalarList variables;
    scalar.CollectVariables(variables);
    for (const SymScalar* v = variables.Rewind(); v; v = variables.Next())
      names.push_back(wxString(v->AsString(15).c_str()));
  };
  if (value.IsEmpty()) return names;
  if (value.HoldsScalar()) {
    collect(value.Object()->AsScalar());
  } else {
    // A value that is neither a scalar nor able to give two components leaves the list empty.
    SymScalar x, y;
    if (value.Object()->Components(x, y)) {
      collect(x);
      collect(y);
    }
  }
  return names;
}

}  // namespace znDocOutputsFile

// Both maps are emptied first, so earlier entries of the caller are lost and no stale result
// remains.
void znDoc::CollectOutputs(znOutputMap& measurements, znOutputMap& expressions, int mode,
                           bool computeNow) {
  measurements.clear();
  expressions.clear();
  // The visitor gets the document only when it may compute; otherwise it gets null.
  GetMeasurementsAndExpressionsVisitor visitor(&measurements, &expressions, mode, computeNow,
                                               computeNow ? this : nullptr);
  Accept(visitor, false);
}

void znDoc::GetMeasurementsAndExpressions(znOutputMap& measurements, znOutputMap& expressions) {
  CollectOutputs(measurements, expressions, 0, false);
}

void znDoc::GetScalarMeasurementsAndExpressions(znOutputMap& measurements, znOutputMap& expressions,
                                                bool computeNow) {
  CollectOutputs(measurements, expressions, 4, computeNow);
}

void znDoc::GetRealScalarMeasurementsAndExpressions(znOutputMap& measurements,
                                                    znOutputMap& expressions) {
  CollectOutputs(measurements, expressions, 5, false);
}

// Collects all outputs anew on each call, so a caller with many names does better to collect once
// and search the maps itself. When the name is missing, out is left as it was.
bool znDoc::FindMeasurementResult(const wxString& name, znResult& out) {
  znOutputMap measurements, expressions;
  GetMeasurementsAndExpressions(measurements, expressions);
  const auto found = measurements.find(name);
  if (found == measurements.end()) return false;
  out = found->second;
  return true;
}

bool znDoc::FindExpressionResult(const wxString& name, znResult& out) {
  znOutputMap measurements, expressions;
  GetMeasurementsAndExpressions(measurements, expressions);
  const auto found = expressions.find(name);
  if (found == expressions.end()) return false;
  out = found->second;
  return true;
}

// Collects with mode 2 and looks at the measurements alone, so a name found only among the
// expressions does not count.
bool znDoc::ExpressionNamesVectorOutput(const SymExpression& value) {
  if (value.IsEmpty()) return false;
  znOutputMap measurements, expressions;
  CollectOutputs(measurements, expressions, 2, false);
  for (const wxString& name : znDocOutputsFile::VariableNames(value))
    if (measurements.count(name)) return true;
  return false;
}

// Unlike the vector test, this uses mode 0 and accepts a match in either map.
bool znDoc::ExpressionNamesOutput(const SymExpression& value) {
  if (value.IsEmpty()) return false;
  znOutputMap measurements, expressions;
  CollectOutputs(measurements, expressions, 0, false);
  for (const wxString& name : znDocOutputsFile::VariableNames(value))
    if (measurements.count(name) || expressions.count(name)) return true;
  return false;
}

// Removal works through the selection, so the boxes are selected, removed, and the former
// selection is put back without them. An empty list returns before the selection is touched.
void znDoc::RemoveBoxesKeepingSelection(const std::list<znItemHandle>& boxes) {
  if (boxes.empty()) return;
  // Must be gathered before the boxes are selected, since that changes the selection being read.
  std::list<znItemHandle> kept;
  for (const znItemHandle& item : GetSelection()) {
    const auto live = item.lock();
    bool leaving = false;
    // Compares the items behind the handles, so a selected box is recognised through any handle to
    // it.
    for (const znItemHandle& box : boxes) leaving = leaving || box.lock() == live;
    if (!leaving) kept.push_back(item);
  }
  SetItemsSelected(boxes, true, true);
  RemoveSelectedItems();
  SetItemsSelected(kept, true, true);
}

void znDoc::UpdatePlotsAndTables() {
  // Without a plot or table box there is no need to gather the variable values.
  if (!HoldsAny({znItemVisitCounts::kPlotBox, znItemVisitCounts::kTableBox})) return;
  variable_array values;
  GetVariableValues(values);
  znDocUpdatePlotsAndTablesVisitor visitor(values);
  Accept(visitor, false);
  // The visitor only notes the boxes to remove; they leave after the walk, so the item set does
  // not change under it.
  RemoveBoxesKeepingSelection(visitor.removals);
}

void znDoc::UpdatePlotAndTableResults() {
  znDocUpdatePlotAndTableResultVisitor visitor(*this);
  Accept(visitor, false);
  RemoveBoxesKeepingSelection(visitor.removals);
}

// Measures result 0 of the first selected item only. Without a selection it returns 0 and sets
// found to false.
std::int32_t znDoc::GetSelectedResultSize(bool& found) {
  const std::shared_ptr<znItem> item = GetFirstSelectedItem().lock();
  found = item != nullptr;
  if (!item) return 0;
  return GetValueSize(item->GetResult(0).GetValue());
}

// True means that an item was selected, not that the limit changed.
bool znDoc::FitResultSizeLimitToSelection(bool shrink) {
  bool found = false;
  const std::int32_t size = GetSelectedResultSize(found);
  if (!found) return false;
  const std::int32_t current = znResultSizeLimit::CurrentLevel();
  if (shrink) {
    // Goes down from the top to the first level whose limit is below the size, so that the result
    // no longer fits. With limits 10, 20 and 30 and size 25, level 2 still holds it and level 1 is
    // chosen. If every limit holds the size, level ends at -1.
    std::int32_t level = znResultSizeLimit::kLevels - 1;
    while (level >= 0 && znResultSizeLimit::LimitOf(level) >= size) --level;
    // Shrinking never raises the limit: a level at or above the current one is ignored.
    if (level < current) SetResultSizeLimit(level);
  } else {
    // Goes up to the first level that holds the size: with limits 10, 20 and 30 and size 25 that
    // is level 2. A limit equal to the size is enough. If none is large enough, level ends at
    // kLevels, one past the last.
    std::int32_t level = 0;
    while (level < znResultSizeLimit::kLevels && znResultSizeLimit::LimitOf(level) < size) ++level;
    // Growing never lowers the limit, so a result that already fits changes nothing.
    if (level > current) SetResultSizeLimit(level);
  }
  return true;
}
