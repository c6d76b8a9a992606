// The figure's named results collected for value checks, plots, tables and the app export, the
// refresh of plot and table boxes, and the result size limit fitted to the selected result.
#include "document/edit/znDocOutputs.h"

#include <utility>
#include <vector>

#include "document/edit/znDocGetAllPotentialAppOutputsVisitor.h"
#include "document/edit/znDocGetMeasurementsAndExpressionsVisitor.h"
#include "document/edit/znDocUpdatePlotAndTableResultVisitor.h"
#include "document/edit/znDocUpdatePlotsAndTablesVisitor.h"
#include "document/edit/znEditOutputContext.h"
#include "document/results/znResultSizeLimit.h"
#include "engine/nodes/SymScalarList.h"
#include "engine/nodes/variable_array.h"
#include "engine/simplify/SymExpression.h"
#include "engine/simplify/SymExpressionObject.h"

namespace znDocOutputsFile {

// The expression's variables, canonically ordered, as linear text.
std::vector<wxString> VariableNames(const SymExpression& value) {
  // Each component is collected on its own and appended, so a variable found in both x and y is
  // listed twice, and the ordering holds within one component only. The caller here only looks the
  // names up, so a repeat changes nothing.
  std::vector<wxString> names;
  const auto collect = [&](const SymScalar& scalar) {
    if (!scalar.Node()) return;
    OrderedSymScalarList variables;
    scalar.CollectVariables(variables);
    for (const SymScalar* v = variables.Rewind(); v; v = variables.Next())
      names.push_back(wxString(v->AsString(15).c_str()));
  };
  // An empty value has to leave before Object() is used below; it yields no names.
  if (value.IsEmpty()) return names;
  if (value.HoldsScalar()) {
    collect(value.Object()->AsScalar());
  } else {
    SymScalar x, y;
    // A value that is neither a scalar nor a pair fails here and also yields no names.
    if (value.Object()->Components(x, y)) {
      collect(x);
      collect(y);
    }
  }
  return names;
}

}  // namespace znDocOutputsFile

void znDocOutputs::Collect(znOutputMap& measurements, znOutputMap& expressions, int mode,
                           bool computeNow) {
  measurements.clear();
  expressions.clear();
  // The visitor writes straight into the caller's maps, and it gets the document only when it is
  // to compute.
  znDocGetMeasurementsAndExpressionsVisitor visitor(&measurements, &expressions, mode, computeNow,
                                                    computeNow ? &context_ : nullptr);
  context_.VisitItems(visitor);
}

// Each lookup walks all items again and keeps nothing between calls, so a caller with many names
// does better with one Collect. On a miss, out is left untouched.
bool znDocOutputs::Find(const wxString& name, znResult& out, bool expression) {
  znOutputMap measurements, expressions;
  Collect(measurements, expressions, 0, false);
  const znOutputMap& map = expression ? expressions : measurements;
  const auto found = map.find(name);
  if (found == map.end()) return false;
  out = found->second;
  return true;
}

bool znDocOutputs::FindMeasurement(const wxString& name, znResult& out) {
  return Find(name, out, false);
}

bool znDocOutputs::FindExpression(const wxString& name, znResult& out) {
  return Find(name, out, true);
}

// Matching is by text: with a measurement named d, the value 2*d has the variable d and answers
// true. The mode limits which results are collected, so a name whose result the mode leaves out
// does not count.
bool znDocOutputs::Names(const SymExpression& value, int mode, bool expressionsToo) {
  if (value.IsEmpty()) return false;
  znOutputMap measurements, expressions;
  Collect(measurements, expressions, mode, false);
  for (const wxString& name : znDocOutputsFile::VariableNames(value))
    if (measurements.count(name) || (expressionsToo && expressions.count(name))) return true;
  return false;
}

// An expression's name never answers true here, because only the measurements map is searched.
bool znDocOutputs::NamesVectorOutput(const SymExpression& value) {
  return Names(value, 2, false);
}

bool znDocOutputs::NamesOutput(const SymExpression& value) {
  return Names(value, 0, true);
}

