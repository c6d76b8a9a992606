// The output list's choice keeping and its copies of the chosen outputs.
#include "dialogs/znOutputList.h"

#include <utility>

#include <wx/listbox.h>

#include "document/items/znPlotData.h"
#include "document/results/znValueObject.h"
#include "document/znDoc.h"
#include "engine/simplify/SymExpressionObject.h"

namespace znOutputList {

std::vector<wxString> Chosen(const wxListBox& list) {
  std::vector<wxString> remembered;
  wxArrayInt chosen;
  list.GetSelections(chosen);
  // Texts are kept instead of positions because a refill can move or remove rows.
  for (int index : chosen) remembered.push_back(list.GetString(index));
  return remembered;
}

void KeepChosen(wxListBox& list, const std::vector<wxString>& remembered) {
  // An empty list has no first row to fall back on.
  if (list.IsEmpty()) return;
  bool kept = false;
  for (const wxString& text : remembered) {
    // The search is case sensitive: outputs named a and A are different.
    const int at = list.FindString(text, true);
    if (at == wxNOT_FOUND) continue;
    list.SetSelection(at);
    kept = true;
  }
  if (!kept) list.SetSelection(0);
}

void ChooseEntries(wxListBox& list, const znPlotData& data) {
  // Old choices are cleared first, since selecting a row in a multiple-selection list leaves the
  // others selected.
  list.DeselectAll();
  for (const znPlotData::Entry& entry : data.entries) {
    const int found = list.FindString(entry.name, true);
    if (found != wxNOT_FOUND) list.SetSelection(found);
  }
}

std::vector<znResult> CopyChosen(znDoc& document, const wxListBox& list, const SymScalar& symbol,
                                 Source source) {
  wxArrayInt chosen;
  list.GetSelections(chosen);
  std::vector<znResult> outputs;
  // The copies follow the order of the list. Because outputs may be skipped, a position in the
  // result need not match one in the selection.
  for (int index : chosen) {
    const wxString output = list.GetString(index);
    znResult found;
    // A name is looked up among the measurements first and among the expressions only if that
    // fails.
    if (!document.FindMeasurementResult(output, found) &&
        !document.FindExpressionResult(output, found))
      continue;
    znValuePtr value = source == Source::kOriginal ? found.GetOriginalValue() : found.GetValue();
    SymExpression expression = GetValueExpression(value, 0);
    if (expression.IsEmpty()) continue;
    // The figure's own trees stay as they are: the copy takes the variable's node, whose value
    // the samples set.
    expression.Object()->CopyTree();
    // This must follow CopyTree, or the variable would be swapped in the figure's own tree.
    // Without a symbol the copy keeps the variables it has.
    if (symbol.Node()) expression.Object()->UseVariableInstance(symbol);
    SetValueExpression(value, expression, 0);
    znResult result(value, znResult::kComplete);
    // The new result is built from the value alone, so the name is carried over separately.
    result.name = found.name;
    outputs.push_back(std::move(result));
  }
  return outputs;
}

}  // namespace znOutputList
