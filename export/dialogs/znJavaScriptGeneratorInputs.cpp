// The JavaScript family's inputs: drag handles, variables in name order (draggable where they
// move a point along a path), user functions; and their records after OK.
#include <wx/intl.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "document/znAppletSettings.h"
#include "document/znDoc.h"
#include "engine/nodes/variable_array.h"
#include "export/dialogs/CoordConstraintVisitor.h"
#include "export/dialogs/PointProportionalVisitor.h"
#include "export/dialogs/znAppInputRows.h"
#include "export/dialogs/znJavaScriptGeneratorDialog.h"
#include "geometry/solver/function_array.h"

namespace znJavaScriptGeneratorInputs_cpp {

// Turns the figure's variables and functions into input rows, and after OK turns the rows back
// into export records. AddAppInputs first gives each usable pair of coordinates a drag handle,
// then a row to the assignable variables left over, then one to each function, and keeps pointers
// to them in the dialog's row lists. StoreAppInputs walks those lists, so it depends on
// AddAppInputs having run, and writes the records into settings_. Earlier records supply the rows'
// first values, matched by the name's text.
wxString Text(const ZQName& name) {
  return wxString(name->ToStringText());
}

// Used as the name of a new record, while stored records are looked up by Text.
wxString Identifier(const ZQName& name) {
  return wxString(name->ToIdentifierText());
}

// Indexes 0 .. count - 1 in ascending name order; equal names keep their order.
template <class NameAt>
std::vector<int> ByName(int count, const NameAt& nameAt) {
  std::vector<int> order(static_cast<std::size_t>(count));
  std::iota(order.begin(), order.end(), 0);
  // Only Before counts as less, so equal names compare false both ways, as a sort requires. Names
  // b, a, c give the order 1, 0, 2.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return nameAt(a).Compare(nameAt(b)) == CompareResult::Before;
  });
  return order;
}

// A child of a grid row read by its label: false, an empty text or `absent` without one.
wxString ChildText(const wxPGProperty* row, const wxString& label) {
  const wxPGProperty* child = row->GetPropertyByName(label);
  return child ? child->GetValueAsString() : wxString();
}
bool ChildBool(const wxPGProperty* row, const wxString& label) {
  const wxPGProperty* child = row->GetPropertyByName(label);
  // Testing the type first makes a child without a value read as false.
  return child && child->GetValue().GetType() == "bool" && child->GetValue().GetBool();
}
int ChildCode(const wxPGProperty* row, const wxString& label, int absent) {
  const wxPGProperty* child = row->GetPropertyByName(label);
  return child && child->GetValue().GetType() == "long"
             ? static_cast<int>(child->GetValue().GetLong())
             : absent;
}

// A variable row's record under `key`, not split, with the row's variable index.
znExportVariableSettings RowRecord(const znInputVarPGProperty* row, const wxString& key,
                                   bool split) {
  // `split` is passed on as given: true for the two halves of a split drag handle, false for a
  // variable's own row.
  znExportVariableSettings record(key, ChildText(row, _("Label")),
                                  ChildCode(row, _("UI Type"), znExportCodes::kTextBox),
                                  ChildBool(row, _("Show in Export")), split);
  record.timerStyle =
      ChildCode(row, _("Timer Style"), znExportVariableSettings::kDefaultTimerStyle);
  // The variable's place in the figure's array, not the row's place in the sorted list.
  record.variableIndex = row->GetIndex();
  return record;
}

}  // namespace znJavaScriptGeneratorInputs_cpp

znExportVariableSettings znJavaScriptGeneratorDialog::GetVariableSettings(
    const variable_array& variables, int index) const {
  using namespace znJavaScriptGeneratorInputs_cpp;
  const ZQName name = variables.name_at(index);
  // The start for a variable with no stored record: a text box, shown, labelled with its own name.
  znExportVariableSettings record(Identifier(name), Text(name), znExportCodes::kTextBox, true,
                                  false);
  const auto& stored = settings_->GetInputSettings();
  // A stored record replaces the default as a whole, including its name and label.
  if (const auto found = stored.find(Text(name).ToStdWstring()); found != stored.end())
    record = found->second;
  return record;
}

