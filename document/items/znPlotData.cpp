// What a plot or table box shows: named results over one variable of the figure. The windows
// that draw them come with the plots; the document keeps and refreshes this description.
#include "document/items/znPlotData.h"

#include <algorithm>

bool znPlotData::UsesAnyOf(const variable_array& variables) const {
  if (variable.empty()) return false;
  for (std::int32_t i = 0; i < variables.count(); ++i)
    if (wxString(variables.name_at(i).ToString()) == variable) return true;
  return false;
}

void znPlotData::UpdateForVariables(const variable_array&) {
  ++variableUpdates;
}

void znPlotData::UpdateResult(const znResult& result) {
  const wxString name = result.name.ToString();
  for (Entry& entry : entries)
    if (entry.name == name) entry.result = result;
}

void znPlotData::RenameMeasurement(const wxString& from, const wxString& to) {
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
    const SymExpression value = GetValueExpression(entry.result.GetValue(), 0);
    return !value.IsEmpty() && !value.HoldsScalar();
  });
  return entries.empty();
}

const znPlotData::Entry* znPlotData::Find(const wxString& name) const {
  for (const Entry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

wxString znPlotData::Title(const wxString& storedTitle) const {
  if (!storedTitle.empty()) return storedTitle;
  wxString names;
  for (const Entry& entry : entries) {
    if (!names.empty()) names += L", ";
    names += entry.name;
  }
  return names;
}

void znPlotData::SetColumnWidth(std::int32_t column, std::int32_t width) {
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
  const auto found = columnWidths.find(column);
  return found == columnWidths.end() ? kDefaultColumnWidth : found->second;
}

std::int32_t znPlotData::GetRowHeight(std::int32_t row) const {
  const auto found = rowHeights.find(row);
  return found == rowHeights.end() ? kDefaultRowHeight : found->second;
}