void znDocOutputs::CollectAppOutputs(std::set<wxString>& measurements,
                                     std::set<wxString>& expressions,
                                     std::map<wxString, znDisplayProperties>& properties) {
  measurements.clear();
  expressions.clear();
  znOutputMap measured, expressed;
  // The overload with results does the work and also empties the properties; only the keys of its
  // maps are kept here.
  CollectAppOutputs(measured, expressed, properties);
  for (const auto& [name, result] : measured) measurements.insert(name);
  for (const auto& [name, result] : expressed) expressions.insert(name);
}

void znDocOutputs::CollectAppOutputs(znOutputMap& measurements, znOutputMap& expressions,
                                     std::map<wxString, znDisplayProperties>& properties) {
  measurements.clear();
  expressions.clear();
  properties.clear();
  znDocGetAllPotentialAppOutputsVisitor visitor(&measurements, &expressions, &properties,
                                                &context_);
  context_.VisitItems(visitor);
}

// Removal works on the selection, so the boxes are selected in place of what was selected,
// removed, and the rest selected again. With A and P selected and the boxes P and T, kept is A
// alone; P and T go, and A ends up selected.
void znDocOutputs::RemoveBoxesKeepingSelection(const std::list<znItemHandle>& boxes) {
  if (boxes.empty()) return;
  // The kept items must be gathered before SelectOnly replaces the selection.
  std::list<znItemHandle> kept;
  for (const znItemHandle& item : context_.Selection()) {
    const auto live = item.lock();
    bool leaving = false;
    for (const znItemHandle& box : boxes) leaving = leaving || box.lock() == live;
    if (!leaving) kept.push_back(item);
  }
  context_.SelectOnly(boxes);
  context_.RemoveSelectedItems();
  context_.SelectOnly(kept);
}

void znDocOutputs::UpdatePlotsAndTables() {
  if (!context_.HoldsPlotsOrTables()) return;
  variable_array values;
  context_.VariableValues(values);
  znDocUpdatePlotsAndTablesVisitor visitor(values);
  context_.VisitItems(visitor);
  // The visitor only lists the boxes to remove; they are taken out once the walk over the items
  // has ended.
  RemoveBoxesKeepingSelection(visitor.removals);
}

void znDocOutputs::UpdatePlotAndTableResults() {
  znOutputMap measurements, expressions;
  // Mode 0 without computing: the boxes get the results as the items hold them.
  Collect(measurements, expressions, 0, false);
  znDocUpdatePlotAndTableResultVisitor visitor(std::move(measurements), std::move(expressions));
  context_.VisitItems(visitor);
  RemoveBoxesKeepingSelection(visitor.removals);
}

std::int32_t znDocOutputs::SelectedResultSize(bool& found) {
  const std::shared_ptr<znItem> item = context_.SingleSelectedItem().lock();
  // With found false, the returned 0 means no item rather than a result of size 0.
  found = item != nullptr;
  if (!item) return 0;
  return GetValueSize(item->GetResult(0).GetValue());
}

// True says that one item was selected, not that the limit moved. If the limits were 10, 100 and
// 1000 and the size 100, shrinking would aim at level 0, the highest limit below 100, and growing
// at level 1, the lowest limit that is at least 100.
bool znDocOutputs::FitResultSizeLimitToSelection(bool shrink) {
  bool found = false;
  const std::int32_t size = SelectedResultSize(found);
  if (!found) return false;
  const std::int32_t current = znResultSizeLimit::CurrentLevel();
  if (shrink) {
    // The search runs down from the top and ends at -1 when no limit is below the size.
    std::int32_t level = znResultSizeLimit::kLevels - 1;
    while (level >= 0 && znResultSizeLimit::LimitOf(level) >= size) --level;
    // Shrinking never raises the level: a target at or above the current one is ignored.
    if (level < current) context_.SetResultSizeLimit(level);
  } else {
    // The search runs up and ends at kLevels, one past the last limit, when every limit is below
    // the size.
    std::int32_t level = 0;
    while (level < znResultSizeLimit::kLevels && znResultSizeLimit::LimitOf(level) < size) ++level;
    if (level > current) context_.SetResultSizeLimit(level);
  }
  return true;
}