znExportVariableSettings znJavaScriptGeneratorDialog::GetFunctionSettings(
    const function_array& functions, int index) const {
  using namespace znJavaScriptGeneratorInputs_cpp;
  const ZQName name = functions.value_at(index)->Name();
  // A function f is labelled "f(x)" until a stored record says otherwise.
  znExportVariableSettings record(Identifier(name), Text(name) + "(x)",
                                  znExportCodes::kFunctionTextBox, true, false);
  const auto& stored = settings_->GetInputSettings();
  if (const auto found = stored.find(Text(name).ToStdWstring()); found != stored.end())
    record = found->second;
  return record;
}

bool znJavaScriptGeneratorDialog::IsDraggableVariable(const ZQName& name) const {
  return PointProportionalVisitor(document_).IsDraggableVariable(name);
}

void znJavaScriptGeneratorDialog::AddAppInputs() {
  using namespace znJavaScriptGeneratorInputs_cpp;
  if (!document_) return;
  const std::vector<CoordConstraintVisitor::Entry> handles =
      CoordConstraintVisitor(document_).Collect();
  // Both arrays end with this method; the rows keep indexes into them, not references.
  variable_array variables;
  document_->GetVariableValues(variables);
  function_array functions;
  document_->GetFunctions(functions);
  if (variables.count() == 0 && functions.count() == 0) return;
  grid_->Append(new wxPropertyCategory(_("Inputs")));
  // A linear search for the first variable of that name, or -1.
  const auto find = [&](const ZQName& name) {
    for (int i = 0; i < variables.count(); ++i)
      if (variables.name_at(i) == name) return i;
    return -1;
  };
  // Variables that a handle covers, so that the loop below gives them no second row. The set does
  // not stop one variable from serving two handles.
  std::set<int> handled;
  for (const CoordConstraintVisitor::Entry& handle : handles) {
    const int i = find(handle.xName), j = find(handle.yName);
    // A coordinate that is not among the figure's variables has no row to give.
    if (i < 0 || j < 0) continue;
    handled.insert(i);
    handled.insert(j);
    const znExportVariableSettings x = GetVariableSettings(variables, i);
    const znExportVariableSettings y = GetVariableSettings(variables, j);
    const wxString xText = Text(handle.xName), yText = Text(handle.yName);
    // The x record alone decides whether the handle opens split. StoreAppInputs marks both halves
    // alike, so y need not be asked.
    auto* row = new znDragHandlePGProperty(xText + _(", ") + yText, handle.pointSize, handle.point,
                                           x.split, xText, x, i, yText, y, j);
    grid_->Append(row);
    row->UpdateSplit();
    // The grid owns the row once it is appended. The list only points to it, so the row has to
    // stay in the grid until StoreAppInputs has read it.
    handleRows_.push_back(row);
  }
  for (const int index : ByName(variables.count(), [&](int i) { return variables.name_at(i); })) {
    // With t, a, x, y at 0 to 3, all assignable, and a handle on x and y, the sorted order is 1,
    // 0, 2, 3 and `handled` is {2, 3}. Rows appear for a and then t, and a's row still carries
    // index 1.
    if (!variables.is_assignable(index) || handled.count(index)) continue;
    const ZQName name = variables.name_at(index);
    auto* row =
        new znInputVarPGProperty(Text(name), Text(name), GetVariableSettings(variables, index),
                                 index, IsDraggableVariable(name));
    grid_->Append(row);
    variableRows_.push_back(row);
    row->UpdateTimerStyleVisibility();
  }
  // Sorted like the variables, but every function gets a row.
  for (const int index :
       ByName(functions.count(), [&](int i) { return functions.value_at(i)->Name(); })) {
    const wxString text = Text(functions.value_at(index)->Name());
    auto* row =
        new znInputFunctionPGProperty(text, text, GetFunctionSettings(functions, index), index);
    grid_->Append(row);
    functionRows_.push_back(row);
  }
}

