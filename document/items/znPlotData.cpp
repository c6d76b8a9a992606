// What a plot or table box shows: named results over one variable of the figure. The windows
// that draw them come with the plots; the document keeps and refreshes this description.
#include "document/items/znPlotData.h"

#include <algorithm>
#include <cmath>

#include <wx/intl.h>

#include "engine/nodes/RVVariable.h"
#include "engine/nodes/SymScalarFunctional.h"

namespace znPlotData_cpp {

// Pre-order: a node before its operands, the first match ends the walk.
class NamedVariableFinder : public SymScalarFunctional {
 public:
  // The name is converted once here, so each node visited compares engine names and not wxString
  // text.
  explicit NamedVariableFinder(const wxString& name) : name_(CEString(name.ToStdWstring())) {}
  bool EntersIntermediateVariables() override { return true; }
  bool UpdatesIntermediateVariables() override { return true; }
  // The first check turns the calls for remaining siblings into no-ops once a match exists; the
  // second keeps the walk from descending below the matching node.
  void Visit(SymScalar& handle) override {
    if (found) return;
    Apply(handle);
    if (found) return;
    handle.ForEachOperand(*this);
  }
  void Apply(SymScalar& handle) override {
    const auto* variable = dynamic_cast<const RVVariable*>(handle.Node());
    // A node must be an RVVariable, carry type code 8 and bear the name; anything else leaves the
    // search running.
    if (!variable || handle.Node()->TypeCode() != 8 || !(variable->Name() == name_)) return;
    node = handle;
    found = true;
  }

  SymScalar node;
  bool found = false;

 private:
  ZQName name_;
};

SymScalar ScalarOf(const znValuePtr& value) {
  // Only the expression at index 0 counts. A value without a scalar gives a default SymScalar, in
  // which no named variable is found.
  const SymExpression expression = GetValueExpression(value, 0);
  if (!expression.HoldsScalar()) return SymScalar();
  return expression.Object()->AsScalar();
}

}  // namespace znPlotData_cpp

bool FindNamedVariable(SymScalar expression, const wxString& name, SymScalar& out) {
  if (!expression.Node()) return false;
  znPlotData_cpp::NamedVariableFinder finder(name);
  // The root is tested by hand because ForEachOperand hands over operands only; together the two
  // calls keep the order of Visit, a node before its operands.
  finder.Apply(expression);
  if (!finder.found) expression.ForEachOperand(finder);
  if (!finder.found) return false;
  out = finder.node;
  return true;
}

bool znPlotData::AddResult(const znResult& result) {
  // Duplicate names are accepted, and the entry keeps its own copy of the name, which
  // RenameMeasurement can change without touching the result.
  entries.push_back({wxString(result.name.ToString()), result});
  return true;
}

bool znPlotData::HasResultNamed(const wxString& name) const {
  return Find(name) != nullptr;
}

wxString znPlotData::GetResultName(std::size_t index) const {
  return index < entries.size() ? entries[index].name : wxString();
}

znResult znPlotData::GetResult(std::size_t index) const {
  return index < entries.size() ? entries[index].result : znResult();
}

znValuePtr znPlotData::GetResultValue(std::size_t index) const {
  return index < entries.size() ? entries[index].result.GetOriginalValue() : znValuePtr();
}

SymScalar znPlotData::GetResultScalar(std::size_t index) const {
  return znPlotData_cpp::ScalarOf(GetResultValue(index));
}

void znPlotData::RemoveResultAt(std::size_t index) {
  // An index past the end is ignored. Later entries move down by one, so indices held by a caller
  // shift.
  if (index < entries.size()) entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
}

void znPlotData::Clear() {
  // The table's rows, scroll position and stored sizes stay, as does variableUpdates.
  entries.clear();
  xScale = yScale = 1;
  xPan = yPan = 0;
  viewRegion = znPlotViewRegion();
  minimum = kPlotMinimum;
  maximum = kPlotMaximum;
}

bool znPlotData::RemoveVanishedResults() {
  std::erase_if(entries, [this](const Entry& entry) {
    SymScalar found;
    // The test reads the original value, so an entry whose original value holds no scalar leaves
    // too.
    return !FindNamedVariable(znPlotData_cpp::ScalarOf(entry.result.GetOriginalValue()), variable,
                              found);
  });
  return entries.empty();
}

void znPlotData::SetViewRegion(const znPlotViewRegion& region, const wxSize& size) {
  // A NaN extent passes this test, since NaN differs from 0, but its scale is then caught by the
  // finite check. Nothing is assigned before both checks pass, so region, scales and centre change
  // together.
  if (!(region.width != 0 && region.height != 0 && size.x != 0 && size.y != 0)) return;
  const double sx = size.x / region.width, sy = size.y / region.height;
  if (!std::isfinite(sx) || !std::isfinite(sy)) return;
  viewRegion = region;
  xScale = sx;
  yScale = sy;
  // The pan is the region's centre: x = -5 and width 10 in an area 400 wide give a scale of 40
  // pixels per unit and a pan of 0.
  xPan = region.x + 0.5 * region.width;
  yPan = region.y + 0.5 * region.height;
}

// The inverse of SetViewRegion, but from scales and centre, not the stored region. With scale 40
// and pan 0, an area 800 wide shows a width of 20 starting at -10: a resize shows more and keeps
// the centre.
znPlotViewRegion znPlotData::GetViewRegion(const wxSize& size) const {
  const double w = xScale != 0 ? size.x / xScale : 0;
  const double h = yScale != 0 ? size.y / yScale : 0;
  return {xPan - 0.5 * w, yPan - 0.5 * h, w, h};
}

bool znPlotData::UsesAnyOf(const variable_array& variables) const {
  if (variable.empty()) return false;
  for (std::int32_t i = 0; i < variables.count(); ++i)
    if (wxString(variables.name_at(i).ToString()) == variable) return true;
  return false;
}

void znPlotData::UpdateForVariables(const variable_array& variables) {
  // Counted once per call, even with no entries.
  ++variableUpdates;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    SymScalar expression = GetResultScalar(i);
    if (expression.Node()) expression.AssignNamedValues(variables);
  }
}

void znPlotData::UpdateResult(const znResult& result) {
  const wxString name = result.name.ToString();
  // Matching goes by the entry's name, which stays as it is. With two entries of one name both
  // take the result, while RemoveResult drops just the first.
  for (Entry& entry : entries)
    if (entry.name == name) entry.result = result;
}

void znPlotData::RenameMeasurement(const wxString& from, const wxString& to) {
  // Only the entry's name changes. UpdateResult and RemoveResult then find the entry by the new
  // name, so their argument must carry it.
  for (Entry& entry : entries)
    if (entry.name == from) entry.name = to;
}

void znPlotData::RemoveResult(const znResult& result) {
  const wxString name = result.name.ToString();
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const Entry& entry) { return entry.name == name; });
  if (found != entries.end()) entries.erase(found);
}

bool znPlotData::DropUnplottable() {
  std::erase_if(entries, [](const Entry& entry) {
    // Unlike RemoveVanishedResults this reads GetValue, not the original value. An empty value is
    // kept: only one that holds something other than a scalar leaves.
    const SymExpression value = GetValueExpression(entry.result.GetValue(), 0);
    return !value.IsEmpty() && !value.HoldsScalar();
  });
  return entries.empty();
}

const znPlotData::Entry* znPlotData::Find(const wxString& name) const {
  // The pointer goes into the entries vector, so adding or removing an entry can invalidate it.
  for (const Entry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

wxString znPlotData::Title(const wxString& storedTitle) const {
  return Titled(wxGetTranslation("Plot of "), storedTitle);
}

wxString znPlotData::TableTitle(const wxString& storedTitle) const {
  return Titled(wxGetTranslation("Table of "), storedTitle);
}

wxString znPlotData::Titled(const wxString& prefix, const wxString& storedTitle) const {
  // A stored title wins unchanged. Otherwise entries a and b over t give "Plot of a, b vs t", and
  // no entries give "Plot of t".
  if (!storedTitle.empty()) return storedTitle;
  wxString names = prefix;
  if (entries.empty()) return names + variable;
  for (const Entry& entry : entries) names += entry.name + L", ";
  // Strips the last ", "; the empty list has returned above, so the two characters are there.
  names.RemoveLast(2);
  return wxString::Format(wxGetTranslation("%s vs %s"), names, variable);
}

void znPlotData::SetColumnWidth(std::int32_t column, std::int32_t width) {
  // Erasing matters: a column stored at 120 and set back to 80 would otherwise still read as 120.
  if (width == kDefaultColumnWidth)
    columnWidths.erase(column);
  else
    columnWidths[column] = width;
}

void znPlotData::SetRowHeight(std::int32_t row, std::int32_t height) {
  if (height == kDefaultRowHeight)
    rowHeights.erase(row);
  else
    rowHeights[row] = height;
}

std::int32_t znPlotData::GetColumnWidth(std::int32_t column) const {
  // A lookup with find leaves the map alone, where operator[] would insert a zero width.
  const auto found = columnWidths.find(column);
  return found == columnWidths.end() ? kDefaultColumnWidth : found->second;
}

std::int32_t znPlotData::GetRowHeight(std::int32_t row) const {
  const auto found = rowHeights.find(row);
  return found == rowHeights.end() ? kDefaultRowHeight : found->second;
}