void znJavaScriptGeneratorDialog::StoreAppInputs() {
  using namespace znJavaScriptGeneratorInputs_cpp;
  // Cleared first, so that a variable whose row has gone or whose handle was joined leaves no old
  // record behind. The rows already hold what they took from the earlier records.
  settings_->ClearVariableSettings();
  for (const znDragHandlePGProperty* handle : handleRows_) {
    const znInputVarPGProperty* x = handle->GetXRow();
    const znInputVarPGProperty* y = handle->GetYRow();
    // A split handle becomes two ordinary records, one for each coordinate, with its own control
    // and index.
    if (handle->IsSplit()) {
      for (const znInputVarPGProperty* row : {x, y})
        settings_->SetInputSettings(RowRecord(row, row->GetBaseName(), true));
      continue;
    }
    znExportVariableSettings record(handle->GetBaseName(), handle->GetLabel(),
                                    znExportVariableSettings::kDragHandle, true, false);
    // A joined handle is one record with both indexes: with x at 4 and y at 5 it holds 4 and 5,
    // and the point to be dragged.
    record.variableIndex = x->GetIndex();
    record.secondVariableIndex = y->GetIndex();
    record.handleSize = handle->GetPointSize();
    record.pointObject = handle->GetPoint();
    settings_->SetInputSettings(record);
  }
  // Collected once for all rows, because a draggable row may need several of the entries.
  const std::vector<PointProportionalVisitor::Entry> moved =
      PointProportionalVisitor(document_).Collect();
  for (const znInputVarPGProperty* row : variableRows_) {
    wxString key = row->GetBaseName();
    // Read from the row before its kind is known; it is stored as it is, or serves as the pattern
    // for each moved point.
    const znExportVariableSettings plain = RowRecord(row, key, false);
    if (plain.uiType != znExportCodes::kDraggable) {
      settings_->SetInputSettings(plain);
      continue;
    }
    // One record per point the variable moves, under name, name0, name00 ...
    for (const PointProportionalVisitor::Entry& entry : moved) {
      // An entry counts only if it has this variable's name and a path that can be dragged along;
      // a draggable row with no such entry stores no record.
      if (Text(entry.name) != row->GetBaseName() ||
          !PointProportionalVisitor::IsDraggablePath(entry.path.Get()))
        continue;
      // Label, visibility, timer style and index are shared by all the records; name, size, point
      // and path differ.
      znExportVariableSettings record = plain;
      record.name = key;
      record.handleSize = entry.value;
      record.pointObject = entry.first;
      record.pathObject = entry.path;
      record.secondPointObject = entry.third;
      settings_->SetInputSettings(record);
      // The key grows only after a record is stored, so skipped entries leave no gap: a variable t
      // moving two points gives "t" and "t0".
      key += "0";
    }
  }
  for (const znInputFunctionPGProperty* row : functionRows_) {
    // A function is stored under its row's own name, and falls back to the function text box if no
    // kind can be read.
    znExportVariableSettings record(row->GetBaseName(), ChildText(row, _("Label")),
                                    ChildCode(row, _("UI Type"), znExportCodes::kFunctionTextBox),
                                    ChildBool(row, _("Show in Export")), false);
    record.variableIndex = row->GetIndex();
    settings_->SetInputSettings(record);
  }
  for (const znOutputPGProperty* row : outputRows_) {
    // An unsupported output is passed over, so this loop writes no record for it.
    if (!row->IsSupported()) continue;
    settings_->SetOutputSettings(
        znExportVariableSettings(row->GetName(), ChildText(row, _("Label")),
                                 ChildCode(row, _("UI Type"), znExportCodes::kPlainText),
                                 ChildBool(row, _("Show in Export")), false));
  }
}
